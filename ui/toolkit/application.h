// TApplication: the application object. It opens the display, holds the
// title, owns the windows, runs the event loop with every handler inside its
// guard, shows errors that escape a handler, shows windows modally and ends
// the program on request.
#pragma once

#include <QPointer>
#include <QString>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quellar/number_format.h"

class QApplication;
class QWidget;

namespace quellar::ui {

class TForm;

class TApplication {
 public:
  // Modal results.
  static constexpr int kModalNone = 0;
  static constexpr int kModalCancel = 2;

  // Opens the display and makes the Qt application object; the title comes
  // from the running executable's file name by the title rule. When no
  // display can be opened, writes one line to standard error and ends the
  // process with exit code 1. Reads the number format from the environment
  // before the display opens. Sets the global `Application`.
  TApplication(int& argc, char** argv);
  // Destroys the owned windows, the last created first.
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const QString& Title() const { return title_; }
  QApplication& Qt() const { return *qt_; }
  // How numbers are written: the decimal separator of the locale that
  // LC_ALL, LC_NUMERIC or LANG names, read at start-up and again whenever Qt
  // announces a locale change (results already shown stay as they are).
  NumberFormat Format() const { return number_format_; }

  // Creates a window of type T (constructed from its parent widget), owned
  // by the application. The first window created is the main window; later
  // ones are its transient children. `reference` is null until construction
  // has succeeded and stays null if it fails; the error goes on.
  template <class T>
  void CreateForm(T*& reference) {
    reference = nullptr;
    auto form = std::make_unique<T>(static_cast<QWidget*>(MainFormWidget()));
    reference = form.get();
    Adopt(std::move(form));
  }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Shows the main window (its focus on the first control of its tab
  // order), then runs the event loop until a terminate request is taken.
  // Afterwards the other windows are hidden. Returns the exit code, 0.
  int Run();
  // Queues the quit request and returns at once. When the loop takes it,
  // every modal show and error box in progress ends and then the loop.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Shows `form` modal to the whole program and runs nested event-loop turns
  // until it is closed or the program is terminated; then hides it and makes
  // the window that was active before active again, the focus back where it
  // was. Returns the modal result: kModalCancel when closed or terminated.
  int ModalShow(TForm& form);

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
  QWidget* MainFormWidget() const;
  void Adopt(std::unique_ptr<TForm> form);

  NumberFormat number_format_;
  std::unique_ptr<QApplication> qt_;
  QString title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  bool terminated_ = false;
};

// The one application object, from its construction to its destruction.
extern TApplication* Application;

}  // namespace quellar::ui
