// Error kinds that belong to the application shell rather than the
// calculation: the silent kind and the floating-point overflow.
#pragma once

#include <string>

#include "quellar/errors.h"

namespace quellar::ui {

// Abandons the handler that raises it and shows nothing.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
  using Exception::Exception;
  const char* ClassName() const noexcept override { return "EAbort"; }
};

// A floating-point result too large for its format.
class EOverflow : public Exception {
 public:
  EOverflow() : Exception("Floating point overflow") {}
  using Exception::Exception;
  const char* ClassName() const noexcept override { return "EOverflow"; }
};

}  // namespace quellar::ui
