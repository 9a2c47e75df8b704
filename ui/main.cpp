// Quellar, the desktop program: start-up, event loop and end.
#include <exception>
#include <string>

#include <QGuiApplication>

#include "app_icon.h"
#include "princ.h"
#include "sobre.h"
#include "toolkit/application.h"
#include "toolkit/startup.h"
#include "toolkit/title_rule.h"

int main(int argc, char** argv) {
  // Exits with code 1 and one line on standard error without a display.
  quellar::ui::TApplication application(argc, argv);
  try {
    // Window and taskbar icon; the desktop entry that matches this program.
    QGuiApplication::setWindowIcon(quellar::ui::AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quellar.quellar"));
    application.CreateForm(quellar::Form1);
    application.CreateForm(quellar::Form2);
  } catch (...) {
    std::string module = quellar::ui::RunningExecutablePath(argv[0]);
    module = module.substr(module.rfind('/') + 1);
    return quellar::ui::ReportStartupFailure(std::current_exception(), module);
  }
  return application.Run();
}
