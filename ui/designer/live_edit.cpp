#include "live_edit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "length_text.h"

namespace quellar::designer {

bool TextShowsValue(const QString& text, const QString& shown, NumberFormat format) {
  if (text == shown) return true;
  const auto typed = ParseDecimal(text, format);
  const auto value = ParseDecimal(shown, format);
  return typed && value && *typed == *value;
}

QWidget* LiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
  editor->installEventFilter(new HistoryKeysToWindow(editor));
  auto* self = const_cast<LiveEditDelegate*>(this);
  connect(editor, &QLineEdit::textEdited, self,
          [self, editor] { Q_EMIT self->commitData(editor); });
  Q_EMIT editingStarted(index);
  return editor;
}

void LiveEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  const QString shown = index.data(Qt::EditRole).toString();
  if (TextShowsValue(line->text(), shown, format_)) return;
  line->setText(shown);
  line->selectAll();
}

void LiveEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  const QString text = static_cast<QLineEdit*>(editor)->text();
  if (text == index.data(Qt::EditRole).toString()) return;
  model->setData(index, text, Qt::EditRole);
}

bool HistoryKeysToWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
      event->ignore();  // not overridden: the window's shortcut takes it
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quellar::designer
