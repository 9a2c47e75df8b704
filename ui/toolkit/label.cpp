#include "toolkit/label.h"

namespace quellar::ui {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(false);
  setContentsMargins(0, 0, 0, 0);
}

void TLabel::SetCaption(const QString& text) {
  setText(text);
  resize(sizeHint());
}

}  // namespace quellar::ui
