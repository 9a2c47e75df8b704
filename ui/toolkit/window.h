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

class QEventLoop;
class QMenuBar;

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

class Window : public QWidget {
  Q_OBJECT

 public:
  // A window of `application` laid out by `definition`. A dialog needs the
  // window it belongs to as `parent` (std::invalid_argument otherwise); any
  // other window takes none (std::invalid_argument otherwise): the
  // application owns it.
  Window(const WindowSpec& definition, Application& application, QWidget* parent = nullptr);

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

  // Whether closing this window (outside a modal show) ends the program
  // rather than hiding the window: set for the main window.
  bool ClosingEndsProgram() const { return closing_ends_program_; }
  void SetClosingEndsProgram(bool ends) { closing_ends_program_ = ends; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class Application;
  Application& application_;
  // The frame's outer corner for frame margins `frame`: the laid-out
  // position, moved just enough to bring the whole frame into the
  // available area of the screen at that position (FitFrame).
  QPoint FittedCorner(const QMargins& frame) const;
  // Moves the window so that its frame's outer corner is on FittedCorner
  // once the frame is known; checks every 20 ms, `attempts_left` more
  // times.
  void PlaceFrame(int attempts_left);
  QWidget* client_;
  QPoint position_;
  bool placed_ = false;
  QList<QPointer<QWidget>> tab_order_;
  QEventLoop* modal_loop_ = nullptr;
  int modal_result_ = 0;
  bool closing_ends_program_ = false;
};

}  // namespace quellar::ui
