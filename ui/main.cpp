// Quellar, the desktop program: start-up, event loop and end.
#include <exception>
#include <optional>
#include <string>

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>

#include "app_icon.h"
#include "command_line.h"
#include "main_window.h"
#include "qt_translations.h"
#include "template_command.h"
#include "toolkit/application.h"
#include "toolkit/startup.h"
#include "toolkit/title_rule.h"
#include "wing_designer.h"

int main(int argc, char** argv) {
  // The template export for scripts: no window, no display needed.
  if (quellar::designer::IsTemplateCommand(argc, argv)) {
    return quellar::designer::RunTemplateCommand(argc, argv);
  }
  // --help, --version and unknown options: no window either.
  if (const std::optional<int> code = quellar::RunInformationOption(argc, argv)) return *code;
  // Exits with code 1 and one line on standard error without a display.
  quellar::ui::Application application(argc, argv);
  try {
    // Qt's dialogs and buttons in the user's language.
    quellar::InstallQtTranslations(application.Qt());
    // Window and taskbar icon; the desktop entry that matches this program.
    QGuiApplication::setWindowIcon(quellar::ui::AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quellar.quellar"));
    // The calculator, with its about window; other windows are added to the
    // application when they are first opened.
    application.CreateMainWindow<quellar::MainWindow>();
    // `quellar FILE`: the design opens in the designer, in front of the
    // calculator, once the loop runs and the calculator is shown.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
      QTimer::singleShot(0, &application.Qt(), [&application, path = arguments[1]] {
        quellar::OpenInWingDesigner(application, path);
      });
    }
  } catch (...) {
    std::string module = quellar::ui::RunningExecutablePath(argv[0]);
    module = module.substr(module.rfind('/') + 1);
    return quellar::ui::ReportStartupFailure(std::current_exception(), module);
  }
  return application.Run();
}
