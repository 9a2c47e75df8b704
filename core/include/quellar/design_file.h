// Design files (.quellar): UTF-8 JSON, format "quellar-wing", version 1.
// Lengths always in millimetres, weights in grams.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "quellar/design.h"

namespace quellar {

inline constexpr std::size_t kMaxDesignFileSize = 1 << 20;

// Why a file could not be read. line and column are 1-based, 0 when the
// fault has no place in the text (a missing field, a file too large).
struct DesignFileError {
  std::string message;
  int line = 0;
  int column = 0;
};

// Reads a design strictly: one clear error for text that is not JSON, wrong
// types, a missing required field, a non-finite or out-of-range number (any
// value that ValidatePlanform or ValidateDesignValues refuses), another
// format or a newer version, or more than kMaxDesignFileSize bytes. The
// Portuguese message starts with "linha L, coluna C: " when line and column
// are set. Unknown fields are ignored. Every design returned is valid.
// Never throws.
std::variant<Design, DesignFileError> ReadDesign(std::string_view text);

// A stable, readable text (fixed key order, two-space indent, whole numbers
// without a fraction, others in the shortest digits that round-trip, final
// line break). For a valid design ReadDesign reads it back to the same
// design; an invalid one is written as it is but cannot be read back.
std::string WriteDesign(const Design& design);

}  // namespace quellar
