// `quellar --help` and `quellar --version`: answered on standard output
// before any window (or display) is needed, in Portuguese as the program
// is; an option the program does not know is a usage error rather than a
// file the designer fails to open.
#pragma once

#include <optional>

namespace quellar {

// The exit code when the arguments ask for help, the version or are a usage
// error (an argument that starts with "--" and is not the template export's
// option; its own options are the template command's), after writing the
// answer; nullopt when the program should start as usual (no argument, or a
// file to open).
std::optional<int> RunInformationOption(int argc, char** argv);

}  // namespace quellar
