// Boxes that follow every keystroke: a table delegate whose editor commits
// each edit as it is typed, and a filter that leaves Ctrl+Z / Ctrl+Shift+Z
// to the window's undo history instead of a box's own.
#pragma once

#include <QObject>
#include <QStyledItemDelegate>

#include "quellar/number_format.h"

class QLineEdit;

namespace quellar::designer {

// Editors are plain line edits whose every edit reaches the model at once;
// a model update does not overwrite the text being typed when that text
// already reads as the model's value.
class LiveEditDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  LiveEditDelegate(NumberFormat format, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), format_(format) {}
  void SetNumberFormat(NumberFormat format) { format_ = format; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 Q_SIGNALS:
  // An editor opened for `index`, before its first keystroke.
  void editingStarted(const QModelIndex& index) const;

 private:
  NumberFormat format_;
};

// Installed on a line edit: the undo and redo keys go to the window's
// actions rather than to the box's own text history.
class HistoryKeysToWindow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Whether `text` already shows `shown` (the text the model would show):
// equal, or reading as the same number.
bool TextShowsValue(const QString& text, const QString& shown, NumberFormat format);

}  // namespace quellar::designer
