// One calculation from three texts, as the command line shows it.
#pragma once

#include <string>
#include <string_view>

namespace quellar::cli {

// Computes the normal and forward CG of the root, tip and sweep texts (each
// exactly as typed, empty ones included). On success appends the normal
// text, `between` and the forward text to *out and returns true. On failure
// leaves *out as it was, sets *message to the error's message with the
// desktop program's final period, and returns false.
bool AppendWingCG(std::string_view root, std::string_view tip, std::string_view sweep,
                  std::string_view between, std::string* out, std::string* message);

}  // namespace quellar::cli
