// How the report's lines go on a template's summary pages: as many as fit on
// the first page under its drawing, the rest on further pages, never past a
// page's printable area. Lengths in millimetres down the printable area.
#pragma once

#include <string>
#include <vector>

namespace quellar {

// From one report line's top to the next's.
inline constexpr double kSummaryLinePitch = 4.4;
// The lines' text size, mm (9 pt).
inline constexpr double kSummaryLineSize = 9 * 25.4 / 72;

struct SummaryLine {
  std::string text;
  double top = 0;  // mm from the printable area's top
};

// The room for lines on a page: from `top` down to `bottom` (a line fits
// when its top plus kSummaryLinePitch is no lower than `bottom`), `width`
// across (0: no limit).
struct SummaryRoom {
  double top = 0;
  double bottom = 0;
  double width = 0;
};

// `lines` in order, the first page's from first.top down, each further
// page's from next.top down: one entry a page, at least one (the first, which
// may be empty when there are no lines). Every line is placed: a page whose
// room holds no line at all still takes one, so that nothing is lost. A
// line longer than its room's width (kSummaryLineSize text counted at
// kWideTextAdvance) goes on as many lines as it needs, broken at spaces and
// on one page unless it is taller than a page; a line that fits stays as it is.
std::vector<std::vector<SummaryLine>> SpreadSummaryLines(const std::vector<std::string>& lines,
                                                         SummaryRoom first, SummaryRoom next);

}  // namespace quellar
