#include "single.h"

#include <string>

#include "output.h"
#include "quellar/calculator/wing_cg.h"
#include "quellar/numbers/errors.h"

namespace quellar::cli {

int RunSingle(std::string_view root, std::string_view tip, std::string_view sweep,
              NumberFormat format) {
  std::string text = "CG Normal (mm): ";
  CgError error;
  if (!TryAppendWingCG(root, tip, sweep, "\nCG Adiantado (mm): ", format, &text, &error)) {
    Complain(WithFinalPeriod(error.message));
    return 1;
  }
  text.push_back('\n');
  return WriteStandardOutput(text) ? 0 : 1;
}

}  // namespace quellar::cli
