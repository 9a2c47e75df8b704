// The builder's template: the summary (one page, or more when the report's
// lines do not fit under the drawing), then the half wing at true scale
// tiled over as many pages as it needs, each with calibration bars. One
// painting routine for the PDF export, the printer and the command line.
#pragma once

#include <QDate>
#include <QPageLayout>
#include <QString>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/workshop/rib_template.h"

class QPagedPaintDevice;

namespace quellar::designer {

// The most pages a template may take (a wing of some 25 m on A4).
inline constexpr long kMaxTemplatePages = 500;

struct TemplateOptions {
  NumberFormat format;  // decimal separator of every number
  QDate date;           // printed on the summary page
  // The pages to paint, 1-based and inclusive (the summary begins at 1); 0
  // for either end: from the first, to the last.
  int first_page = 0;
  int last_page = 0;
  // How the rib templates are drawn: the twist's pivot, the spar slot.
  RibTemplateSettings ribs;
};

// `paper` turned to whichever orientation takes fewer pages for the template
// of a valid design, rib pages included (portrait when both take as many).
QPageLayout TemplatePaperLayout(const QPageLayout& paper, const Design& design,
                                const DesignAnalysis& analysis,
                                const RibTemplateSettings& ribs = {});

// The number of pages the template of a valid design takes on paper laid out
// as `layout`, turned as TemplatePaperLayout turns it: the summary's pages,
// one per printed tile and the rib pages (PaintTemplate refuses more than
// kMaxTemplatePages). Ribs the core refuses (a spar slot that does not fit)
// count no pages.
long TemplatePageCount(const QPageLayout& layout, const Design& design,
                       const DesignAnalysis& analysis, const RibTemplateSettings& ribs = {});

// Paints every page on `device` (a QPdfWriter or a QPrinter whose paper and
// margins are set; its first page is the current one), first turning its
// paper as TemplatePaperLayout does: the summary page
// (name, drawing, the results that fit, the date, the assembly map) and the
// pages with the rest of the results (SpreadSummaryLines), then the tiles
// at 1:1 with registration marks, the CG's distance from the leading edge
// at every station, calibration bars of 100 mm and 4 in, the page's place
// and number; then, when a section has an airfoil with a contour
// (HasRibContours), the rib templates of every station at 1:1
// (PlanRibTemplates with options.ribs; laid out by LayOutRibs, a rib turned
// a quarter where that fits it on one page; drawn by the core's DrawRib) with the same bars,
// registration marks between a large rib's tiles, and the page's place and number. Requires a valid
// design and its analysis. Returns an empty text, or why painting failed (a printable area too
// small, more than kMaxTemplatePages pages, ribs the core refuses, a device that would not paint).
QString PaintTemplate(QPagedPaintDevice& device, const Design& design,
                      const DesignAnalysis& analysis, const TemplateOptions& options);

}  // namespace quellar::designer
