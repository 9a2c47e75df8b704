#include "cg_line.h"

#include "quellar/errors.h"
#include "quellar/number_format.h"
#include "quellar/parse_int32.h"
#include "quellar/wing_cg.h"

namespace quellar::cli {

bool AppendWingCG(std::string_view root, std::string_view tip, std::string_view sweep,
                  std::string_view between, std::string* out, std::string* message) {
  // The quick road: no error object, no allocation when *out has room.
  CgInputs inputs;
  if (TryParseInt32Text(root, &inputs.root) && TryParseInt32Text(tip, &inputs.tip) &&
      TryParseInt32Text(sweep, &inputs.sweep)) {
    try {
      const CgOutputs values = ComputeWingCGValues(inputs);
      AppendGeneral15(Extended::FromDouble(values.normal), out);
      out->append(between);
      AppendGeneral15(values.forward, out);
      return true;
    } catch (const Exception&) {
      // A zero divisor: the raising road below says which.
    }
  }
  // Whatever failed, the core's raising road decides, so the answer and its
  // message are exactly those of the desktop program.
  try {
    const CgOutputs results = ComputeWingCG(root, tip, sweep);
    out->append(results.normal_text).append(between).append(results.forward_text);
    return true;
  } catch (const Exception& error) {
    *message = WithFinalPeriod(error.Message());
    return false;
  }
}

}  // namespace quellar::cli
