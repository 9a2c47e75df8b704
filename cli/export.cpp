#include "export.h"

#include <string>
#include <variant>

#include "arguments.h"
#include "design.h"
#include "gcode_options.h"
#include "output.h"
#include "quellar/files/avl_export.h"
#if QUELLAR_WITH_DXF
#include "quellar/dxf/dxf_export.h"
#endif
#include "quellar/files/file_write.h"
#include "quellar/files/xflr5_export.h"
#include "quellar/workshop/gcode.h"

namespace quellar::cli {
namespace {

// The path of `file_name` in the folder of `path` (its text up to the last
// "/"; none: the current folder).
std::string Beside(std::string_view path, const std::string& file_name) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return file_name;
  return std::string(path.substr(0, slash + 1)) + file_name;
}

bool Write(const std::string& path, std::string_view bytes) {
  if (const auto error = WriteFileAtomically(path, bytes)) {
    Complain(path + ": " + error->message);
    return false;
  }
  return true;
}

}  // namespace

int RunExport(ExportKind kind, std::string_view design_path, std::string_view out_path) {
  const auto loaded = LoadDesign(design_path);
  if (!loaded) return 1;
  const std::string out(out_path);
  if (kind == ExportKind::kAvl) {
    if (!Write(out, FormatAvlGeometry(loaded->design, loaded->analysis))) return 1;
    const auto mass = FormatAvlMass(loaded->design, loaded->analysis);
    return !mass || Write(AvlMassPath(out), *mass) ? 0 : 1;
  }
  if (kind == ExportKind::kDxf) {
#if QUELLAR_WITH_DXF
    auto drawing = FormatDesignDxf(loaded->design, loaded->analysis);
    if (const auto* error = std::get_if<FileError>(&drawing)) {
      Complain(out + ": " + error->message);
      return 1;
    }
    return Write(out, std::get<std::string>(drawing)) ? 0 : 1;
#else
    // A build without dxflib (the cross build of the core and quellar-cg).
    Complain(out + ": este quellar-cg foi compilado sem o desenho DXF");
    return 1;
#endif
  }
  for (const AirfoilFile& file : Xflr5AirfoilFiles(loaded->design)) {
    if (!Write(Beside(out_path, file.file_name), file.text)) return 1;
  }
  return Write(out, FormatXflr5Plane(loaded->design, loaded->analysis)) ? 0 : 1;
}

int RunGcodeExport(std::span<const char* const> arguments, NumberFormat format) {
  const auto read = ReadGcodeRequest(arguments, format);
  if (const auto* usage = std::get_if<std::string>(&read)) return ReportUsageError(*usage);
  const GcodeRequest& request = std::get<GcodeRequest>(read);
  const auto loaded = LoadDesign(request.design);
  if (!loaded) return 1;
  const auto program =
      FormatHotwireGcode(loaded->design, request.panels, request.cut, request.gcode);
  if (const auto* error = std::get_if<HotwireError>(&program)) {
    Complain(std::string(request.design) + ": " + error->message);
    return 1;
  }
  return Write(std::string(request.output), std::get<std::string>(program)) ? 0 : 1;
}

}  // namespace quellar::cli
