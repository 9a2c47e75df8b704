#include "planform_widget.h"

#include <QPainter>
#include <algorithm>

namespace quellar::designer {

PlanformWidget::PlanformWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("planformDrawing"));
  setAccessibleName(QStringLiteral("Desenho da asa"));
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlanformWidget::SetContent(const Design& design, const std::optional<DesignAnalysis>& analysis,
                                const PlanformPaintStyle& style) {
  design_ = design;
  analysis_ = analysis;
  style_ = style;
  const bool elevons =
      std::any_of(design.planform.panels.begin(), design.planform.panels.end(),
                  [](const Panel& panel) { return panel.elevon_hinge.has_value(); });
  setAccessibleDescription(
      !analysis ? QStringLiteral("Sem desenho: há valores a corrigir.")
      : elevons ? QStringLiteral("A asa inteira em escala com a CMA, o ponto neutro, o CG, a "
                                 "faixa recomendada do CG e os elevons atrás das suas linhas "
                                 "de articulação.")
                : QStringLiteral("A asa inteira em escala com a CMA, o ponto neutro, o CG e a "
                                 "faixa recomendada do CG."));
  update();
}

void PlanformWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!analysis_) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Corrija os valores em vermelho para ver a asa."));
    return;
  }
  PaintPlanform(painter, QRectF(rect()).adjusted(4, 4, -4, -4), design_, *analysis_, style_);
}

}  // namespace quellar::designer
