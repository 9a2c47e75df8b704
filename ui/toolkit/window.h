// Window: a top-level window with a fixed client area below an optional main
// menu, built from a table (window_definition.h). Closing the application's
// main window ends the program; closing a window in a modal show ends that
// show; closing any other window hides it. No window is ever destroyed by
// closing. A dialog window is made as the Qt child of the window it belongs
// to, which owns it; any other window has no parent.
#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

class QAbstractNativeEventFilter;
class QEventLoop;
class QMenuBar;
class QTimer;

namespace quellar::ui {

// A font as a window definition gives it; a null family means "the
// parent's font". Families stand for a look, and close faces replace
// missing ones (see MakeFont).
struct FontSpec {
  const char* family = nullptr;
  int pixel_size = 0;  // character height in pixels at 96 dpi
  bool bold = false;
};

// Settings of a window as a whole.
struct WindowSpec {
  const char* name;     // object name, e.g. "Form1" (kept for tests and accessibility)
  const char* caption;  // window title
  QSize client;         // client area below the menu bar
  QPoint position;      // outer top-left corner on the screen, kept while the frame fits
  bool minimize_button;
  // A dialog of its parent window: close button only, no taskbar entry of
  // its own, kept above its parent.
  bool dialog;
  FontSpec font;
};

// The nearest available font for `definition`.
QFont MakeFont(const FontSpec& definition);

class Application;

// Modal results: none yet while a window is shown modally, and the result of
// closing it (Application::ModalShow).
inline constexpr int kModalNone = 0;
inline constexpr int kModalCancel = 2;

// A window knows its application only to hand it on (App()); it calls
// nothing of it, so that the application can drive its windows without a
// circle between the two.
class Window : public QWidget {
  Q_OBJECT

 public:
  // A window of `application` laid out by `definition`. A dialog needs the
  // window it belongs to as `parent` (std::invalid_argument otherwise); any
  // other window takes none (std::invalid_argument otherwise): the
  // application owns it.
  Window(const WindowSpec& definition, Application& application, QWidget* parent = nullptr);
  ~Window() override;

  Application& App() const { return application_; }

  // The area that holds the controls; "window" as a parent means this.
  QWidget* ClientArea() const { return client_; }
  // Puts `menu` above the client area; the window grows by its height.
  void SetMainMenu(QMenuBar* menu);

  // Tab and Shift+Tab follow `order`, wrapping around at both ends; the
  // first of them that is visible and enabled gets the focus when the window
  // is shown and no control has had it yet.
  void SetTabOrder(const QList<QWidget*>& order);

  int ModalResult() const { return modal_result_; }
  void SetModalResult(int result) { modal_result_ = result; }

  // Closing this window (outside a modal show) calls `end_program` instead
  // of hiding the window, which stays on the screen until the program ends:
  // the application sets it for the main window. Empty: closing hides it.
  void SetClosingEndsProgram(std::function<void()> end_program) {
    end_program_ = std::move(end_program);
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  friend class Application;
  Application& application_;

  // Placing on the first show. Until the window system reports the frame
  // (under X11 the window manager's _NET_FRAME_EXTENTS, which may come late
  // when it is busy or starts after the program), the window goes where a
  // frame of no width would fit; then the frame is moved by its real
  // extents, as often as the window manager puts it elsewhere, until it has
  // stood at its place for a moment. The frame is looked for on every
  // window-system event for the window (X11) and, during the first two
  // seconds, every 20 ms. Hiding the window ends the placing: it comes
  // back where it was.
  enum class Placing { kNotYet, kUnderWay, kDone };
  // The frame's outer corner for frame margins `frame`: the laid-out
  // position, moved just enough to bring the whole frame into the
  // available area of the screen at that position (FitFrame).
  QPoint FittedCorner(const QMargins& frame) const;
  // The client area's corner that puts the frame's on FittedCorner.
  QPoint FittedClient(const QMargins& frame) const;
  // While placing: once the frame is known, puts its outer corner on
  // FittedCorner unless it stands there, and waits for it to settle.
  void PlaceFrame();
  // PlaceFrame on the event loop's next turn (after Qt has taken in the
  // window system's news), once however often it is asked for meanwhile.
  void PlaceFrameLater();
  void EndPlacing();

  QWidget* client_;
  QPoint position_;
  Placing placing_ = Placing::kNotYet;
  bool place_queued_ = false;
  int moves_ = 0;  // by PlaceFrame
  int polls_ = 0;  // by poll_timer_
  QTimer* settle_timer_;
  QTimer* poll_timer_;
  // Calls PlaceFrameLater on every window-system event for this window while placing.
  std::unique_ptr<QAbstractNativeEventFilter> frame_watch_;
  QList<QPointer<QWidget>> tab_order_;
  QEventLoop* modal_loop_ = nullptr;
  int modal_result_ = 0;
  std::function<void()> end_program_;
};

}  // namespace quellar::ui
