#include "quellar/numbers/errors.h"

namespace quellar {

const char* ErrorKindName(ErrorKind kind) noexcept {
  switch (kind) {
    case ErrorKind::kConvertError:
      return "EConvertError";
    case ErrorKind::kZeroDivide:
      return "EZeroDivide";
    case ErrorKind::kInvalidOp:
      return "EInvalidOp";
  }
  return "Exception";
}

void Raise(ErrorKind kind, const std::string& message) {
  switch (kind) {
    case ErrorKind::kConvertError:
      throw EConvertError(message);
    case ErrorKind::kZeroDivide:
      throw EZeroDivide(message);
    case ErrorKind::kInvalidOp:
      throw EInvalidOp(message);
  }
  throw Exception(message);
}

void AppendWithFinalPeriod(std::string_view message, std::string* out) {
  out->append(message);
  if (!message.empty() &&
      static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    out->push_back('.');
  }
}

std::string WithFinalPeriod(std::string_view message) {
  std::string text;
  text.reserve(message.size() + 1);
  AppendWithFinalPeriod(message, &text);
  return text;
}

}  // namespace quellar
