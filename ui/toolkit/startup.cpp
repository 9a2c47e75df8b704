#include "toolkit/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "quellar/numbers/errors.h"

namespace quellar::ui {
namespace {

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool DisplayNamed() {
  return EnvironmentSet("QT_QPA_PLATFORM") || EnvironmentSet("DISPLAY") ||
         EnvironmentSet("WAYLAND_DISPLAY");
}

std::string NoDisplayLine(std::string_view program) {
  std::string line(program);
  line += ": cannot open a display";
  if (EnvironmentSet("DISPLAY")) {
    line += " (DISPLAY=";
    line += std::getenv("DISPLAY");
    line += ")";
  } else if (!EnvironmentSet("WAYLAND_DISPLAY")) {
    line += " (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  }
  line += "\n";
  return line;
}

std::string StartupFailureText(std::string_view kind, std::string_view module,
                               std::string_view message) {
  std::string text = "Exception ";
  text += kind;
  text += " in module ";
  text += module;
  text += " at 00000000.\n";
  text += message;
  if (!message.empty() && message.back() != '.') text += '.';
  text += '\n';
  return text;
}

ErrorDescription DescribeError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return {e.ClassName(), e.Message()};
  } catch (const std::bad_alloc&) {
    return {"EOutOfMemory", "Out of memory"};
  } catch (const std::exception& e) {
    return {"Exception", e.what()};
  } catch (...) {
    return {"Exception", "Unknown error"};
  }
}

int ReportStartupFailure(const std::exception_ptr& error, std::string_view module) {
  const ErrorDescription what = DescribeError(error);
  const std::string text = StartupFailureText(what.kind, module, what.message);
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  if (QApplication::instance() != nullptr) {
    try {
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                      QString::fromUtf8(text).trimmed(), QMessageBox::Ok);
      box.setTextFormat(Qt::PlainText);
      box.setWindowModality(Qt::ApplicationModal);
      box.exec();
    } catch (...) {
      // The text is on standard error already.
    }
  }
  return 1;
}

}  // namespace quellar::ui
