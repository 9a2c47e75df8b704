// Label: one line of plain static text sized to its text. It never takes
// the focus and has no mnemonic; naming a buddy box gives that box the
// label's text as its accessible name.
#pragma once

#include <QLabel>

namespace quellar::ui {

class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent);
  // Sets the text and resizes the label to it, keeping its top-left corner.
  void SetCaption(const QString& text);
};

}  // namespace quellar::ui
