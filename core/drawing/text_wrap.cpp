#include "quellar/drawing/text_wrap.h"

#include <algorithm>
#include <cmath>

namespace quellar {

std::size_t TextCharacters(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::size_t CharactersIn(double width, double size) {
  if (!(width > 0) || !(size > 0)) return 1;
  return std::max<std::size_t>(
      1, static_cast<std::size_t>(std::floor(width / (kWideTextAdvance * size))));
}

std::vector<std::string> WrapAtSpaces(const std::string& text, std::size_t columns) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t length = 0;  // of `line`, in characters
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    if (to > from) {
      const std::string word = text.substr(from, to - from);
      const std::size_t characters = TextCharacters(word);
      if (!line.empty() && length + 1 + characters > columns) {
        lines.push_back(line);
        line.clear();
        length = 0;
      }
      if (!line.empty()) {
        line += ' ';
        ++length;
      }
      line += word;
      length += characters;
    }
    from = to + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace quellar
