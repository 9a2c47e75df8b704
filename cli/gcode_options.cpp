#include "gcode_options.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "quellar/numbers/decimal_text.h"
#include "quellar/numbers/parse_int32.h"

namespace quellar::cli {
namespace {

std::string Quoted(std::string_view option, std::string_view value, std::string_view what) {
  return std::string(option) + ": “" + std::string(value) + "” não é " + std::string(what);
}

std::optional<int> ReadInteger(std::string_view text) {
  std::int32_t value = 0;
  if (!TryParseInt32Text(text, &value)) return std::nullopt;
  return value;
}

}  // namespace

std::variant<GcodeRequest, std::string> ReadGcodeRequest(std::span<const char* const> arguments,
                                                         NumberFormat format) {
  GcodeRequest request;
  std::vector<std::string_view> files;
  const struct {
    const char* name;
    double* value;
  } numbers[] = {{"--kerf", &request.cut.kerf},          {"--towers", &request.cut.tower_distance},
                 {"--offset", &request.cut.foam_offset}, {"--feed", &request.gcode.feed},
                 {"--pivot", &request.cut.pivot},        {"--lead-in", &request.cut.lead_in}};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    if (!option.starts_with("--")) {
      files.push_back(option);
      continue;
    }
    if (option == "--mirrored") {
      request.gcode.mirrored = true;
      continue;
    }
    const bool known = option == "--panel" || option == "--axes" || option == "--points" ||
                       option == "--spar-slot" ||
                       std::any_of(std::begin(numbers), std::end(numbers),
                                   [&](const auto& n) { return option == n.name; });
    if (!known) return "opção desconhecida: " + std::string(option);
    if (i + 1 == arguments.size()) return std::string(option) + " pede um valor";
    const std::string_view value = arguments[++i];
    if (option == "--panel") {
      const auto panel = ReadInteger(value);
      if (value == "all") {
        request.panels.clear();
      } else if (panel) {
        request.panels = {*panel};
      } else {
        return Quoted(option, value, "o número de um painel nem all");
      }
    } else if (option == "--axes") {
      if (value == "xyuv" || value == "XYUV") {
        request.gcode.axes = GcodeAxes::kXYUV;
      } else if (value == "xyza" || value == "XYZA") {
        request.gcode.axes = GcodeAxes::kXYZA;
      } else {
        return Quoted(option, value, "xyuv nem xyza");
      }
    } else if (option == "--points") {
      const auto points = ReadInteger(value);
      if (!points) return Quoted(option, value, "um número inteiro");
      request.cut.points = *points;
    } else if (option == "--spar-slot") {
      request.cut.slot = ParseSparSlot(value, format);
      if (!request.cut.slot) return Quoted(option, value, "POSIÇÃO:LARGURA:PROFUNDIDADE");
    } else {
      for (const auto& n : numbers) {
        if (option != n.name) continue;
        const auto read = ParseDecimal(value, format);
        if (!read) return Quoted(option, value, "um número");
        *n.value = *read;
      }
    }
  }
  if (files.size() != 2) return std::string();
  request.design = files[0];
  request.output = files[1];
  return request;
}

}  // namespace quellar::cli
