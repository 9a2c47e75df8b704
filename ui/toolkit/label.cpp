#include "toolkit/label.h"

namespace quellar::ui {

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(false);
  setContentsMargins(0, 0, 0, 0);
}

void Label::SetCaption(const QString& text) {
  setText(text);
  resize(sizeHint());
}

}  // namespace quellar::ui
