// The design's panels as a table for editing: span, tip chord, sweep as an
// offset and as a leading-edge angle, shown in the design's unit, the tip's
// twist and the elevon's hinge. Each cell
// is a field of the presenter, which gives its text, problem and tip and
// takes what is typed into it.
#pragma once

#include <QAbstractTableModel>

#include "field_id.h"

namespace quellar::designer {

class DesignerPresenter;

class PanelTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kSpan, kTipChord, kSweep, kSweepAngle, kTwist, kElevon, kColumnCount };

  explicit PanelTableModel(DesignerPresenter* presenter, QObject* parent = nullptr);

  // The field a cell shows.
  static FieldId FieldAt(int row, int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Takes the text as typed (EditRole), as the cell's editor does.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  void OnRefreshed();

  DesignerPresenter* presenter_;
  int rows_ = 0;
};

}  // namespace quellar::designer
