#include "toolkit/title_rule.h"

#include <unistd.h>

#include <string>

namespace quellar::ui {

QString TitleFromExecutablePath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // '.' and '/' are single bytes that never occur inside a UTF-8 sequence.
  name = name.substr(0, name.find('.'));
  QString title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));

  constexpr qsizetype kMaxLength = 255;
  if (title.size() > kMaxLength) {
    qsizetype cut = kMaxLength;
    if (title.at(cut - 1).isHighSurrogate()) --cut;
    title.truncate(cut);
  }
  if (title.isEmpty()) return title;
  const qsizetype first = title.at(0).isHighSurrogate() && title.size() > 1 ? 2 : 1;
  return title.left(first) + title.mid(first).toLower();
}

std::string RunningExecutablePath(const char* fallback) {
  std::string buffer(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
    return fallback != nullptr ? fallback : "";
  }
  buffer.resize(static_cast<std::size_t>(length));
  return buffer;
}

}  // namespace quellar::ui
