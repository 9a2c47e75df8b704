#include "quellar/workshop/summary_pages.h"

namespace quellar {

std::vector<std::vector<SummaryLine>> SpreadSummaryLines(const std::vector<std::string>& lines,
                                                         SummaryRoom first, SummaryRoom next) {
  std::vector<std::vector<SummaryLine>> pages(1);
  SummaryRoom room = first;
  double top = room.top;
  for (const std::string& line : lines) {
    // A further page too short for one line takes it all the same.
    const bool fresh = pages.size() > 1 && pages.back().empty();
    if (top + kSummaryLinePitch > room.bottom + 1e-9 && !fresh) {
      pages.emplace_back();
      room = next;
      top = room.top;
    }
    pages.back().push_back({line, top});
    top += kSummaryLinePitch;
  }
  return pages;
}

}  // namespace quellar
