// The live drawing in the designer window: PaintPlanform on the widget's
// whole area, or a short note while there is no valid design to draw.
#pragma once

#include <QWidget>
#include <optional>

#include "planform_painter.h"

namespace quellar::designer {

class PlanformWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PlanformWidget(QWidget* parent = nullptr);

  // Draws `design` with its analysis from now on (copied); nullopt shows the
  // note instead.
  void SetContent(const Design& design, const std::optional<DesignAnalysis>& analysis,
                  const PlanformPaintStyle& style);
  const std::optional<DesignAnalysis>& analysis() const { return analysis_; }

  QSize sizeHint() const override { return {520, 380}; }
  QSize minimumSizeHint() const override { return {200, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Design design_;
  std::optional<DesignAnalysis> analysis_;
  PlanformPaintStyle style_;
};

}  // namespace quellar::designer
