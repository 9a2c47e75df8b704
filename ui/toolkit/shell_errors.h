// Error kinds that belong to the application shell rather than the
// calculation: the silent kind.
#pragma once

#include "quellar/numbers/errors.h"

namespace quellar::ui {

// Abandons the handler that raises it and shows nothing.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
  using Exception::Exception;
  const char* ClassName() const noexcept override { return "EAbort"; }
};

}  // namespace quellar::ui
