// The design's results as labelled values, each with a one-line
// explanation on hover: span, area, aspect ratio, taper, the MAC and its
// place, the NP by the lattice and by the 25 % rule, the CG for the chosen
// margin and its range.
#pragma once

#include <QWidget>
#include <map>

#include "quellar/design.h"
#include "quellar/number_format.h"

class QLabel;

namespace quellar::designer {

class ResultsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsPanel(QWidget* parent = nullptr);

  // Shows the results of `analysis` for `design` in its unit. Whether they
  // are current (or greyed out: they belong to the last valid design, not
  // to the values being typed) is the panel's enabled state, the caller's.
  void SetResults(const Design& design, const DesignAnalysis& analysis, NumberFormat format);

  // The value shown for a result by its object name ("resultNp", ...).
  QString Value(const char* name) const;

 private:
  void AddRow(const char* name, const QString& label, const QString& explanation);

  std::map<QString, QLabel*> values_;
};

// x as a percentage of the MAC from its leading edge.
double PercentOfMac(double x, const Geometry& geometry);

}  // namespace quellar::designer
