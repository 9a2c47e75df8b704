#include "design.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "output.h"
#include "quellar/design.h"
#include "quellar/design_file.h"
#include "quellar/design_report.h"

namespace quellar::cli {
namespace {

std::string WhyUnreadable(int error) {
  switch (error) {
    case ENOENT:
      return "o arquivo não existe";
    case EACCES:
      return "sem permissão para ler o arquivo";
    case EISDIR:
      return "é uma pasta, não um arquivo";
    default:
      return std::string("não foi possível ler o arquivo (") + std::strerror(error) + ")";
  }
}

}  // namespace

std::variant<std::string, std::string> ReadDesignText(const std::string& path) {
  using Result = std::variant<std::string, std::string>;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Result(std::in_place_index<1>, WhyUnreadable(errno));
  std::string text;
  char block[65536];
  while (text.size() <= kMaxDesignFileSize) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return Result(std::in_place_index<1>, WhyUnreadable(error));
    }
    if (got == 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return Result(std::in_place_index<0>, std::move(text));
}

int RunDesign(std::string_view path, bool json, NumberFormat format) {
  const std::string file(path);
  const auto complain = [&](const std::string& message) {
    Complain(file + ": " + message);
    return 1;
  };
  const auto text = ReadDesignText(file);
  if (text.index() == 1) return complain(std::get<1>(text));
  const auto read = ReadDesign(std::get<0>(text));
  if (const auto* error = std::get_if<DesignFileError>(&read)) return complain(error->message);
  const Design& design = std::get<Design>(read);
  const auto analysed = AnalyseDesign(design);
  if (const auto* error = std::get_if<DesignError>(&analysed)) return complain(error->message);
  const DesignAnalysis& analysis = std::get<DesignAnalysis>(analysed);
  const std::string out =
      json ? FormatDesignJson(design, analysis) : FormatDesignReport(design, analysis, format);
  return WriteStandardOutput(out) ? 0 : 1;
}

}  // namespace quellar::cli
