#include "quellar/template_plan.h"

namespace quellar {
namespace {

bool Wide(SheetSize printable) { return printable.width > printable.height; }

TemplatePlan PlanOn(const Design& design, const DesignAnalysis& analysis,
                    const std::vector<std::string>& report, const PlannedRibs& ribs,
                    SheetSize printable, bool landscape) {
  TemplatePlan plan;
  plan.landscape = landscape;
  plan.printable = printable;
  plan.summary = SummaryPagesOn(report, printable);
  plan.wing = LayOutTemplate(design, analysis, printable);
  plan.ribs = LayOutRibs(ribs.extents, ribs.contents, plan.wing.window);
  const long tiles = plan.wing.tiles.empty() ? static_cast<long>(plan.wing.columns) * plan.wing.rows
                                             : static_cast<long>(plan.wing.tiles.size());
  plan.pages = static_cast<long>(plan.summary.size()) + tiles + plan.ribs.needed;
  return plan;
}

}  // namespace

double SummaryDrawingHeight(SheetSize printable) { return Wide(printable) ? 70 : 95; }

std::vector<std::vector<SummaryLine>> SummaryPagesOn(const std::vector<std::string>& lines,
                                                     SheetSize printable) {
  const double h = printable.height;
  const double first_top = kSummaryTitle + SummaryDrawingHeight(printable) + 5 + kSummaryHeading;
  const double first_bottom = Wide(printable) ? h : h - kSummaryAssembly - 4;
  return SpreadSummaryLines(lines, {first_top, first_bottom}, {kSummaryHeading, h - kSummaryFoot});
}

bool RoomyForTiles(SheetSize printable) {
  return printable.width > 2 * kTileOverlap &&
         printable.height > kTileFooterHeight + 2 * kTileOverlap;
}

TemplatePlan PlanTemplate(const Design& design, const DesignAnalysis& analysis,
                          const std::vector<std::string>& report, const PlannedRibs& ribs,
                          SheetSize portrait, SheetSize landscape) {
  if (!RoomyForTiles(landscape)) return PlanOn(design, analysis, report, ribs, portrait, false);
  TemplatePlan turned = PlanOn(design, analysis, report, ribs, landscape, true);
  if (!RoomyForTiles(portrait)) return turned;
  TemplatePlan upright = PlanOn(design, analysis, report, ribs, portrait, false);
  return turned.pages < upright.pages ? turned : upright;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    if (to > from) lines.push_back(text.substr(from, to - from));
    from = to + 1;
  }
  return lines;
}

}  // namespace quellar
