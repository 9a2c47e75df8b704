#include "template_export.h"

#include <QMarginsF>
#include <QPdfWriter>
#include <QSaveFile>

namespace quellar::designer {

QPageLayout TemplatePageLayout(QPageSize::PageSizeId paper) {
  return QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                     QMarginsF(kTemplateMargin, kTemplateMargin, kTemplateMargin, kTemplateMargin),
                     QPageLayout::Millimeter);
}

QString ExportTemplatePdf(const QString& path, QPageSize::PageSizeId paper, const Design& design,
                          const DesignAnalysis& analysis, const TemplateOptions& options) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  QString error;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kTemplatePdfResolution);
    writer.setPageLayout(TemplatePageLayout(paper));
    writer.setTitle(design.name.empty() ? QStringLiteral("Gabarito da asa")
                                        : QString::fromStdString(design.name));
    writer.setCreator(QStringLiteral("Quellar"));
    error = PaintTemplate(writer, design, analysis, options);
  }
  if (!error.isEmpty()) {
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace quellar::designer
