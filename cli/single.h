// quellar-cg ROOT TIP SWEEP: one calculation from the command line.
#pragma once

#include <string_view>

#include "quellar/numbers/number_format.h"

namespace quellar::cli {

// Prints "CG Normal (mm): N" and "CG Adiantado (mm): F" on standard output,
// numbers in `format`, and returns 0; on an error prints
// "quellar-cg: MESSAGE." on standard error and returns 1 (also when standard
// output cannot be written).
int RunSingle(std::string_view root, std::string_view tip, std::string_view sweep,
              NumberFormat format);

}  // namespace quellar::cli
