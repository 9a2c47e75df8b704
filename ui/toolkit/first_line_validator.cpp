#include "toolkit/first_line_validator.h"

#include <algorithm>

namespace quellar::ui {
namespace {

bool IsLineBreak(QChar c) {
  switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
      return true;
    default:
      return false;
  }
}

qsizetype FirstLineBreak(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsLineBreak(text[i])) return i;
  }
  return -1;
}

}  // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& pos) const {
  const qsizetype first = FirstLineBreak(input);
  if (first < 0) return Acceptable;
  if (pos > first) {
    input.remove(first, std::min<qsizetype>(pos, input.size()) - first);
    pos = static_cast<int>(first);
  }
  const qsizetype left = FirstLineBreak(input);
  if (left >= 0) input.truncate(left);
  pos = std::min(pos, static_cast<int>(input.size()));
  return Acceptable;
}

}  // namespace quellar::ui
