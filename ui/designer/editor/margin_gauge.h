// The chosen static margin against the recommended 5-15 % band: a small
// horizontal gauge from 0 to 25 % of the MAC.
#pragma once

#include <QWidget>

namespace quellar::designer {

class MarginGauge : public QWidget {
  Q_OBJECT

 public:
  explicit MarginGauge(QWidget* parent = nullptr);

  // The margin in % of the MAC (any value; shown clamped to the gauge).
  void SetMargin(double percent);
  // Whether the margin lies within the recommended band (inclusive).
  bool InBand() const;

  QSize sizeHint() const override { return {160, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double margin_ = 10;
};

}  // namespace quellar::designer
