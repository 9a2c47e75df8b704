#include "export_airfoils.h"

#include <algorithm>
#include <variant>

namespace quellar {

std::string OneLine(std::string_view text, std::string_view fallback) {
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    line.push_back(byte < 0x20 || byte == 0x7F ? ' ' : c);
  }
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return std::string(fallback);
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::vector<AirfoilPoint> ThinContour(const std::vector<AirfoilPoint>& contour, std::size_t limit) {
  const std::size_t n = contour.size();
  if (n <= limit) return contour;
  const auto leading = static_cast<std::size_t>(
      std::min_element(contour.begin(), contour.end(),
                       [](const AirfoilPoint& a, const AirfoilPoint& b) {
                         return a.x * a.x + a.z * a.z < b.x * b.x + b.z * b.z;
                       }) -
      contour.begin());
  const std::size_t step = (n + limit - 4) / (limit - 3);
  std::vector<AirfoilPoint> out;
  for (std::size_t i = 0; i < leading; i += step) out.push_back(contour[i]);
  for (std::size_t i = leading; i + 1 < n; i += step) out.push_back(contour[i]);
  out.push_back(contour.back());
  return out;
}

bool IsFourDigitNaca(const ExportFoil& foil) {
  const std::string& name = foil.airfoil.name;
  if (foil.imported || name.size() != 9 || !name.starts_with("NACA ")) return false;
  for (std::size_t i = 5; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
  }
  return true;
}

ExportFoils CollectExportFoils(const Design& design) {
  ExportFoils out;
  std::vector<std::string>
      keys;  // what tells two foils apart: "i:" imported key or "b:" built-in name
  auto add = [&](const Section& section) {
    const bool imported = design.airfoils.contains(section.airfoil);
    auto resolved = ResolveAirfoil(design, section.airfoil);
    Airfoil airfoil = std::holds_alternative<Airfoil>(resolved)
                          ? std::get<Airfoil>(std::move(resolved))
                          : FlatPlate();
    const std::string key = (imported ? "i:" + section.airfoil : "b:" + airfoil.name);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return out.stations.push_back(i);
    }
    const std::string base = OneLine(imported ? section.airfoil : airfoil.name, "perfil");
    std::string name = base;
    for (int n = 2;; ++n) {
      bool taken = false;
      for (const ExportFoil& foil : out.foils) taken = taken || foil.name == name;
      if (!taken) break;
      name = base + " (" + std::to_string(n) + ")";
    }
    keys.push_back(key);
    out.foils.push_back({name, std::move(airfoil), imported});
    out.stations.push_back(out.foils.size() - 1);
  };
  add(design.planform.root);
  for (const Panel& panel : design.planform.panels) add(panel.tip);
  return out;
}

}  // namespace quellar
