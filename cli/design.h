// quellar-cg --design FILE [--json]: a wing design's results.
#pragma once

#include <optional>
#include <string_view>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"

namespace quellar::cli {

// Reads, checks and analyses the design in `path` and prints its report
// (FormatDesignReport with `format`) or, with `json`, its JSON object on
// standard output; returns 0. An unreadable file, an invalid file or an
// invalid design prints "quellar-cg: PATH: MESSAGE" on standard error and
// returns 1, as does a failed write.
// A design read from a file and its analysis.
struct LoadedDesign {
  Design design;
  DesignAnalysis analysis;
};

// Reads, checks and analyses the design in `path`. An unreadable file, an
// invalid file or an invalid design prints "quellar-cg: PATH: MESSAGE" on
// standard error and gives nullopt.
std::optional<LoadedDesign> LoadDesign(std::string_view path);

int RunDesign(std::string_view path, bool json, NumberFormat format);

}  // namespace quellar::cli
