#include "design.h"

#include <string>
#include <variant>

#include "output.h"
#include "quellar/files/design_file.h"
#include "quellar/files/file_read.h"
#include "quellar/wing/design.h"
#include "quellar/wing/design_report.h"

namespace quellar::cli {

std::optional<LoadedDesign> LoadDesign(std::string_view path) {
  const std::string file(path);
  const auto complain = [&](const std::string& message) {
    Complain(file + ": " + message);
    return std::nullopt;
  };
  const auto text = ReadFileUpTo(file, kMaxDesignFileSize);
  if (const auto* error = std::get_if<FileError>(&text)) return complain(error->message);
  auto read = ReadDesign(std::get<std::string>(text));
  if (const auto* error = std::get_if<DesignFileError>(&read)) return complain(error->message);
  Design& design = std::get<Design>(read);
  auto analysed = AnalyseDesign(design);
  if (const auto* error = std::get_if<DesignError>(&analysed)) return complain(error->message);
  return LoadedDesign{std::move(design), std::get<DesignAnalysis>(std::move(analysed))};
}

int RunDesign(std::string_view path, bool json, NumberFormat format) {
  const auto loaded = LoadDesign(path);
  if (!loaded) return 1;
  const std::string out = json ? FormatDesignJson(loaded->design, loaded->analysis)
                               : FormatDesignReport(loaded->design, loaded->analysis, format);
  return WriteStandardOutput(out) ? 0 : 1;
}

}  // namespace quellar::cli
