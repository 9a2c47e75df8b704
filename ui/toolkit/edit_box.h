// EditBox: a single-line edit box that selects its whole text when it gets the
// focus other than by a mouse click, so that typing replaces the text; a
// click places the caret where it lands. Coming back to the focus because
// its window was re-activated or a pop-up closed keeps the selection it had.
// It never holds a line break: text pasted, dropped or set with line breaks
// keeps what comes before the first (FirstLineValidator).
#pragma once

#include <QLineEdit>

namespace quellar::ui {

class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditBox(QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace quellar::ui
