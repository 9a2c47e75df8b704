#include "other_program_exports.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <variant>

#include "atomic_write.h"
#include "designer_presenter.h"
#include "hotwire_dialog.h"
#include "quellar/dxf/dxf_export.h"
#include "quellar/files/avl_export.h"
#include "quellar/files/xflr5_export.h"

namespace quellar::designer {
namespace {

// When the design is valid, the file the user names for it in a save dialog
// (which asks before replacing one): the design's name and `extension` by
// default, and when typed without an extension. Empty otherwise.
QString AskSavePath(const WorkbenchHost& host, const QString& title, const QString& filter,
                    const QString& extension) {
  if (!Exportable(host, title)) return {};
  const QString suggestion = SuggestedPath(host, QString(), QLatin1Char('.') + extension);
  QFileDialog dialog(host.window, title, QFileInfo(suggestion).absolutePath(), filter);
  dialog.setObjectName(QStringLiteral("exportFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(extension);
  dialog.selectFile(suggestion);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

// The geometry, then with a flight weight the mass file beside it, as
// `quellar-cg --export-avl` writes them: when the mass file cannot be
// written its name is in the box, and the geometry stays written.
void ExportAvl(const WorkbenchHost& host) {
  const QString title = QStringLiteral("Exportar para AVL");
  const QString path =
      AskSavePath(host, title, QStringLiteral("Geometria do AVL (*.avl)"), QStringLiteral("avl"));
  if (path.isEmpty()) return;
  const DesignDocument& document = host.presenter->document();
  const DesignAnalysis& analysis = *document.last_valid_analysis();
  const std::string text = FormatAvlGeometry(document.design(), analysis);
  const auto mass = FormatAvlMass(document.design(), analysis);
  const QString geometry_error = WriteFileAtomically(path, QByteArray::fromStdString(text));
  if (!mass || !geometry_error.isEmpty()) {
    Written(host, title, path, geometry_error, QStringLiteral("Geometria do AVL gravada em %1"));
    return;
  }
  const QString mass_path = QString::fromStdString(AvlMassPath(path.toStdString()));
  const QString mass_error = WriteFileAtomically(mass_path, QByteArray::fromStdString(*mass));
  if (!mass_error.isEmpty()) {
    Written(host, title, mass_path, mass_error, QString());
    return;
  }
  Written(host, title, path, QString(),
          QStringLiteral("Geometria do AVL gravada em %1, com a massa (.mass) ao lado"));
}

// The drawing as `quellar-cg --export-dxf` writes it; when the drawing
// cannot be made, the reason in the same box as a failed write.
void ExportDxf(const WorkbenchHost& host) {
  const QString title = QStringLiteral("Exportar DXF");
  const QString path =
      AskSavePath(host, title, QStringLiteral("Desenho DXF (*.dxf)"), QStringLiteral("dxf"));
  if (path.isEmpty()) return;
  const DesignDocument& document = host.presenter->document();
  const auto drawing = FormatDesignDxf(document.design(), *document.last_valid_analysis());
  const QString done = QStringLiteral("Desenho DXF gravado em %1");
  if (const auto* error = std::get_if<FileError>(&drawing)) {
    Written(host, title, path, QString::fromStdString(error->message), done);
    return;
  }
  Written(host, title, path,
          WriteFileAtomically(path, QByteArray::fromStdString(std::get<std::string>(drawing))),
          done);
}

// The plane file after its airfoils' files beside it, so that it never
// names a file that is not there.
void ExportXflr5(const WorkbenchHost& host) {
  const QString title = QStringLiteral("Exportar para XFLR5");
  const QString path =
      AskSavePath(host, title, QStringLiteral("Avião do XFLR5 (*.xml)"), QStringLiteral("xml"));
  if (path.isEmpty()) return;
  const DesignDocument& document = host.presenter->document();
  const QDir folder = QFileInfo(path).dir();
  for (const AirfoilFile& file : Xflr5AirfoilFiles(document.design())) {
    const QString dat = folder.filePath(QString::fromStdString(file.file_name));
    const QString error = WriteFileAtomically(dat, QByteArray::fromStdString(file.text));
    if (!error.isEmpty()) {
      Written(host, title, dat, error, QString());
      return;
    }
  }
  const std::string plane = FormatXflr5Plane(document.design(), *document.last_valid_analysis());
  Written(host, title, path, WriteFileAtomically(path, QByteArray::fromStdString(plane)),
          QStringLiteral("Avião do XFLR5 gravado em %1, com os perfis ao lado"));
}

void ExportHotwire(const WorkbenchHost& host) {
  const QString title = QStringLiteral("Exportar corte a fio quente");
  if (!Exportable(host, title)) return;
  const Design& design = host.presenter->document().design();
  HotwireDialog dialog(design,
                       SuggestedPath(host, QStringLiteral("-corte"), QStringLiteral(".gcode")),
                       RememberedHotwireChoice(), host.presenter->number_format(), host.window);
  if (dialog.exec() != QDialog::Accepted) return;
  RememberHotwireChoice(dialog.choice());
  QString path = dialog.path();
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".gcode");
  Written(host, title, path, WriteFileAtomically(path, QByteArray::fromStdString(dialog.program())),
          QStringLiteral("Programa de corte gravado em %1"));
}

}  // namespace

void InstallOtherProgramExports(const WorkbenchHost& host) {
  QAction* avl = AddExportAction(
      host, "actionExportAvl", QStringLiteral("Exportar para AV&L…"),
      QStringLiteral("Grava a geometria da asa para o programa de malha de vórtices AVL."));
  QAction* xflr5 = AddExportAction(
      host, "actionExportXflr5", QStringLiteral("Exportar para &XFLR5…"),
      QStringLiteral("Grava a asa como avião do XFLR5, com os arquivos .dat dos perfis ao lado."));
  QAction* dxf = AddExportAction(
      host, "actionExportDxf", QStringLiteral("Exportar &DXF…"),
      QStringLiteral("Grava a asa em tamanho real, em milímetros, com as nervuras, para CAD."));
  QAction* hotwire = AddExportAction(
      host, "actionExportHotwire", QStringLiteral("Exportar corte a fio &quente (G-code)…"),
      QStringLiteral(
          "Grava o programa que corta os painéis em isopor numa máquina de fio quente."));
  QObject::connect(avl, &QAction::triggered, host.window, [host] { ExportAvl(host); });
  QObject::connect(xflr5, &QAction::triggered, host.window, [host] { ExportXflr5(host); });
  QObject::connect(dxf, &QAction::triggered, host.window, [host] { ExportDxf(host); });
  QObject::connect(hotwire, &QAction::triggered, host.window, [host] { ExportHotwire(host); });

  EnableWhileValid(host, {avl, xflr5, dxf, hotwire});
}

}  // namespace quellar::designer
