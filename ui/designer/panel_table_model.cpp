#include "panel_table_model.h"

#include <QBrush>
#include <QColor>
#include <cmath>
#include <numbers>

#include "length_text.h"

namespace quellar::designer {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr int kAngleDecimals = 2;

DesignField FieldOf(int column) {
  switch (column) {
    case PanelTableModel::kSpan:
      return DesignField::kSpan;
    case PanelTableModel::kTipChord:
      return DesignField::kTipChord;
    default:
      return DesignField::kSweep;
  }
}

}  // namespace

PanelTableModel::PanelTableModel(DesignDocument* document, NumberFormat format, QObject* parent)
    : QAbstractTableModel(parent),
      document_(document),
      format_(format),
      rows_(static_cast<int>(document->design().planform.panels.size())) {
  connect(document_, &DesignDocument::changed, this, &PanelTableModel::OnDocumentChanged);
}

int PanelTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int PanelTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

double PanelTableModel::SweepAngle(const Panel& panel) {
  return std::atan2(panel.sweep, panel.span) * kDegreesPerRadian;
}

double PanelTableModel::SweepForAngle(double span, double degrees) {
  return span * std::tan(degrees / kDegreesPerRadian);
}

QString PanelTableModel::Text(int row, int column) const {
  if (auto unread = unread_.find({row, column}); unread != unread_.end()) {
    return unread->second.first;
  }
  const Design& design = document_->design();
  const Panel& panel = design.planform.panels[static_cast<std::size_t>(row)];
  const int decimals = LengthDecimals(design.units);
  switch (column) {
    case kSpan:
      return FormatDecimal(FromMillimetres(panel.span, design.units), decimals, format_);
    case kTipChord:
      return FormatDecimal(FromMillimetres(panel.tip_chord, design.units), decimals, format_);
    case kSweep:
      return FormatDecimal(FromMillimetres(panel.sweep, design.units), decimals, format_);
    default:
      return FormatDecimal(SweepAngle(panel), kAngleDecimals, format_);
  }
}

QString PanelTableModel::Problem(int row, int column) const {
  if (auto unread = unread_.find({row, column}); unread != unread_.end()) {
    return unread->second.second;
  }
  const auto& error = document_->error();
  if (error && error->panel == row + 1 && error->field == FieldOf(column)) {
    return QString::fromStdString(error->message);
  }
  return {};
}

std::optional<std::pair<int, int>> PanelTableModel::FirstUnreadCell() const {
  if (unread_.empty()) return std::nullopt;
  return unread_.begin()->first;
}

QVariant PanelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Text(index.row(), index.column());
    case Qt::ToolTipRole: {
      const QString problem = Problem(index.row(), index.column());
      if (!problem.isEmpty()) return problem;
      return index.column() == kSweepAngle
                 ? tr("Ângulo do bordo de ataque; positivo para trás. Muda o enflechamento.")
                 : QVariant();
    }
    case Qt::BackgroundRole:
      if (!Problem(index.row(), index.column()).isEmpty()) return QBrush(QColor(255, 205, 205));
      return {};
    case Qt::ForegroundRole:
      if (!Problem(index.row(), index.column()).isEmpty()) return QBrush(QColor(150, 0, 0));
      return {};
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::AccessibleDescriptionRole:
      return Problem(index.row(), index.column());
    default:
      return {};
  }
}

QVariant PanelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return tr("Painel %1").arg(section + 1);
  const QString unit = UnitSymbol(document_->design().units);
  switch (section) {
    case kSpan:
      return tr("Envergadura\n(%1)").arg(unit);
    case kTipChord:
      return tr("Corda da ponta\n(%1)").arg(unit);
    case kSweep:
      return tr("Enflechamento\n(%1)").arg(unit);
    case kSweepAngle:
      return tr("Ângulo do bordo\nde ataque (°)");
    default:
      return {};
  }
}

Qt::ItemFlags PanelTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool PanelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.row() >= rows_) return false;
  const int row = index.row();
  const int column = index.column();
  const QString text = value.toString();
  const std::optional<double> number = ParseDecimal(text, format_);
  const bool angle_out_of_range = column == kSweepAngle && number && !(std::abs(*number) < 90);
  if (!number || angle_out_of_range) {
    static const char* const kNames[] = {"a envergadura", "a corda da ponta", "o enflechamento",
                                         "o ângulo do bordo de ataque"};
    const QString what = tr("painel %1: %2").arg(row + 1).arg(tr(kNames[column]));
    const std::pair<QString, QString> unread{
        text, angle_out_of_range ? tr("%1 deve estar entre -90° e 90°").arg(what)
                                 : tr("%1 deve ser um número").arg(what)};
    auto [entry, added] = unread_.try_emplace({row, column}, unread);
    const bool unread_changed = added || entry->second != unread;
    entry->second = unread;
    Q_EMIT dataChanged(index, index);
    if (unread_changed) Q_EMIT unreadChanged();
    return true;
  }
  Design after = document_->design();
  Panel& panel = after.planform.panels[static_cast<std::size_t>(row)];
  QString what;
  switch (column) {
    case kSpan:
      panel.span = ToMillimetres(*number, after.units);
      what = tr("alterar a envergadura do painel %1");
      break;
    case kTipChord:
      panel.tip_chord = ToMillimetres(*number, after.units);
      what = tr("alterar a corda da ponta do painel %1");
      break;
    case kSweep:
      panel.sweep = ToMillimetres(*number, after.units);
      what = tr("alterar o enflechamento do painel %1");
      break;
    default:
      panel.sweep = SweepForAngle(panel.span, *number);
      what = tr("alterar o enflechamento do painel %1");
      break;
  }
  // The sweep's two columns are one value: the other one is shown anew.
  std::size_t forgotten = unread_.erase({row, column});
  if (column == kSweep) forgotten += unread_.erase({row, kSweepAngle});
  if (column == kSweepAngle) forgotten += unread_.erase({row, kSweep});
  applying_ = true;
  const bool changed = document_->Change(after, what.arg(row + 1), {FieldOf(column), row + 1});
  applying_ = false;
  // Also when the document changed: a single cell's dataChanged brings the
  // value to an open editor.
  Q_EMIT dataChanged(index, index);
  if (!changed && forgotten > 0) Q_EMIT unreadChanged();
  return true;
}

void PanelTableModel::ForgetText(const QModelIndex& index) {
  if (unread_.erase({index.row(), index.column()}) > 0) {
    Q_EMIT dataChanged(index, index);
    Q_EMIT unreadChanged();
  }
}

void PanelTableModel::SetNumberFormat(NumberFormat format) {
  format_ = format;
  if (rows_ > 0) Q_EMIT dataChanged(this->index(0, 0), this->index(rows_ - 1, kColumnCount - 1));
}

void PanelTableModel::OnDocumentChanged() {
  const int rows = static_cast<int>(document_->design().planform.panels.size());
  if (rows != rows_) {
    beginResetModel();
    unread_.clear();
    rows_ = rows;
    endResetModel();
    return;
  }
  // Undo, redo or another file shows the values again.
  if (document_->restoring() && !applying_) unread_.clear();
  if (rows_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, kColumnCount - 1));
  Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

}  // namespace quellar::designer
