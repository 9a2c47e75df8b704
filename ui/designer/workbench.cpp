#include "workbench.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>

#include "balance_panel.h"
#include "designer_window.h"
#include "export_dialogs.h"
#include "paper_size.h"
#include "picture_export.h"
#include "template_export.h"
#include "template_pages.h"

namespace quellar::designer {
namespace {

const char kExportFolderKey[] = "designer/exportFolder";
const char kPaperKey[] = "designer/templatePaper";
const char kPictureSizeKey[] = "designer/pictureSize";

// The paper last chosen, or the locale's.
QPageSize::PageSizeId RememberedPaper() {
  const QString saved = Settings().value(QLatin1String(kPaperKey)).toString();
  if (saved == QLatin1String("A4")) return QPageSize::A4;
  if (saved == QLatin1String("Letter")) return QPageSize::Letter;
  return DefaultPaperSize();
}

void RememberPaper(QPageSize::PageSizeId paper) {
  Settings().setValue(QLatin1String(kPaperKey),
                      paper == QPageSize::Letter ? QStringLiteral("Letter") : QStringLiteral("A4"));
}

// A file name beside the design's file (or in the last export folder) made
// of the design's file or own name, `suffix` and `extension`.
QString SuggestedPath(DesignerWindow& window, const QString& suffix, const QString& extension) {
  const DesignDocument& document = window.document();
  if (!document.file_path().isEmpty()) {
    const QFileInfo info(document.file_path());
    return info.dir().filePath(info.completeBaseName() + suffix + extension);
  }
  QString base = QString::fromStdString(document.design().name).trimmed();
  base.replace(QLatin1Char('/'), QLatin1Char('-'));
  if (base.isEmpty()) base = QStringLiteral("asa");
  const QString folder =
      Settings().value(QLatin1String(kExportFolderKey), QDir::homePath()).toString();
  return QDir(folder).filePath(base + suffix + extension);
}

void RememberFolder(const QString& path) {
  Settings().setValue(QLatin1String(kExportFolderKey), QFileInfo(path).absolutePath());
}

TemplateOptions OptionsOf(DesignerWindow& window) {
  TemplateOptions options;
  options.format = window.number_format();
  options.date = QDate::currentDate();
  return options;
}

// The design and its analysis when the design is valid; otherwise says why
// nothing can be exported and returns false.
bool Exportable(DesignerWindow& window, const QString& title) {
  const DesignDocument& document = window.document();
  if (!document.error() && document.last_valid_analysis()) return true;
  QMessageBox::warning(
      &window, title,
      QObject::tr("O projeto tem um problema: %1.\nCorrija-o antes de exportar ou imprimir.")
          .arg(document.error() ? QString::fromStdString(document.error()->message)
                                : QObject::tr("ainda não há um projeto válido")));
  return false;
}

// After a write: why it failed in a box, or where it went in the status bar
// (and its folder remembered). True when written.
bool Written(DesignerWindow& window, const QString& title, const QString& path,
             const QString& error, const QString& done) {
  const QString shown = QDir::toNativeSeparators(path);
  if (!error.isEmpty()) {
    QMessageBox::warning(&window, title,
                         QObject::tr("Não foi possível gravar %1:\n%2").arg(shown, error));
    return false;
  }
  RememberFolder(path);
  window.statusBar()->showMessage(done.arg(shown), 8000);
  return true;
}

void ExportTemplate(DesignerWindow& window) {
  const QString title = QObject::tr("Exportar gabarito");
  if (!Exportable(window, title)) return;
  const Design& design = window.document().design();
  const DesignAnalysis& analysis = *window.document().last_valid_analysis();
  TemplateExportDialog dialog(
      SuggestedPath(window, QStringLiteral("-gabarito"), QStringLiteral(".pdf")), RememberedPaper(),
      [&](QPageSize::PageSizeId paper) {
        return TemplatePageCount(TemplatePageLayout(paper), design, analysis);
      },
      &window);
  if (dialog.exec() != QDialog::Accepted) return;
  QString path = dialog.path();
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  RememberPaper(dialog.paper());
  Written(window, title, path,
          ExportTemplatePdf(path, dialog.paper(), design, analysis, OptionsOf(window)),
          QObject::tr("Gabarito gravado em %1"));
}

void PrintWithDialog(DesignerWindow& window) {
  const QString title = QObject::tr("Imprimir gabarito");
  if (!Exportable(window, title)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(TemplatePageLayout(RememberedPaper()));
  printer.setDocName(QString::fromStdString(window.document().design().name));
  QPrintDialog dialog(&printer, &window);
  dialog.setWindowTitle(title);
  // A page range reprints a single tile; the count is that of the paper the
  // dialog opens with.
  const DesignDocument& document = window.document();
  dialog.setMinMax(1, static_cast<int>(TemplatePageCount(printer.pageLayout(), document.design(),
                                                         *document.last_valid_analysis())));
  if (dialog.exec() != QDialog::Accepted) return;
  const QString error = PrintTemplate(window, printer);
  if (!error.isEmpty()) {
    QMessageBox::warning(&window, title, QObject::tr("Não foi possível imprimir:\n%1").arg(error));
  }
}

void ExportPicture(DesignerWindow& window) {
  const QString title = QObject::tr("Exportar imagem");
  if (!Exportable(window, title)) return;
  const QSize size = Settings().value(QLatin1String(kPictureSizeKey), QSize(1600, 1000)).toSize();
  PictureExportDialog dialog(SuggestedPath(window, QString(), QStringLiteral(".png")), size,
                             &window);
  if (dialog.exec() != QDialog::Accepted) return;
  QString path = dialog.path();
  if (QFileInfo(path).suffix().isEmpty())
    path +=
        dialog.format() == PictureFormat::kSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
  const Design& design = window.document().design();
  PlanformPaintStyle style;
  style.format = window.number_format();
  style.units = design.units;
  const QString error = ExportPlanformPicture(path, dialog.format(), dialog.size(), design,
                                              *window.document().last_valid_analysis(), style);
  if (Written(window, title, path, error, QObject::tr("Imagem gravada em %1")))
    Settings().setValue(QLatin1String(kPictureSizeKey), dialog.size());
}

}  // namespace

QString PrintTemplate(DesignerWindow& window, QPrinter& printer) {
  const DesignDocument& document = window.document();
  if (document.error() || !document.last_valid_analysis()) {
    return QObject::tr("o projeto não é válido");
  }
  TemplateOptions options = OptionsOf(window);
  if (printer.printRange() == QPrinter::PageRange) {
    options.first_page = printer.fromPage();
    options.last_page = printer.toPage();
  }
  return PaintTemplate(printer, document.design(), *document.last_valid_analysis(), options);
}

void InstallWorkbench(DesignerWindow& window) {
  QMenu* menu = window.file_menu();
  auto add = [&](const char* name, const QString& text, const QString& tip) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(tip);
    menu->insertAction(window.export_section(), action);
    return action;
  };
  QAction* export_template = add(
      "actionExportTemplate", QObject::tr("Exportar &gabarito…"),
      QObject::tr("Grava em PDF a asa em tamanho real, em folhas para montar, com o CG marcado."));
  QAction* print_template =
      add("actionPrintTemplate", QObject::tr("&Imprimir gabarito…"),
          QObject::tr("Imprime a asa em tamanho real, em folhas para montar."));
  print_template->setShortcuts(QKeySequence::Print);
  QAction* export_picture =
      add("actionExportPicture", QObject::tr("Exportar i&magem…"),
          QObject::tr("Grava o desenho da asa como imagem PNG ou desenho SVG."));
  QObject::connect(export_template, &QAction::triggered, &window,
                   [&window] { ExportTemplate(window); });
  QObject::connect(print_template, &QAction::triggered, &window,
                   [&window] { PrintWithDialog(window); });
  QObject::connect(export_picture, &QAction::triggered, &window,
                   [&window] { ExportPicture(window); });

  auto* panel = new BalancePanel(window.number_format());
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("balancePage"));
  scroll->setWidget(panel);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  window.side_tabs()->addTab(scroll, QObject::tr("&Balanceamento"));

  DesignDocument& document = window.document();
  auto refresh = [&document, panel, export_template, print_template, export_picture] {
    const auto& error = document.error();
    panel->Show(document.design(), document.last_valid_analysis(), document.restoring(),
                error && error->field == DesignField::kBalance
                    ? QString::fromStdString(error->message)
                    : QString());
    const bool valid = !document.error() && document.last_valid_analysis();
    for (QAction* action : {export_template, print_template, export_picture})
      action->setEnabled(valid);
  };
  QObject::connect(&document, &DesignDocument::changed, panel, refresh);
  QObject::connect(panel, &BalancePanel::readingsEdited, &document,
                   [&document](const std::optional<BalanceReadings>& readings) {
                     Design after = document.design();
                     after.balance = readings;
                     document.Change(after, QObject::tr("alterar a pesagem"),
                                     {DesignField::kBalance});
                   });
  QObject::connect(panel, &BalancePanel::editingFinished, &document, &DesignDocument::EndTyping);
  refresh();
}

}  // namespace quellar::designer
