#include "trim_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "length_text.h"
#include "quellar/wing/design_report.h"
#include "quellar/workshop/trim_plot.h"

namespace quellar::designer {
namespace {

constexpr double kDeflectionRange = kTrimTableLimit;

// The box of `note` across the top of a plot `width` wide, its lines wrapped.
QRectF NoteBox(const QFontMetricsF& metrics, double width, const QString& note) {
  const double t = metrics.height();
  const QRectF box(0.4 * t, 0.2 * t, width - 0.8 * t, 10 * t);
  return metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
}

QString ValueTitle(bool speeds) { return QString::fromStdString(TrimPlotValueTitle(speeds)); }

}  // namespace

TrimPlot::TrimPlot(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("trimPlot"));
  setAccessibleName(QStringLiteral("Gráfico de equilíbrio com os elevons"));
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QColor TrimPlot::PointColour() { return {31, 78, 140}; }

void TrimPlot::SetTable(const DesignAnalysis& analysis, NumberFormat format) {
  format_ = format;
  scale_ = TrimPlotScaleOf(analysis);
  speeds_ = scale_.speeds;
  deflections_ = scale_.deflections;
  values_ = scale_.values;
  note_ = QString::fromStdString(TrimPlotNote(analysis, scale_, format));
  empty_text_ = QString::fromStdString(TrimPlotEmptyText(analysis, scale_));
  QString description = speeds_
                            ? QStringLiteral("Velocidade de equilíbrio por deflexão dos elevons")
                            : QStringLiteral(
                                  "Sem peso em voo, sem velocidade: CL de equilíbrio por deflexão "
                                  "dos elevons");
  QStringList rows;
  for (const TrimTableText& row : TrimTableTexts(analysis, format)) {
    rows << QString::fromStdString(row.deflection) + QStringLiteral(": ") +
                QString::fromStdString(speeds_ ? row.speed : row.cl);
  }
  setAccessibleDescription(description + QStringLiteral(": ") + rows.join(QStringLiteral("; ")));
  update();
}

TrimPlot::Frame TrimPlot::FrameAt(const QSize& size) const {
  Frame frame;
  frame.low = scale_.low;
  frame.high = scale_.high;
  frame.step = scale_.step;

  const QFontMetricsF metrics(font());
  const double t = metrics.height();
  double widest = 0;
  const int decimals = scale_.decimals;
  for (double v = frame.low; v <= frame.high + frame.step / 2; v += frame.step)
    widest = std::max(widest, metrics.horizontalAdvance(FormatDecimal(v, decimals, format_)));
  const double left = 1.3 * t + widest + 0.4 * t;
  const double top =
      note_.isEmpty() ? 0.6 * t : NoteBox(metrics, size.width(), note_).bottom() + 0.6 * t;
  frame.area = QRectF(left, top, size.width() - left - 0.9 * t, size.height() - top - 2.4 * t);
  return frame;
}

QPointF TrimPlot::PointAt(double deflection, double value) const {
  const Frame frame = FrameAt(size());
  const double x = (deflection + kDeflectionRange) / (2 * kDeflectionRange);
  const double y = std::min((value - frame.low) / (frame.high - frame.low), 1.0);
  return {frame.area.left() + x * frame.area.width(),
          frame.area.bottom() - y * frame.area.height()};
}

void TrimPlot::paintEvent(QPaintEvent* /*event*/) {
  const Frame frame = FrameAt(size());
  if (frame.area.width() <= 0 || frame.area.height() <= 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QFontMetricsF metrics(font());
  const double t = metrics.height();
  const double half_digit = (metrics.ascent() - metrics.descent()) / 2;
  const QColor text = palette().color(QPalette::Text);
  QColor grid = text;
  grid.setAlpha(40);
  const QRectF& area = frame.area;

  // The value axis: grid lines and numbers at every step, 0 stronger.
  const int decimals = scale_.decimals;
  for (double v = frame.low; v <= frame.high + frame.step / 2; v += frame.step) {
    const double y = PointAt(0, v).y();
    painter.setPen(QPen(std::abs(v) < frame.step / 2 ? text : grid, 1));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    const QString number = FormatDecimal(v, decimals, format_);
    painter.setPen(text);
    painter.drawText(
        QPointF(area.left() - 0.3 * t - metrics.horizontalAdvance(number), y + half_digit), number);
  }
  // The deflection axis: ticks every step of the table, numbers every 5°.
  painter.setPen(QPen(text, 1));
  painter.drawLine(area.bottomLeft(), area.topLeft());
  for (int d = -kTrimTableLimit; d <= kTrimTableLimit; d += kTrimTableStep) {
    const double x = PointAt(d, frame.low).x();
    painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 0.25 * t));
  }
  for (int d = -kTrimTableLimit; d <= kTrimTableLimit; ++d) {
    if (d % kTrimPlotLabelStep != 0) continue;
    const double x = PointAt(d, frame.low).x();
    const QString number = FormatDecimal(d, 0, format_);
    painter.drawText(QPointF(x - metrics.horizontalAdvance(number) / 2,
                             area.bottom() + 0.3 * t + metrics.ascent()),
                     number);
  }
  // The axes' titles.
  const QString deflection_title = QString::fromStdString(TrimPlotDeflectionTitle());
  painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(deflection_title) / 2,
                           area.bottom() + 1.3 * t + metrics.ascent()),
                   deflection_title);
  {
    const QString title = ValueTitle(speeds_);
    painter.save();
    painter.translate(0.2 * t + metrics.ascent(), area.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(title) / 2, 0), title);
    painter.restore();
  }
  if (!note_.isEmpty()) {
    painter.drawText(NoteBox(metrics, width(), note_),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note_);
  }

  // The points, joined where neighbouring rows both have one.
  const bool any =
      std::any_of(values_.begin(), values_.end(), [](double v) { return std::isfinite(v); });
  if (!any) {
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, empty_text_);
    return;
  }
  const QColor colour = PointColour();
  painter.setPen(QPen(colour, 1.5));
  for (std::size_t i = 1; i < values_.size(); ++i) {
    if (std::isfinite(values_[i - 1]) && std::isfinite(values_[i])) {
      painter.drawLine(PointAt(deflections_[i - 1], values_[i - 1]),
                       PointAt(deflections_[i], values_[i]));
    }
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const double r = 0.22 * t;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (!std::isfinite(values_[i])) continue;
    const QPointF at = PointAt(deflections_[i], values_[i]);
    if (values_[i] <= frame.high) {
      painter.drawEllipse(at, r, r);
    } else {
      painter.drawPolygon(QPolygonF{at + QPointF(0, -1.5 * r), at + QPointF(1.3 * r, 0.8 * r),
                                    at + QPointF(-1.3 * r, 0.8 * r)});
    }
  }
}

}  // namespace quellar::designer
