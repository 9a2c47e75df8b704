#include "toolkit/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "quellar/errors.h"
#include "quellar/number_format.h"
#include "toolkit/form.h"
#include "toolkit/shell_errors.h"
#include "toolkit/startup.h"
#include "toolkit/title_rule.h"

namespace quellar::ui {

TApplication* Application = nullptr;

namespace {

// The Qt application object with the program's last line of defence: an
// error that a handler let through is handled here rather than left to
// unwind further. It also watches for locale changes and keeps *format in
// step with them.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv, NumberFormat* format)
      : QApplication(argc, argv), format_(format) {}

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      if (Application != nullptr) Application->HandleException(std::current_exception());
      return false;
    }
  }

 protected:
  bool event(QEvent* event) override {
    // Later results use the new separator; those already shown stay.
    if (event->type() == QEvent::LocaleChange) *format_ = NumberFormatFromEnvironment();
    return QApplication::event(event);
  }

 private:
  NumberFormat* format_;
};

// While the display opens, Qt's messages are held back so that a failure
// gives one clear line instead of several; on success they go out as usual.
QStringList* held_messages = nullptr;
std::string* program_name = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    const std::string line = NoDisplayLine(program_name != nullptr ? *program_name : "quellar");
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (held_messages != nullptr) held_messages->append(text);
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, std::string program,
                                          NumberFormat* format) {
  if (!DisplayNamed()) {
    std::fputs(NoDisplayLine(program).c_str(), stderr);
    std::exit(1);
  }
  QStringList held;
  held_messages = &held;
  program_name = &program;
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
  auto app = std::make_unique<GuardedApplication>(argc, argv, format);
  qInstallMessageHandler(previous);
  held_messages = nullptr;
  program_name = nullptr;
  for (const QString& text : held) qWarning("%s", qUtf8Printable(text));
  return app;
}

std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : number_format_(NumberFormatFromEnvironment()) {
  const std::string executable = RunningExecutablePath(argc > 0 ? argv[0] : nullptr);
  title_ = TitleFromExecutablePath(executable);
  qt_ = OpenDisplay(argc, argv, FileName(executable), &number_format_);
  QCoreApplication::setApplicationName(title_);
  // The main window's close ends the program through the terminate request,
  // never through the last window going away.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  Application = this;
}

TApplication::~TApplication() {
  while (!forms_.empty()) forms_.pop_back();
  if (Application == this) Application = nullptr;
}

QWidget* TApplication::MainFormWidget() const { return MainForm(); }

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

int TApplication::Run() {
  terminated_ = false;
  if (TForm* main = MainForm()) {
    main->show();
    main->raise();
    main->activateWindow();
  }
  const int code = QApplication::exec();
  for (std::size_t i = 1; i < forms_.size(); ++i) forms_[i]->hide();
  return code;
}

void TApplication::Terminate() {
  QMetaObject::invokeMethod(
      qt_.get(),
      [this] {
        terminated_ = true;
        // Leaves every running loop: modal shows and error boxes first,
        // then the main loop.
        QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
}

TApplication::ActiveState TApplication::RememberActive() {
  ActiveState state;
  state.window = QApplication::activeWindow();
  if (state.window != nullptr) state.focus = state.window->focusWidget();
  return state;
}

void TApplication::RestoreActive(const ActiveState& state) {
  if (state.window == nullptr || !state.window->isVisible()) return;
  state.window->activateWindow();
  if (state.focus != nullptr && state.focus->isVisible() && state.focus->isEnabled()) {
    state.focus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

int TApplication::ModalShow(TForm& form) {
  const ActiveState before = RememberActive();
  int result = kModalCancel;
  if (!terminated_) {
    QEventLoop loop;
    form.SetModalResult(kModalNone);
    form.modal_loop_ = &loop;
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.raise();
    form.activateWindow();
    loop.exec(QEventLoop::DialogExec);
    form.modal_loop_ = nullptr;
    result = terminated_ || form.ModalResult() == kModalNone ? kModalCancel : form.ModalResult();
    form.hide();
    form.setWindowModality(Qt::NonModal);
  }
  RestoreActive(before);
  return result;
}

void TApplication::HandleException(const std::exception_ptr& error) noexcept {
  try {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    try {
      std::rethrow_exception(error);
    } catch (const EAbort&) {
      return;
    } catch (...) {
    }
    ShowError(DescribeError(error).message);
  } catch (...) {
    // Presenting failed (no memory for the box): the message goes to
    // standard error instead, and the program carries on.
    std::fputs("quellar: an error could not be shown\n", stderr);
  }
}

void TApplication::HandleExceptionLater(std::exception_ptr error) {
  QTimer::singleShot(0, qt_.get(), [this, error] { HandleException(error); });
}

void TApplication::ShowError(const std::string& message) {
  const ActiveState before = RememberActive();
  {
    QMessageBox box(QMessageBox::Critical, title_, QString::fromUtf8(WithFinalPeriod(message)),
                    QMessageBox::Ok, before.window);
    // The message may quote what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  }
  RestoreActive(before);
}

}  // namespace quellar::ui
