// TForm: a top-level window with a fixed client area below an optional main
// menu. The first TForm the application creates is the main window: closing
// it ends the program. Closing a window in a modal show ends that show;
// closing any other window hides it. No window is ever destroyed by closing.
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
struct FormSpec {
  const char* name;     // object name, e.g. "Form1"
  const char* caption;  // window title
  QSize client;         // client area below the menu bar
  QPoint position;      // outer top-left corner on the screen
  bool minimize_button;
  bool dialog;  // a secondary window: close button only, no taskbar entry
  FontSpec font;
};

// The nearest available font for `definition`.
QFont MakeFont(const FontSpec& definition);

class TForm : public QWidget {
 public:
  TForm(const FormSpec& definition, QWidget* parent);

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

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class TApplication;
  // Moves the window so that its frame's outer corner is on the laid-out
  // position once the frame is known; checks every 20 ms, `attempts_left`
  // more times.
  void PlaceFrame(int attempts_left);
  QWidget* client_;
  QPoint position_;
  bool placed_ = false;
  QList<QPointer<QWidget>> tab_order_;
  QEventLoop* modal_loop_ = nullptr;
  int modal_result_ = 0;
};

}  // namespace quellar::ui
