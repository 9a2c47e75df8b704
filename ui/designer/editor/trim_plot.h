// The trim speed against the elevons' deflection, drawn small with QPainter
// (its value axis and words the core's, quellar/trim_plot.h; placed with the
// widget's font, so the core's display list of the plot is the web page's):
// a point for each deflection of the trim table where the wing flies with
// positive lift, joined where they follow one another. The speed axis ends
// at three times the lowest speed: a speed beyond (the lift near zero) is
// a triangle at its top edge. Without a flight
// weight there is no speed: the trim's lift coefficient is drawn instead,
// with a note asking for the weight.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/workshop/trim_plot.h"

namespace quellar::designer {

class TrimPlot : public QWidget {
  Q_OBJECT

 public:
  explicit TrimPlot(QWidget* parent = nullptr);

  // Draws analysis.trim_table from now on: the speeds when the analysis has
  // a flight weight, otherwise the trims' CL; axis numbers in `format`. The
  // description read to a screen reader lists every row's value.
  void SetTable(const DesignAnalysis& analysis, NumberFormat format);

  // Whether the speeds are drawn (there is a flight weight), not the CL.
  bool ShowsSpeed() const { return speeds_; }
  // The values drawn, one per row of the table (NaN where there is none).
  const std::vector<double>& values() const { return values_; }
  // Where the point of the value `value` at `deflection` degrees is drawn,
  // in the widget's coordinates at its present size (a value beyond the
  // axis's top at the top edge).
  QPointF PointAt(double deflection, double value) const;

  // The note across the plot's top (the core's TrimPlotNote: the flight
  // weight asked for, or the speeds beyond the axis); "" when there is none.
  const QString& Note() const { return note_; }

  // The points' colour.
  static QColor PointColour();

  QSize sizeHint() const override { return {300, 170}; }
  QSize minimumSizeHint() const override { return {200, 130}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The plotting area and the value axis's range and tick step.
  struct Frame {
    QRectF area;
    double low = 0;
    double high = 1;
    double step = 1;
  };
  Frame FrameAt(const QSize& size) const;

  TrimPlotScale scale_;  // the core's value axis
  std::vector<double> deflections_;
  std::vector<double> values_;
  bool speeds_ = true;
  QString note_;        // TrimPlotNote
  QString empty_text_;  // TrimPlotEmptyText: drawn where no point is
  NumberFormat format_;
};

}  // namespace quellar::designer
