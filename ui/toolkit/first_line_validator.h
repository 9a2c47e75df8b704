// FirstLineValidator: keeps line breaks out of a single-line edit box. Text
// pasted, dropped or set with line breaks keeps what comes before its first
// one, as single-line boxes do on other desktops; everything else passes
// unchanged and is always acceptable.
#pragma once

#include <QValidator>

namespace quellar::ui {

class FirstLineValidator : public QValidator {
  Q_OBJECT

 public:
  explicit FirstLineValidator(QObject* parent) : QValidator(parent) {}

  // `input` is the box's text right after an edit, `pos` the caret, which
  // stands at the end of what the edit inserted. When `input` holds a line
  // break (CR, LF, VT, FF, NEL, U+2028 or U+2029), removes the inserted
  // text from its first line break up to the caret and puts the caret
  // there; should breaks remain (the caret was before the first one), the
  // text is cut at the first. Never rejects anything: returns Acceptable.
  State validate(QString& input, int& pos) const override;
};

}  // namespace quellar::ui
