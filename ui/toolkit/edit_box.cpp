#include "toolkit/edit_box.h"

#include <QFocusEvent>

#include "toolkit/first_line_validator.h"

namespace quellar::ui {

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setValidator(new FirstLineValidator(this));
}

void EditBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;
    default:
      selectAll();
  }
}

}  // namespace quellar::ui
