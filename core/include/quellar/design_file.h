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
// types, a missing required field, a non-finite or out-of-range number,
// another format or a newer version, or more than kMaxDesignFileSize bytes.
// Unknown fields are ignored. Never throws.
std::variant<Design, DesignFileError> ReadDesign(std::string_view text);

// A stable, readable text (fixed key order, two-space indent, shortest
// round-trip numbers, final line break) that ReadDesign reads back to the
// same design.
std::string WriteDesign(const Design& design);

}  // namespace quellar
