// Text for a DXF file of the AutoCAD 2000 format, which is not UTF-8.
#pragma once

#include <string>

namespace quellar {

// `utf8` as DXF text: ASCII as it is, every other character as \U+XXXX
// (four or more upper-case hex digits), a malformed byte as \U+FFFD.
std::string DxfText(const std::string& utf8);

}  // namespace quellar
