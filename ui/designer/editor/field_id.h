// Which value of a design a box, a cell or a change is about.
#pragma once

#include <compare>

namespace quellar::designer {

// Every value the user types or chooses in the designer, and the groups a
// change can be about.
enum class Field {
  kNone,  // no particular value: changes never merge
  kName,
  kUnits,
  kRootChord,
  kStaticMargin,
  // A panel's (FieldId::panel names it).
  kSpan,
  kTipChord,
  kSweep,
  kSweepAngle,  // the sweep typed as the leading edge's angle
  kElevon,      // the elevon's hinge, % of the chord (empty: none)
  // A section's: FieldId::panel 0 is the root, N panel N's tip.
  kTwist,
  kAirfoil,
  // The flight weight and the lift coefficient asked of Panknin's formula
  // (empty: the weighing's total, the trim's).
  kFlightWeight,
  kDesignLift,
  // The weighing's boxes.
  kFrontWeight,
  kFrontPosition,
  kRearWeight,
  kRearPosition,
  kBallastPosition,
  kBatteryWeight,
  // Groups: the list of panels (added, removed, moved) and the weighing as a
  // whole.
  kPanels,
  kWeighing,
};

struct FieldId {
  Field field = Field::kNone;
  int panel = 0;  // 1-based for a panel's field, 0 otherwise

  friend auto operator<=>(const FieldId&, const FieldId&) = default;
};

// Whether the field is a panel's, a section's, a weighing box.
constexpr bool IsPanelField(Field field) {
  return field >= Field::kSpan && field <= Field::kElevon;
}
constexpr bool IsSectionField(Field field) {
  return field == Field::kTwist || field == Field::kAirfoil;
}
constexpr bool IsWeighingField(Field field) {
  return field >= Field::kFrontWeight && field <= Field::kBatteryWeight;
}

}  // namespace quellar::designer
