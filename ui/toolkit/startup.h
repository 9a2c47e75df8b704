// What happens before the event loop runs: checking for a display and
// reporting an error that stops the program from starting.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quellar::ui {

// True when a display can be asked for: the environment names a platform
// (QT_QPA_PLATFORM) or an X11 or Wayland display (DISPLAY, WAYLAND_DISPLAY).
// Whether the display then opens is found out by opening it.
bool DisplayNamed();

// The one line written to standard error when no display can be opened,
// ending in a line break.
std::string NoDisplayLine(std::string_view program);

// The text of the start-up failure: "Exception <kind> in module <module> at
// 00000000.", a line break, the message followed by "." unless it is empty
// or already ends in ".", and a final line break. No code address is known
// here, hence the zeros.
std::string StartupFailureText(std::string_view kind, std::string_view module,
                               std::string_view message);

// The kind's name and the message of the error in `error`: the class name for
// our own kinds, "EOutOfMemory" for an exhausted heap, "Exception" otherwise.
struct ErrorDescription {
  std::string kind;
  std::string message;
};
ErrorDescription DescribeError(const std::exception_ptr& error);

// Writes the start-up failure text for `error` to standard error and, when
// the application object exists, shows it in a task-modal "Application
// Error" box with the error icon and one OK button. Returns the exit code, 1.
int ReportStartupFailure(const std::exception_ptr& error, std::string_view module);

}  // namespace quellar::ui
