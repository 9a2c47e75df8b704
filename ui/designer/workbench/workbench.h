// What the designer offers for the workbench: "Exportar gabarito…",
// "Imprimir gabarito…" and "Exportar imagem…" in the File menu, and the
// "Balanceamento" tab beside the inputs.
#pragma once

#include <QString>

#include "export_host.h"

class QPrinter;

namespace quellar::designer {

// Adds the actions (with those of InstallOtherProgramExports) and the tab,
// and keeps them in step with the design. Call once per window.
void InstallWorkbench(const WorkbenchHost& host);

// Prints the template of the presenter's design on `printer` (paper and
// margins as the printer has them; only the printer's page range when it
// has one; the ribs as last accepted in "Exportar gabarito"); an empty text
// or why it failed. The print action's own work, after the print dialog.
QString PrintTemplate(const DesignerPresenter& presenter, QPrinter& printer);

}  // namespace quellar::designer
