// The command line of quellar-cg.
#pragma once

#include <string_view>

namespace quellar::cli {

enum class Mode { kSingle, kBatch, kHelp, kVersion, kUsageError };

struct Command {
  Mode mode = Mode::kUsageError;
  // The three values, exactly as given; set for kSingle only.
  std::string_view root;
  std::string_view tip;
  std::string_view sweep;
};

// Reads the arguments after the program name. "--batch", "--help" and
// "--version" are options only when given alone; three arguments are always
// the three values, whatever they look like. Anything else is a usage error.
Command ParseCommand(int argc, const char* const* argv);

// The usage summary and the full help text, each ending in a line break.
extern const char kUsage[];
extern const char kHelp[];

}  // namespace quellar::cli
