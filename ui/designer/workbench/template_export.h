// The template as a PDF file.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include "quellar/wing/design.h"
#include "quellar/workshop/template_plan.h"
#include "template_pages.h"

namespace quellar::designer {

// Margins every common printer can print within, mm (the core's).
inline constexpr double kTemplateMargin = quellar::kTemplateMargin;
// The PDF's resolution: device units per inch.
inline constexpr int kTemplatePdfResolution = 1200;

// Portrait `paper` with kTemplateMargin on every side, in millimetres.
QPageLayout TemplatePageLayout(QPageSize::PageSizeId paper);

// Writes the template of a valid design to `path` as a PDF on `paper`,
// atomically: on failure the file that was there is left whole. Returns an
// empty text, or why it could not be written (in Portuguese).
QString ExportTemplatePdf(const QString& path, QPageSize::PageSizeId paper, const Design& design,
                          const DesignAnalysis& analysis, const TemplateOptions& options);

}  // namespace quellar::designer
