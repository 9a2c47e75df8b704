#include "quellar/wing/panknin.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace quellar {
namespace {

PankninError Refuse(PankninField field, const std::string& message) {
  PankninError error;
  error.field = field;
  error.message = message;
  return error;
}

// One input's rule: finite, above 0 when positive is set, below `below`.
struct Rule {
  double value;
  bool positive;
  double below;
  PankninField field;
  const char* name;
  const char* unit;  // after a bound in the message
};

std::optional<PankninError> Validate(const PankninInputs& in) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const Rule rules[] = {
      {in.aspect_ratio, true, kNone, PankninField::kAspectRatio, "o alongamento", ""},
      {in.root_chord, true, kNone, PankninField::kRootChord, "a corda da raiz", ""},
      {in.tip_chord, true, kNone, PankninField::kTipChord, "a corda da ponta", ""},
      {in.sweep, true, 90, PankninField::kSweep, "o enflechamento a 25 % da corda", "°"},
      {in.root_zero_lift, false, kNone, PankninField::kRootZeroLift,
       "o ângulo de sustentação nula do perfil da raiz", ""},
      {in.root_moment, false, kNone, PankninField::kRootMoment, "o Cm0 do perfil da raiz", ""},
      {in.tip_zero_lift, false, kNone, PankninField::kTipZeroLift,
       "o ângulo de sustentação nula do perfil da ponta", ""},
      {in.tip_moment, false, kNone, PankninField::kTipMoment, "o Cm0 do perfil da ponta", ""},
      {in.static_margin, false, kNone, PankninField::kStaticMargin, "a margem estática", ""},
      {in.lift_coefficient, true, kNone, PankninField::kLiftCoefficient,
       "o coeficiente de sustentação de projeto", ""},
  };
  for (const Rule& rule : rules) {
    const std::string name = rule.name;
    if (!std::isfinite(rule.value)) return Refuse(rule.field, name + " deve ser um número finito");
    if (rule.positive && !(rule.value > 0)) {
      return Refuse(rule.field, name + " deve ser maior que 0" + rule.unit);
    }
    if (!(rule.value < rule.below)) {
      return Refuse(rule.field, name + " deve ser menor que " +
                                    std::to_string(static_cast<int>(rule.below)) + rule.unit);
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<PankninTwist, PankninError> ComputePankninTwist(const PankninInputs& inputs) {
  if (auto error = Validate(inputs)) return *error;
  const double taper = inputs.tip_chord / inputs.root_chord;
  PankninTwist twist;
  twist.k1 = (3 + 2 * taper + taper * taper) / (4 * (1 + taper + taper * taper));
  twist.k2 = 1 - twist.k1;
  const double moment = twist.k1 * inputs.root_moment + twist.k2 * inputs.tip_moment;
  const double stability = inputs.lift_coefficient * inputs.static_margin / 100;
  const double divisor = 1.4e-5 * std::pow(inputs.aspect_ratio, 1.43) * inputs.sweep;
  twist.total_twist = (moment - stability) / divisor;
  const double geometric = twist.total_twist - (inputs.root_zero_lift - inputs.tip_zero_lift);
  twist.washout = -geometric;
  if (!std::isfinite(twist.total_twist) || !std::isfinite(twist.washout)) {
    return Refuse(PankninField::kNone,
                  "a fórmula de Panknin não dá uma torção finita para estes valores");
  }
  return twist;
}

}  // namespace quellar
