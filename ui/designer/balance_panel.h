// "Balanceamento": the finished model weighed on two supports. The user
// types each support's reading (g) and position (in the design's unit, from
// the root's leading edge), where ballast would go and, if they like, the
// weight of a battery they could move; the panel shows the measured CG, the
// total weight, the static margin it gives against the NP (with the 5-15 %
// band as a gauge), and the ballast or the battery move that brings the CG
// to the target, or in words why neither can.
#pragma once

#include <QWidget>
#include <optional>

#include "quellar/balance.h"
#include "quellar/design.h"
#include "quellar/number_format.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quellar::designer {

class MarginGauge;

class BalancePanel : public QWidget {
  Q_OBJECT

 public:
  explicit BalancePanel(NumberFormat format, QWidget* parent = nullptr);

  // Shows `design`'s readings (in its unit) and the results against
  // `analysis` (the last valid analysis; nullopt: results are shown as not
  // available). The boxes are rewritten only when what they read differs
  // from the design's readings, the unit changed or `restoring` (an undo, a
  // redo, a file opened), so typing is never disturbed. A `problem` with the
  // readings (the core's message, such as a negative weight) is shown in
  // place of the results.
  void Show(const Design& design, const std::optional<DesignAnalysis>& analysis, bool restoring,
            const QString& problem = {});

  // The readings the boxes hold now: nullopt when every weighing box is
  // empty (no weighing) or some box does not read as a number. An empty box
  // beside filled ones counts as 0.
  std::optional<BalanceReadings> Readings() const;

 Q_SIGNALS:
  // The user changed a box and every box reads as a number: the design's
  // new weighing (nullopt: none, every box empty or "Limpar" pressed).
  void readingsEdited(const std::optional<BalanceReadings>& readings);
  // A box lost the focus or the user pressed Enter: the end of one edit.
  void editingFinished();

 private:
  enum Box { kFrontWeight, kFrontPosition, kRearWeight, kRearPosition, kBallast, kBattery, kBoxes };

  void BoxEdited();
  void ShowResults(const std::optional<BalanceReadings>& readings);
  QString Length(double mm) const;

  NumberFormat format_;
  LengthUnit units_ = LengthUnit::kMillimetre;
  std::optional<DesignAnalysis> analysis_;
  QString problem_;
  QLineEdit* boxes_[kBoxes] = {};
  QLabel* unit_labels_[kBoxes] = {};
  QLabel* measured_cg_ = nullptr;
  QLabel* total_weight_ = nullptr;
  QLabel* margin_ = nullptr;
  MarginGauge* gauge_ = nullptr;
  QLabel* target_ = nullptr;
  QLabel* ballast_ = nullptr;
  QLabel* battery_ = nullptr;
  QPushButton* clear_ = nullptr;
};

// The ballast advice in words, lengths in `units`: what to add where, or
// why ballast at that position cannot reach the target.
QString BallastAdvice(const BalanceResult& result, const BalanceReadings& readings,
                      double target_cg, LengthUnit units, NumberFormat format);

// The battery advice in words ("" when no battery move was asked for).
QString BatteryAdvice(const BalanceResult& result, const BalanceReadings& readings,
                      LengthUnit units, NumberFormat format);

}  // namespace quellar::designer
