// A design as a DXF drawing (AutoCAD 2000 text format), 1:1 in millimetres.
#pragma once

#include <string>
#include <variant>

#include "quellar/files/file_error.h"
#include "quellar/wing/design.h"

namespace quellar {

// The DXF file of DrawDesign(design, analysis), written by dxflib: the
// outline on layer "contorno", the ribs on "nervuras", the MAC and CG marks
// on "marcas", the labels on "texto" (non-ASCII characters as \U+XXXX
// escapes, dxf_text.h). dxflib writes to a named file only, so the text passes
// through a temporary file in the system's temporary folder, removed
// afterwards. The Portuguese reason when that file cannot be made, written
// whole (its end-of-file record missing) or read back. Never throws but
// std::bad_alloc.
std::variant<std::string, FileError> FormatDesignDxf(const Design& design,
                                                     const DesignAnalysis& analysis);

}  // namespace quellar
