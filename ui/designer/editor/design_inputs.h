// The designer's "Projeto" page: the name, the unit, the root chord, the
// static margin with its gauge, the flight weight, the design CL, the panel
// table, the buttons that add, remove and move panels, and the section
// editor: the airfoil and twist of the root or of the selected panel's tip,
// with a drawing of the airfoil and what thin-airfoil theory gives it.
// Every box is a field of the presenter.
#pragma once

#include <QWidget>

#include "field_id.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace quellar::designer {

class AirfoilBox;
class AirfoilPreview;
class DesignerPresenter;
class FieldDelegate;
class FieldEdit;
class MarginGauge;
class PanelTableModel;

class DesignInputs : public QWidget {
  Q_OBJECT

 public:
  explicit DesignInputs(DesignerPresenter* presenter, QWidget* parent = nullptr);

  QTableView* panel_view() const { return panel_view_; }
  // The selected panel's row, or -1; selects a row (keeping the column).
  int CurrentPanel() const;
  void SelectPanel(int row);
  // Puts the span cell of the first panel in edit mode, its text selected.
  void EditFirstSpan();
  // Makes the page show `field` (its panel's cell current, its section in
  // the section editor) and returns the widget to focus; null for a field
  // not on this page.
  QWidget* ShowField(FieldId field);
  // The section the section editor shows: 0 for the root, N for panel N's
  // tip (it follows the table's selected panel); shows another.
  int CurrentSection() const { return section_; }
  void ShowSection(int section);

  // The buttons under the table, for the edit actions to drive.
  QPushButton* add_button() const { return add_button_; }
  QPushButton* remove_button() const { return remove_button_; }
  QPushButton* up_button() const { return up_button_; }
  QPushButton* down_button() const { return down_button_; }
  // "Importar perfil…", by the airfoil chooser, for the file actions.
  QPushButton* import_button() const { return import_button_; }

 Q_SIGNALS:
  // The selected panel changed.
  void currentPanelChanged();

 private:
  void Refresh();

  DesignerPresenter* presenter_;
  PanelTableModel* panel_model_ = nullptr;
  FieldDelegate* delegate_ = nullptr;
  QLabel* root_label_ = nullptr;
  QComboBox* units_box_ = nullptr;
  MarginGauge* gauge_ = nullptr;
  QTableView* panel_view_ = nullptr;
  QPushButton* add_button_ = nullptr;
  QPushButton* remove_button_ = nullptr;
  QPushButton* up_button_ = nullptr;
  QPushButton* down_button_ = nullptr;
  QComboBox* section_box_ = nullptr;
  AirfoilBox* airfoil_box_ = nullptr;
  QPushButton* import_button_ = nullptr;
  FieldEdit* twist_edit_ = nullptr;
  AirfoilPreview* preview_ = nullptr;
  QLabel* airfoil_data_ = nullptr;
  int section_ = 0;
  // The history's index when the open cell editor opened, and its field.
  int undo_index_at_edit_ = 0;
  FieldId editing_field_;
};

}  // namespace quellar::designer
