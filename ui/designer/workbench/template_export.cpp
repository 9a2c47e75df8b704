#include "template_export.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPdfWriter>

#include "atomic_write.h"

namespace quellar::designer {

QPageLayout TemplatePageLayout(QPageSize::PageSizeId paper) {
  return QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                     QMarginsF(kTemplateMargin, kTemplateMargin, kTemplateMargin, kTemplateMargin),
                     QPageLayout::Millimeter);
}

QString ExportTemplatePdf(const QString& path, QPageSize::PageSizeId paper, const Design& design,
                          const DesignAnalysis& analysis, const TemplateOptions& options) {
  // Rendered in memory first: a buffer cannot fail, so every fault of the
  // file itself comes from the one atomic write at the end.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QString error;
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kTemplatePdfResolution);
    writer.setPageLayout(TemplatePageLayout(paper));
    writer.setTitle(design.name.empty() ? QStringLiteral("Gabarito da asa")
                                        : QString::fromStdString(design.name));
    writer.setCreator(QStringLiteral("Quellar"));
    error = PaintTemplate(writer, design, analysis, options);
  }
  if (!error.isEmpty()) return error;
  return WriteFileAtomically(path, buffer.data());
}

}  // namespace quellar::designer
