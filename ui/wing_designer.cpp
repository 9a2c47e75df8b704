#include "wing_designer.h"

#include <cstdint>
#include <memory>
#include <variant>

#include "designer_window.h"
#include "quellar/calculator/wing_cg.h"
#include "quellar/numbers/extended.h"
#include "starting_designs.h"
#include "toolkit/application.h"

namespace quellar {

std::optional<CalculatorStart> DesignFromCalculatorTexts(const QString& root, const QString& tip,
                                                         const QString& sweep) {
  // Read as the calculator reads them (the core's DesignFromCalculatorTexts).
  const std::optional<Design> design = quellar::DesignFromCalculatorTexts(
      root.toStdString(), tip.toStdString(), sweep.toStdString());
  if (!design) return std::nullopt;
  const Planform& planform = design->planform;
  const CgInputs inputs{static_cast<std::int32_t>(planform.root_chord),
                        static_cast<std::int32_t>(planform.panels[0].tip_chord),
                        static_cast<std::int32_t>(planform.panels[0].sweep)};
  // The calculator's own CGs for these numbers, as its window shows them.
  const auto computed = TryComputeWingCGValues(inputs);
  const auto* cgs = std::get_if<CgOutputs>(&computed);
  if (cgs == nullptr) return std::nullopt;
  return CalculatorStart{*design, CalculatorCgs{cgs->normal, RoundToDouble(cgs->forward)}};
}

designer::DesignerWindow& ShowWingDesigner(ui::Application& application,
                                           const std::optional<CalculatorStart>& start) {
  auto* window = application.FindWindow<designer::DesignerWindow>();
  const bool made = window == nullptr;
  if (made) {
    window = &application.AddWindow(std::make_unique<designer::DesignerWindow>(
        start ? start->design : designer::SampleDesign(), application.Format()));
    if (start) window->presenter().SetCalculatorCgs(start->cgs);
    // The designer writes numbers as the calculator does, also after a
    // change of the locale.
    application.FollowFormat(
        window, [window](NumberFormat format) { window->presenter().SetNumberFormat(format); });
    QObject::connect(window, &designer::DesignerWindow::closed, window,
                     [&application, window] { application.DestroyWindowLater(*window); });
  }
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
  if (made && start) window->EditFirstSpan();
  return *window;
}

void OpenInWingDesigner(ui::Application& application, const QString& path) {
  ShowWingDesigner(application, std::nullopt).OpenFile(path);
}

}  // namespace quellar
