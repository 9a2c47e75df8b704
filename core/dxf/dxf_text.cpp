#include "quellar/dxf/dxf_text.h"

#include <cstdio>

namespace quellar {
namespace {

// The character starting at `utf8[i]` and its length in bytes; U+FFFD and 1
// for a byte that starts no well-formed sequence.
std::pair<unsigned, std::size_t> Decode(const std::string& utf8, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
  const unsigned lead = byte(i);
  std::size_t length = 0;
  unsigned code = 0;
  unsigned least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return {0xFFFD, 1};
  }
  if (i + length > utf8.size()) return {0xFFFD, 1};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80) return {0xFFFD, 1};
    code = (code << 6) | (byte(i + k) & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0xFFFD, 1};
  return {code, length};
}

}  // namespace

std::string DxfText(const std::string& utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      text += utf8[i++];
      continue;
    }
    const auto [code, length] = Decode(utf8, i);
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\U+%04X", code);
    text += escape;
    i += length;
  }
  return text;
}

}  // namespace quellar
