#include "workbench.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QStringList>
#include <QTabWidget>

#include "balance_panel.h"
#include "designer_presenter.h"
#include "designer_settings.h"
#include "export_dialogs.h"
#include "other_program_exports.h"
#include "paper_size.h"
#include "picture_export.h"
#include "template_export.h"
#include "template_pages.h"

namespace quellar::designer {
namespace {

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

// The rib settings last accepted in the export dialog (printing uses them
// too), or the defaults: the trailing edge, no slot.
RibTemplateSettings RememberedRibs() {
  RibTemplateSettings ribs;
  bool read = false;
  const double pivot = Settings().value(QLatin1String(kRibPivotKey)).toDouble(&read);
  if (read && pivot >= 0 && pivot <= 1) ribs.pivot = pivot;
  const QStringList slot =
      Settings().value(QLatin1String(kSparSlotKey)).toString().split(QLatin1Char(':'));
  if (slot.size() == 3) {
    bool ok[3];
    const SparSlot saved{slot[0].toDouble(&ok[0]), slot[1].toDouble(&ok[1]),
                         slot[2].toDouble(&ok[2])};
    if (ok[0] && ok[1] && ok[2]) ribs.slot = saved;
  }
  return ribs;
}

void RememberRibs(const RibTemplateSettings& ribs) {
  Settings().setValue(QLatin1String(kRibPivotKey), ribs.pivot);
  if (ribs.slot) {
    const auto text = [](double v) {
      return QString::number(v, 'g', QLocale::FloatingPointShortest);
    };
    Settings().setValue(QLatin1String(kSparSlotKey), text(ribs.slot->position) + QLatin1Char(':') +
                                                         text(ribs.slot->width) + QLatin1Char(':') +
                                                         text(ribs.slot->depth));
  } else {
    Settings().remove(QLatin1String(kSparSlotKey));
  }
}

TemplateOptions OptionsOf(const DesignerPresenter& presenter) {
  TemplateOptions options;
  options.format = presenter.number_format();
  options.date = QDate::currentDate();
  options.ribs = RememberedRibs();
  return options;
}

void ExportTemplate(const WorkbenchHost& host) {
  const QString title = QStringLiteral("Exportar gabarito");
  if (!Exportable(host, title)) return;
  const Design& design = host.presenter->document().design();
  const DesignAnalysis& analysis = *host.presenter->document().last_valid_analysis();
  TemplateExportDialog dialog(
      SuggestedPath(host, QStringLiteral("-gabarito"), QStringLiteral(".pdf")), RememberedPaper(),
      [&](QPageSize::PageSizeId paper, const RibTemplateSettings& ribs) {
        return TemplatePageCount(TemplatePageLayout(paper), design, analysis, ribs);
      },
      HasRibContours(design), host.window);
  dialog.SetRibs(RememberedRibs());
  if (dialog.exec() != QDialog::Accepted) return;
  QString path = dialog.path();
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  RememberPaper(dialog.paper());
  RememberRibs(dialog.ribs());
  const TemplateOptions options = OptionsOf(*host.presenter);
  Written(host, title, path, ExportTemplatePdf(path, dialog.paper(), design, analysis, options),
          QStringLiteral("Gabarito gravado em %1"));
}

void PrintWithDialog(const WorkbenchHost& host) {
  const QString title = QStringLiteral("Imprimir gabarito");
  if (!Exportable(host, title)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(TemplatePageLayout(RememberedPaper()));
  printer.setDocName(QString::fromStdString(host.presenter->document().design().name));
  QPrintDialog dialog(&printer, host.window);
  dialog.setWindowTitle(title);
  // A page range reprints a single tile; the count is that of the paper the
  // dialog opens with.
  const DesignDocument& document = host.presenter->document();
  dialog.setMinMax(
      1, static_cast<int>(TemplatePageCount(printer.pageLayout(), document.design(),
                                            *document.last_valid_analysis(), RememberedRibs())));
  if (dialog.exec() != QDialog::Accepted) return;
  const QString error = PrintTemplate(*host.presenter, printer);
  if (!error.isEmpty()) {
    QMessageBox::warning(host.window, title,
                         QStringLiteral("Não foi possível imprimir:\n%1").arg(error));
  }
}

// The pages on screen, painted by the same PrintTemplate as on paper; the
// dialog prints them too.
void PreviewWithDialog(const WorkbenchHost& host) {
  const QString title = QStringLiteral("Visualizar impressão");
  if (!Exportable(host, title)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(TemplatePageLayout(RememberedPaper()));
  printer.setDocName(QString::fromStdString(host.presenter->document().design().name));
  QPrintPreviewDialog dialog(&printer, host.window);
  dialog.setObjectName(QStringLiteral("templatePreview"));
  dialog.setWindowTitle(title);
  QString error;
  const DesignerPresenter* presenter = host.presenter;
  QObject::connect(
      &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
      [presenter, &error](QPrinter* device) { error = PrintTemplate(*presenter, *device); });
  dialog.exec();
  if (!error.isEmpty()) {
    QMessageBox::warning(host.window, title,
                         QStringLiteral("Não foi possível mostrar as folhas:\n%1").arg(error));
  }
}

void ExportPicture(const WorkbenchHost& host) {
  const QString title = QStringLiteral("Exportar imagem");
  if (!Exportable(host, title)) return;
  const QSize size = Settings().value(QLatin1String(kPictureSizeKey), QSize(1600, 1000)).toSize();
  PictureExportDialog dialog(SuggestedPath(host, QString(), QStringLiteral(".png")), size,
                             host.window);
  if (dialog.exec() != QDialog::Accepted) return;
  QString path = dialog.path();
  if (QFileInfo(path).suffix().isEmpty())
    path +=
        dialog.format() == PictureFormat::kSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
  const Design& design = host.presenter->document().design();
  PlanformPaintStyle style;
  style.format = host.presenter->number_format();
  style.units = design.units;
  const QString error =
      ExportPlanformPicture(path, dialog.format(), dialog.size(), design,
                            *host.presenter->document().last_valid_analysis(), style);
  if (Written(host, title, path, error, QStringLiteral("Imagem gravada em %1")))
    Settings().setValue(QLatin1String(kPictureSizeKey), dialog.size());
}

}  // namespace

QString PrintTemplate(const DesignerPresenter& presenter, QPrinter& printer) {
  const DesignDocument& document = presenter.document();
  if (document.error() || !document.last_valid_analysis()) {
    return QStringLiteral("o projeto não é válido");
  }
  TemplateOptions options = OptionsOf(presenter);
  if (printer.printRange() == QPrinter::PageRange) {
    options.first_page = printer.fromPage();
    options.last_page = printer.toPage();
  }
  return PaintTemplate(printer, document.design(), *document.last_valid_analysis(), options);
}

void InstallWorkbench(const WorkbenchHost& host) {
  auto add = [&](const char* name, const QString& text, const QString& tip) {
    return AddExportAction(host, name, text, tip);
  };
  QAction* export_template =
      add("actionExportTemplate", QStringLiteral("Exportar &gabarito…"),
          QStringLiteral(
              "Grava em PDF a asa em tamanho real, em folhas para montar, com o CG marcado."));
  QAction* print_template =
      add("actionPrintTemplate", QStringLiteral("&Imprimir gabarito…"),
          QStringLiteral("Imprime a asa em tamanho real, em folhas para montar."));
  print_template->setShortcuts(QKeySequence::Print);
  QAction* preview_template =
      add("actionPreviewTemplate", QStringLiteral("&Visualizar impressão…"),
          QStringLiteral("Mostra as folhas do gabarito como serão impressas."));
  QObject::connect(preview_template, &QAction::triggered, host.window,
                   [host] { PreviewWithDialog(host); });
  // Available whenever printing is.
  preview_template->setEnabled(print_template->isEnabled());
  QObject::connect(print_template, &QAction::enabledChanged, preview_template,
                   &QAction::setEnabled);
  QAction* export_picture =
      add("actionExportPicture", QStringLiteral("Exportar i&magem…"),
          QStringLiteral("Grava o desenho da asa como imagem PNG ou desenho SVG."));
  QObject::connect(export_template, &QAction::triggered, host.window,
                   [host] { ExportTemplate(host); });
  QObject::connect(print_template, &QAction::triggered, host.window,
                   [host] { PrintWithDialog(host); });
  QObject::connect(export_picture, &QAction::triggered, host.window,
                   [host] { ExportPicture(host); });

  auto* panel = new BalancePanel(host.presenter);
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("balancePage"));
  scroll->setWidget(panel);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  host.side_tabs->addTab(scroll, QStringLiteral("&Balanceamento"));

  EnableWhileValid(host, {export_template, print_template, export_picture});
  InstallOtherProgramExports(host);
}

}  // namespace quellar::designer
