// Error kinds of the calculation. Every error carries a message text; the
// kind is its class. The application shell reads the message and, of the
// kind, only whether it is the silent one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quellar {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The message exactly as raised, without the period the shell may append;
  // unlike what(), it keeps any NUL byte of a quoted input text.
  const std::string& Message() const noexcept { return message_; }
  // The kind's name, as shown in the start-up failure box.
  virtual const char* ClassName() const noexcept { return "Exception"; }

 private:
  std::string message_;
};

#define QUELLAR_ERROR_KIND(Name)                                      \
  class Name : public Exception {                                     \
   public:                                                            \
    using Exception::Exception;                                       \
    const char* ClassName() const noexcept override { return #Name; } \
  }

// An input text that is not a valid 32-bit integer.
QUELLAR_ERROR_KIND(EConvertError);
// A nonzero value divided by zero.
QUELLAR_ERROR_KIND(EZeroDivide);
// Zero divided by zero.
QUELLAR_ERROR_KIND(EInvalidOp);

#undef QUELLAR_ERROR_KIND

// The kinds as values, for the calculation's non-throwing forms.
enum class ErrorKind : std::uint8_t { kConvertError, kZeroDivide, kInvalidOp };

// An error as a value: its kind and its message exactly as raised.
struct Error {
  ErrorKind kind = ErrorKind::kConvertError;
  std::string message;
};

// The class name of a kind ("EConvertError", "EZeroDivide", "EInvalidOp"),
// as Exception::ClassName gives it.
const char* ErrorKindName(ErrorKind kind) noexcept;

// Throws the exception class of `kind` with `message`.
[[noreturn]] void Raise(ErrorKind kind, const std::string& message);

inline constexpr const char* kZeroDivideMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOpMessage = "Invalid floating point operation";

// The message as the user reads it: a "." is appended when the last byte,
// compared as an unsigned 8-bit code, lies above "."; an empty message, or
// one ending in ".", a blank, "!", a quote, a parenthesis, "," or "-" or a
// line break stays as it is.
std::string WithFinalPeriod(std::string_view message);

// Appends WithFinalPeriod(message) to *out; allocation-free when *out has room.
void AppendWithFinalPeriod(std::string_view message, std::string* out);

}  // namespace quellar
