// Application: the application object. It opens the display, holds the
// title, owns the program's top-level windows, runs the event loop with every
// handler inside its guard, shows errors that escape a handler, shows windows
// modally and ends the program on request.
//
// Ownership: the application owns the main window and every other top-level
// window it is given (AddWindow), each once, as a window without a Qt parent.
// A dialog of a window (the about window of the main window) is owned by that
// window as its Qt child instead, never by the application. Nothing in the
// toolkit reaches the application through a global: windows and controls are
// handed the application (or the one service they need) when they are made.
#pragma once

#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quellar/numbers/number_format.h"

class QApplication;
class QWidget;

namespace quellar::ui {

class Window;

class Application {
 public:
  // Opens the display and makes the Qt application object; the title, the
  // error boxes' caption, comes from the running executable's file name by
  // the title rule and is also Qt's application name. When no
  // display can be opened, writes one line to standard error and ends the
  // process with exit code 1. Reads the number format from the environment
  // before the display opens. At most one at a time (Qt allows one).
  Application(int& argc, char** argv);
  // Destroys the owned windows, the last added first, then the Qt
  // application object.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  QApplication& Qt() const { return *qt_; }
  // How numbers are written: the decimal separator of the locale that
  // LC_ALL, LC_NUMERIC or LANG names, read at start-up and again whenever Qt
  // announces a locale change (results already shown stay as they are).
  NumberFormat Format() const { return number_format_; }
  // Reads the number format from the environment again; when it changed,
  // tells every follower.
  void RefreshFormat();
  // Calls `follower` with the new format after every change of it, for as
  // long as `context` lives: how the program's other windows (the designer)
  // write numbers as the calculator does.
  void FollowFormat(QObject* context, std::function<void(NumberFormat)> follower);

  // Creates the main window, a T constructed from (*this, args...), owned by
  // the application; closing it ends the program (see Window). Only once:
  // std::logic_error the second time.
  // Returns it; if construction fails, nothing is kept and the error goes on.
  template <class T, class... Args>
  T& CreateMainWindow(Args&&... args) {
    RequireNoMainWindow();
    auto window = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& made = *window;
    AdoptMainWindow(std::move(window));
    return made;
  }
  Window* MainWindow() const { return main_window_.get(); }

  // Takes `window` (a top-level window without a parent, such as a
  // QMainWindow) into the application's ownership. It stays independent of
  // the main window: it has its own taskbar entry and is neither minimised,
  // hidden nor destroyed with it. It lives until DestroyWindowLater or the
  // application's end. Returns it.
  template <class T>
  T& AddWindow(std::unique_ptr<T> window) {
    T& added = *window;
    Adopt(std::unique_ptr<QWidget>(std::move(window)));
    return added;
  }
  // The first window of type T that AddWindow took and that is not being
  // destroyed, or null: for windows of which the program has one.
  template <class T>
  T* FindWindow() const {
    for (const auto& window : windows_) {
      if (auto* found = dynamic_cast<T*>(window.get())) return found;
    }
    return nullptr;
  }
  // Destroys a window that AddWindow took, on the event loop's next turn
  // (so that its own handlers may ask for it); at once it is no longer
  // found by FindWindow. Does nothing for any other widget.
  void DestroyWindowLater(QWidget& window);

  // Shows the main window (its focus on the first control of its tab
  // order), then runs the event loop until a terminate request is taken.
  // Afterwards every top-level window the application owns is hidden.
  // Returns the exit code, 0.
  int Run();
  // Closes every other window the application owns (each may ask about
  // unsaved work and refuse), then Terminate(); false, and nothing ends, when
  // one refused.
  bool RequestEnd();
  // Queues the quit request and returns at once. When the loop takes it,
  // every modal show and error box in progress ends and then the loop.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Shows `window` modal to the whole program and runs nested event-loop
  // turns until it is closed or the program is terminated; then hides it and
  // makes the window that was active before active again, the focus back
  // where it was. Returns the modal result (window.h): kModalCancel when closed or
  // terminated.
  int ModalShow(Window& window);

  // Runs `handler`; an error that escapes it is handled (HandleException)
  // and goes no further.
  template <class F>
  void Guard(F&& handler) noexcept {
    try {
      std::forward<F>(handler)();
    } catch (...) {
      HandleException(std::current_exception());
    }
  }

  // Ends any mouse capture or open pop-up; then shows nothing for EAbort and
  // presents every other error (ShowError). Never throws.
  void HandleException(const std::exception_ptr& error) noexcept;
  // The same, from the event loop's next turn: for places such as a paint
  // where no box may open.
  void HandleExceptionLater(std::exception_ptr error);
  // The error box: the message with the period rule, the title as caption,
  // the error icon and one OK button, modal to the whole program and over
  // the active window. Returns when dismissed; the window that was active is
  // active again afterwards, with the focus on the control that had it.
  void ShowError(const std::string& message);

 private:
  struct ActiveState {
    QPointer<QWidget> window;
    QPointer<QWidget> focus;
  };
  static ActiveState RememberActive();
  static void RestoreActive(const ActiveState& state);
  void RequireNoMainWindow() const;                      // std::logic_error when there is one
  void AdoptMainWindow(std::unique_ptr<Window> window);  // after RequireNoMainWindow
  void Adopt(std::unique_ptr<QWidget> window);

  NumberFormat number_format_;
  std::vector<std::pair<QPointer<QObject>, std::function<void(NumberFormat)>>> format_followers_;
  // Declared first, destroyed last: every window goes before it.
  std::unique_ptr<QApplication> qt_;
  QString title_;
  std::unique_ptr<Window> main_window_;
  std::vector<std::unique_ptr<QWidget>> windows_;  // in the order added
  bool terminated_ = false;
};

}  // namespace quellar::ui
