// What the designer offers for the workbench: "Exportar gabarito…",
// "Imprimir gabarito…" and "Exportar imagem…" in the File menu, and the
// "Balanceamento" tab beside the inputs.
#pragma once

#include <QPageSize>
#include <QString>

class QPrinter;

namespace quellar::designer {

class DesignerWindow;

// Adds the actions (before the window's export section) and the tab, and
// keeps them in step with the window's design. Call once per window.
void InstallWorkbench(DesignerWindow& window);

// Prints the template of the window's design on `printer` (paper and margins
// as the printer has them; only the printer's page range when it has one);
// an empty text or why it failed. The print action's own work, after the
// print dialog.
QString PrintTemplate(DesignerWindow& window, QPrinter& printer);

}  // namespace quellar::designer
