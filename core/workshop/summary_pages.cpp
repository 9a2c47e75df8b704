#include "quellar/workshop/summary_pages.h"

#include "quellar/drawing/text_wrap.h"

namespace quellar {
namespace {

// `line` in the rows it takes across `width`.
std::vector<std::string> RowsOf(const std::string& line, double width) {
  if (!(width > 0)) return {line};
  const std::size_t columns = CharactersIn(width, kSummaryLineSize);
  if (TextCharacters(line) <= columns) return {line};
  std::vector<std::string> rows = WrapAtSpaces(line, columns);
  if (rows.empty()) rows.push_back(line);
  return rows;
}

}  // namespace

std::vector<std::vector<SummaryLine>> SpreadSummaryLines(const std::vector<std::string>& lines,
                                                         SummaryRoom first, SummaryRoom next) {
  std::vector<std::vector<SummaryLine>> pages(1);
  SummaryRoom room = first;
  double top = room.top;
  for (const std::string& line : lines) {
    std::vector<std::string> rows = RowsOf(line, room.width);
    // A further page too short for the line takes it all the same.
    const bool fresh = pages.size() > 1 && pages.back().empty();
    if (top + static_cast<double>(rows.size()) * kSummaryLinePitch > room.bottom + 1e-9 && !fresh) {
      pages.emplace_back();
      room = next;
      top = room.top;
      rows = RowsOf(line, room.width);
    }
    // A line taller than a page goes on over the next.
    for (std::string& row : rows) {
      if (top + kSummaryLinePitch > room.bottom + 1e-9 && !pages.back().empty()) {
        pages.emplace_back();
        room = next;
        top = room.top;
      }
      pages.back().push_back({std::move(row), top});
      top += kSummaryLinePitch;
    }
  }
  return pages;
}

}  // namespace quellar
