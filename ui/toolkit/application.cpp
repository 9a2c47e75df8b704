#include "toolkit/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "quellar/numbers/errors.h"
#include "quellar/numbers/number_format.h"
#include "toolkit/shell_errors.h"
#include "toolkit/startup.h"
#include "toolkit/title_rule.h"
#include "toolkit/window.h"

namespace quellar::ui {
namespace {

// The Qt application object with the program's last line of defence: an
// error that a handler let through is handled here rather than left to
// unwind further. On a locale change it has its owner read the number
// format again.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  // The application object whose guard handles the errors; until it is
  // set, an error goes on unwinding.
  void SetOwner(Application* owner) { owner_ = owner; }

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      if (owner_ != nullptr) owner_->HandleException(std::current_exception());
      return false;
    }
  }

 protected:
  bool event(QEvent* event) override {
    // Later results use the new separator; those already shown stay.
    if (event->type() == QEvent::LocaleChange && owner_ != nullptr) owner_->RefreshFormat();
    return QApplication::event(event);
  }

 private:
  Application* owner_ = nullptr;
};

// While the display opens, Qt's messages are held back so that a failure
// gives one clear line instead of several; on success they go out as usual.
// Qt's message handler is a plain function, so these two are the only way
// to reach it; they are set only while the display opens.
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

std::unique_ptr<GuardedApplication> OpenDisplay(int& argc, char** argv, std::string program) {
  if (!DisplayNamed()) {
    std::fputs(NoDisplayLine(program).c_str(), stderr);
    std::exit(1);
  }
  QStringList held;
  held_messages = &held;
  program_name = &program;
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
  auto app = std::make_unique<GuardedApplication>(argc, argv);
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

Application::Application(int& argc, char** argv) : number_format_(NumberFormatFromEnvironment()) {
  const std::string executable = RunningExecutablePath(argc > 0 ? argv[0] : nullptr);
  title_ = TitleFromExecutablePath(executable);
  auto qt = OpenDisplay(argc, argv, FileName(executable));
  qt->SetOwner(this);
  qt_ = std::move(qt);
  QCoreApplication::setApplicationName(title_);
  // The main window's close ends the program through the terminate request,
  // never through the last window going away.
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  while (!windows_.empty()) windows_.pop_back();
  main_window_.reset();
  // Windows given up by DestroyWindowLater that the loop has not deleted yet.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  static_cast<GuardedApplication*>(qt_.get())->SetOwner(nullptr);
}

void Application::RequireNoMainWindow() const {
  if (main_window_ != nullptr) throw std::logic_error("the main window exists already");
}

void Application::AdoptMainWindow(std::unique_ptr<Window> window) {
  window->SetClosingEndsProgram([this] { RequestEnd(); });
  main_window_ = std::move(window);
}

void Application::Adopt(std::unique_ptr<QWidget> window) {
  if (window->parentWidget() != nullptr) {
    throw std::logic_error("a window the application owns has no parent widget");
  }
  windows_.push_back(std::move(window));
}

void Application::RefreshFormat() {
  const NumberFormat format = NumberFormatFromEnvironment();
  if (format.decimal_separator == number_format_.decimal_separator) return;
  number_format_ = format;
  std::erase_if(format_followers_, [](const auto& follower) { return follower.first.isNull(); });
  for (const auto& follower : format_followers_) follower.second(number_format_);
}

void Application::FollowFormat(QObject* context, std::function<void(NumberFormat)> follower) {
  format_followers_.emplace_back(context, std::move(follower));
}

void Application::DestroyWindowLater(QWidget& window) {
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (it->get() != &window) continue;
    // Qt's deferred delete owns it from here on; the loop deletes it.
    it->release()->deleteLater();
    windows_.erase(it);
    return;
  }
}

int Application::Run() {
  terminated_ = false;
  if (Window* main = MainWindow()) {
    main->show();
    main->raise();
    main->activateWindow();
  }
  const int code = QApplication::exec();
  for (const auto& window : windows_) window->hide();
  if (main_window_ != nullptr) {
    for (QWidget* dialog : main_window_->findChildren<QWidget*>()) {
      if (dialog->isWindow()) dialog->hide();
    }
  }
  return code;
}

bool Application::RequestEnd() {
  // Closing may destroy a window (DestroyWindowLater): go by guarded pointers.
  std::vector<QPointer<QWidget>> open;
  for (const auto& window : windows_) {
    if (window->isVisible()) open.emplace_back(window.get());
  }
  for (const QPointer<QWidget>& window : open) {
    if (window != nullptr && window->isVisible() && !window->close()) return false;
  }
  Terminate();
  return true;
}

void Application::Terminate() {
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

Application::ActiveState Application::RememberActive() {
  ActiveState state;
  state.window = QApplication::activeWindow();
  if (state.window != nullptr) state.focus = state.window->focusWidget();
  return state;
}

void Application::RestoreActive(const ActiveState& state) {
  if (state.window == nullptr || !state.window->isVisible()) return;
  state.window->activateWindow();
  if (state.focus != nullptr && state.focus->isVisible() && state.focus->isEnabled()) {
    state.focus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

namespace {

// A command on a menu bar that opens a modal window stays highlighted while
// the window is up: the bar clears it only once the command returns. Sends
// the bar the leave it would get if the pointer moved away, which clears the
// highlight of a command (an entry without a drop-down) at once.
void ClearMenuBarHighlight(QWidget* window) {
  if (window == nullptr) return;
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    const QAction* active = bar->activeAction();
    if (active == nullptr || active->menu() != nullptr) continue;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
  }
}

}  // namespace

int Application::ModalShow(Window& window) {
  const ActiveState before = RememberActive();
  int result = kModalCancel;
  if (!terminated_) {
    ClearMenuBarHighlight(before.window);
    QEventLoop loop;
    window.SetModalResult(kModalNone);
    window.modal_loop_ = &loop;
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
    loop.exec(QEventLoop::DialogExec);
    window.modal_loop_ = nullptr;
    result =
        terminated_ || window.ModalResult() == kModalNone ? kModalCancel : window.ModalResult();
    window.hide();
    window.setWindowModality(Qt::NonModal);
  }
  RestoreActive(before);
  return result;
}

void Application::HandleException(const std::exception_ptr& error) noexcept {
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

void Application::HandleExceptionLater(std::exception_ptr error) {
  QTimer::singleShot(0, qt_.get(), [this, error] { HandleException(error); });
}

void Application::ShowError(const std::string& message) {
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
