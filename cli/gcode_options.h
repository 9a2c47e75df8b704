// quellar-cg --export-gcode FILE OUT [OPTIONS]: the arguments after
// "--export-gcode", read into the hot-wire cut they ask for.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quellar/numbers/number_format.h"
#include "quellar/workshop/gcode.h"
#include "quellar/workshop/hotwire_path.h"

namespace quellar::cli {

// The cut asked for: the design file, the program's file, the panels
// (empty: all), and the settings, each the core's default
// (HotwireSettings, GcodeSettings) unless an option gives it.
struct GcodeRequest {
  std::string_view design;
  std::string_view output;
  std::vector<int> panels;
  HotwireSettings cut;
  GcodeSettings gcode;
};

// Reads `arguments`: exactly two file names (FILE, then OUT) and, before,
// between or after them, the options
//   --panel N|all   --kerf MM   --towers MM   --offset MM   --feed MM_PER_MIN
//   --axes xyuv|xyza   --pivot FRACTION   --points N   --lead-in MM
//   --spar-slot POSITION:WIDTH:DEPTH   --mirrored
// each (but --mirrored) followed by its value, the later of two the same
// winning. Numbers are decimal texts with the separator of `format` or "."
// (ParseDecimal), N a 32-bit integer as ROOT TIP SWEEP take it, the slot as
// ParseSparSlot reads it; the values are not checked here (the core refuses
// what cannot be cut). An argument that begins with "--" is an option.
// Gives the request, or the usage error, in Portuguese: a line such as
// "--kerf: “x” não é um número" for an unknown option, a missing value or
// one that does not read, or "" when the file names are not two.
std::variant<GcodeRequest, std::string> ReadGcodeRequest(std::span<const char* const> arguments,
                                                         NumberFormat format);

}  // namespace quellar::cli
