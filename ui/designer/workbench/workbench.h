// What the designer offers for the workbench: "Exportar gabarito…",
// "Imprimir gabarito…" and "Exportar imagem…" in the File menu, and the
// "Balanceamento" tab beside the inputs.
#pragma once

#include <QList>
#include <QPageSize>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QPrinter;
class QTabWidget;

namespace quellar::designer {

class DesignerPresenter;

// Where the workbench goes in a designer window.
struct WorkbenchHost {
  QMainWindow* window;           // parent of its dialogs, its status bar
  DesignerPresenter* presenter;  // the design, its number format
  QMenu* file_menu;              // the actions go in here,
  QAction* export_section;       // before this one
  QTabWidget* side_tabs;         // the balancing aid's tab
};

// Adds the actions (with those of InstallLatticeExports) and the tab, and
// keeps them in step with the design.
// Call once per window.
void InstallWorkbench(const WorkbenchHost& host);

// Prints the template of the presenter's design on `printer` (paper and
// margins as the printer has them; only the printer's page range when it
// has one; the ribs as last accepted in "Exportar gabarito"); an empty text
// or why it failed. The print action's own work, after the print dialog.
QString PrintTemplate(const DesignerPresenter& presenter, QPrinter& printer);

// Shared by the workbench's exports.
// A file name beside the design's file (or in the last export folder) made
// of the design's file or own name, `suffix` and `extension`.
QString SuggestedPath(const WorkbenchHost& host, const QString& suffix, const QString& extension);
// Whether the design is valid and analysed; otherwise says why nothing can
// be exported (a box titled `title`) and returns false.
bool Exportable(const WorkbenchHost& host, const QString& title);
// After a write: why it failed in a box, or where it went in the status bar
// (`done` with %1 the path; its folder remembered). True when written.
bool Written(const WorkbenchHost& host, const QString& title, const QString& path,
             const QString& error, const QString& done);
// A new action `name` in the host's File menu, before its export section.
QAction* AddExportAction(const WorkbenchHost& host, const char* name, const QString& text,
                         const QString& tip);
// Keeps `actions` enabled while the host's design is valid and analysed.
void EnableWhileValid(const WorkbenchHost& host, const QList<QAction*>& actions);

}  // namespace quellar::designer
