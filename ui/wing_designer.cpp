#include "wing_designer.h"

#include <cstdint>
#include <memory>
#include <variant>

#include "designer_window.h"
#include "quellar/calculator/wing_cg.h"
#include "quellar/numbers/extended.h"
#include "quellar/numbers/parse_int32.h"
#include "starting_designs.h"
#include "toolkit/application.h"

namespace quellar {

std::optional<CalculatorStart> DesignFromCalculatorTexts(const QString& root, const QString& tip,
                                                         const QString& sweep) {
  std::int32_t values[3] = {};
  const QString* texts[3] = {&root, &tip, &sweep};
  for (int i = 0; i < 3; ++i) {
    if (!TryParseInt32Text(texts[i]->toStdString(), &values[i])) return std::nullopt;
  }
  // The calculator's own CGs for these numbers, as its window shows them.
  const auto computed = TryComputeWingCGValues(CgInputs{values[0], values[1], values[2]});
  const auto* cgs = std::get_if<CgOutputs>(&computed);
  if (cgs == nullptr) return std::nullopt;
  Design design = designer::DesignFromCalculator(values[0], values[1], values[2]);
  if (ValidatePlanform(design.planform)) return std::nullopt;
  return CalculatorStart{design, CalculatorCgs{cgs->normal, RoundToDouble(cgs->forward)}};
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
