// IconButton: a push button with a stock icon left of its caption, 4 pixels
// apart, the pair centred. Enter presses it when it has the focus; it is
// never a default button.
#pragma once

#include <QPushButton>

#include "toolkit/stock_glyphs.h"

namespace quellar::ui {

class IconButton : public QPushButton {
  Q_OBJECT

 public:
  explicit IconButton(QWidget* parent);
  void SetGlyph(Glyph glyph);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quellar::ui
