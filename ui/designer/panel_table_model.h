// The design's panels as a table for editing: span, tip chord, sweep as an
// offset and as a leading-edge angle, shown in the design's unit. Edits go
// through the document (one undo step per cell and typing run); a text that
// is not a number is kept in its cell, red, with the reason, and changes
// nothing in the design.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <map>
#include <optional>
#include <utility>

#include "design_document.h"
#include "quellar/number_format.h"

namespace quellar::designer {

class PanelTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kSpan, kTipChord, kSweep, kSweepAngle, kColumnCount };

  PanelTableModel(DesignDocument* document, NumberFormat format, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Takes the text as typed (EditRole).
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Why the cell is invalid ("" when it is not): a text that is not a
  // number, or the core's message for its panel and field.
  QString Problem(int row, int column) const;
  // The first cell holding a text that is not a number, if any.
  std::optional<std::pair<int, int>> FirstUnreadCell() const;

  void SetNumberFormat(NumberFormat format);
  // Drops a text that is not a number from the cell: it shows its value.
  void ForgetText(const QModelIndex& index);

  // The sweep's leading-edge angle in degrees for a panel (atan of sweep
  // over span), and the sweep for an angle; angles strictly within ±90°.
  static double SweepAngle(const Panel& panel);
  static double SweepForAngle(double span, double degrees);

 Q_SIGNALS:
  // The texts that are not numbers (or their reasons) changed outside a
  // change of the document, which is followed through
  // DesignDocument::changed.
  void unreadChanged();

 private:
  void OnDocumentChanged();
  QString Text(int row, int column) const;

  DesignDocument* document_;
  NumberFormat format_;
  // Texts that are not numbers, by (row, column), with the reason.
  std::map<std::pair<int, int>, std::pair<QString, QString>> unread_;
  int rows_ = 0;
  bool applying_ = false;
};

}  // namespace quellar::designer
