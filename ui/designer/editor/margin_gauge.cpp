#include "margin_gauge.h"

#include <QPainter>
#include <algorithm>

#include "quellar/wing/design.h"

namespace quellar::designer {

namespace {
constexpr double kGaugeEnd = 25;  // % of the MAC at the right end
}

MarginGauge::MarginGauge(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("marginGauge"));
  setAccessibleName(QStringLiteral("Faixa recomendada da margem estática"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  SetMargin(margin_);
}

bool MarginGauge::InBand() const {
  return margin_ >= kStaticMarginLow && margin_ <= kStaticMarginHigh;
}

void MarginGauge::SetMargin(double percent) {
  margin_ = percent;
  const QString band = QStringLiteral("recomendado: de %1 % a %2 % da CMA")
                           .arg(kStaticMarginLow)
                           .arg(kStaticMarginHigh);
  setToolTip(InBand() ? band : QStringLiteral("Fora da faixa; %1").arg(band));
  setAccessibleDescription(toolTip());
  update();
}

void MarginGauge::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF bar = QRectF(rect()).adjusted(6, height() * 0.3, -6, -height() * 0.3);
  auto at = [&](double percent) {
    return bar.left() + std::clamp(percent, 0.0, kGaugeEnd) / kGaugeEnd * bar.width();
  };
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::Mid));
  painter.drawRect(bar);
  painter.setBrush(QColor(60, 170, 60));
  painter.drawRect(QRectF(QPointF(at(kStaticMarginLow), bar.top()),
                          QPointF(at(kStaticMarginHigh), bar.bottom())));
  const double x = at(margin_);
  painter.setBrush(InBand() ? palette().color(QPalette::WindowText) : QColor(200, 30, 30));
  painter.drawPolygon(QPolygonF{QPointF(x, bar.bottom() + 1), QPointF(x - 5, height() - 1.0),
                                QPointF(x + 5, height() - 1.0)});
  painter.drawRect(QRectF(x - 1, 1, 2, bar.bottom()));
}

}  // namespace quellar::designer
