// quellar-cg --export-avl / --export-xflr5 / --export-dxf FILE OUT: a
// design as the input of a lattice program, or as a drawing.
#pragma once

#include <span>
#include <string_view>

#include "quellar/numbers/number_format.h"

namespace quellar::cli {

enum class ExportKind { kAvl, kXflr5, kDxf };

// Reads, checks and analyses the design in `design_path` (LoadDesign) and
// writes its AVL geometry file (FormatAvlGeometry), its DXF drawing
// (FormatDesignDxf) or its XFLR5 plane file
// (FormatXflr5Plane) to `out_path`: in the AVL case, with a flight weight,
// followed by the mass file (FormatAvlMass) at AvlMassPath(out_path); in
// the XFLR5 case after the airfoils' coordinate files (Xflr5AirfoilFiles),
// written into the folder of `out_path` (each replacing a file of that
// name). Every file is written whole or not at all (WriteFileAtomically);
// a failure stops the export, the files before it written, the others as
// they were (a mass file that fails leaves the new geometry beside an
// earlier export's mass file, if there is one). Without a flight weight no
// mass file is written and none is removed. Returns 0; 1 after
// "quellar-cg: PATH: MESSAGE" on standard error when the design cannot be
// read or used, or a file cannot be written (PATH the file that failed).
int RunExport(ExportKind kind, std::string_view design_path, std::string_view out_path);

// quellar-cg --export-gcode: reads `arguments` (ReadGcodeRequest, numbers
// in `format`), then the design as RunExport does, and writes the program
// FormatHotwireGcode makes of it, the very text of the designer's hot-wire
// dialog for the same settings, to OUT (WriteFileAtomically). Returns 0; 2
// after the usage error when the arguments do not read; 1 after
// "quellar-cg: PATH: MESSAGE" when the design cannot be read or used, the
// core refuses the cut (PATH the design's, MESSAGE the core's reason) or
// OUT cannot be written (PATH OUT).
int RunGcodeExport(std::span<const char* const> arguments, NumberFormat format);

}  // namespace quellar::cli
