#include "quellar/wing/section_inputs.h"

#include <algorithm>

#include "quellar/numbers/decimal_text.h"
#include "quellar/wing/input_value.h"
#include "quellar/wing/thin_airfoil.h"

namespace quellar {
namespace {

// The built-in sections the chooser lists, after the flat plate.
constexpr const char* kListedAirfoils[] = {"NACA 0012",  "NACA 2412",  "NACA 4412",
                                           "NACA 23012", "NACA 23112", "NACA 25112"};

}  // namespace

std::vector<std::string> AirfoilChoices(const Design& design) {
  std::vector<std::string> choices{kFlatPlateName};
  for (const char* name : kListedAirfoils) choices.emplace_back(name);
  for (const auto& entry : design.airfoils) {
    if (std::find(choices.begin(), choices.end(), entry.first) == choices.end())
      choices.push_back(entry.first);
  }
  return choices;
}

std::string SectionName(int section) {
  return section == 0 ? "raiz" : "ponta do painel " + std::to_string(section);
}

std::optional<Airfoil> SectionAirfoilOf(const Design& design, int section) {
  const Section* found = SectionOf(design, section);
  if (found == nullptr) return std::nullopt;
  auto airfoil = ResolveAirfoil(design, found->airfoil);
  if (auto* resolved = std::get_if<Airfoil>(&airfoil)) return std::move(*resolved);
  return std::nullopt;
}

std::string SectionAirfoilData(const Design& design, int section, NumberFormat format) {
  const std::optional<Airfoil> airfoil = SectionAirfoilOf(design, section);
  if (!airfoil) return {};
  const ThinAirfoilData data = ThinAirfoil(*airfoil);
  return "α0 " + FormatFixed(data.zero_lift_angle, 2, format) + "°, Cm0 " +
         FormatFixed(data.moment_quarter, 3, format) + " (teoria de perfil fino)";
}

}  // namespace quellar
