#include "toolkit/icon_button.h"

#include <QKeyEvent>

namespace quellar::ui {

IconButton::IconButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void IconButton::SetGlyph(Glyph glyph) {
  // The style puts 4 pixels between a push button's icon and its text.
  setIcon(GlyphIcon(glyph));
  setIconSize(GlyphSize(glyph));
}

void IconButton::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace quellar::ui
