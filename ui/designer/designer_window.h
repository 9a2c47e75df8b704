// The wing designer ("Projeto da asa"): an ordinary resizable main window
// with the design's inputs, the live drawing, the results, files and an
// undo history. Independent of the calculator window.
#pragma once

#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QSettings>
#include <QStringList>
#include <map>

#include "design_document.h"
#include "quellar/number_format.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;

namespace quellar::designer {

class LiveEditDelegate;
class MarginGauge;
class PanelTableModel;
class PlanformWidget;
class ResultsPanel;

// The program's settings, where the designer keeps its window, its recent
// files and its export choices.
QSettings Settings();

class DesignerWindow : public QMainWindow {
  Q_OBJECT

 public:
  // A window showing `design` as a new, unsaved design with no changes.
  explicit DesignerWindow(const Design& design, QWidget* parent = nullptr);
  ~DesignerWindow() override;

  DesignDocument& document() { return *document_; }
  NumberFormat number_format() const { return format_; }

  // Opens the design in `path`: a file that cannot be read says why in a
  // message box and changes nothing; unsaved changes are asked about first.
  // True when the design was opened.
  bool OpenFile(const QString& path);
  // Saves to the design's file (asks for a name when it has none); to
  // `path`. Atomic: a failed save leaves the old file whole and says why.
  bool Save();
  bool SaveTo(const QString& path);
  // Starts a new design (asking about unsaved changes first).
  bool StartNew(const Design& design);
  // With unsaved changes, asks "Salvar / Descartar / Cancelar"; true when
  // the caller may go on (saved or discarded).
  bool MaybeSave();
  // Puts the span cell of the first panel in edit mode, its text selected.
  void EditFirstSpan();
  // Every reason why what the boxes show is not a valid design, first
  // first (empty when valid).
  QStringList Problems() const;

  // Room for more: the File menu with a section before which export and
  // print actions go, and the tabs of the side panel.
  QMenu* file_menu() const { return file_menu_; }
  QAction* export_section() const { return export_section_; }
  QTabWidget* side_tabs() const { return side_tabs_; }
  PlanformWidget* drawing() const { return drawing_; }

 Q_SIGNALS:
  // After the window accepted a close (nothing unsaved, or the user chose).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildInputs();
  void OnDocumentChanged();
  // The status bar, the results and the drawing after the design or a box
  // changed.
  void RefreshProblems();
  void OnFileChanged();
  void ShowEditState(QLineEdit* edit, const QString& shown, DesignField field);
  void OnNumberEdited(QLineEdit* edit, const QString& text);
  void AddPanel();
  void RemovePanel();
  void MovePanel(int by);
  int CurrentPanel() const;
  void SelectPanel(int row);
  void UpdatePanelButtons();
  void CopyResults();
  void OpenWithDialog();
  bool SaveAsWithDialog();
  void AddRecentFile(const QString& path);
  void FillRecentMenu();
  void RefreshNumberFormat();
  QString DisplayName() const;

  NumberFormat format_;
  DesignDocument* document_;
  PanelTableModel* panel_model_ = nullptr;
  LiveEditDelegate* delegate_ = nullptr;

  QLineEdit* name_edit_ = nullptr;
  QLabel* root_label_ = nullptr;
  QLineEdit* root_edit_ = nullptr;
  QLineEdit* margin_edit_ = nullptr;
  MarginGauge* gauge_ = nullptr;
  QComboBox* units_box_ = nullptr;
  QTableView* panel_view_ = nullptr;
  QPushButton* add_button_ = nullptr;
  QPushButton* remove_button_ = nullptr;
  QPushButton* up_button_ = nullptr;
  QPushButton* down_button_ = nullptr;
  PlanformWidget* drawing_ = nullptr;
  ResultsPanel* results_ = nullptr;
  QTabWidget* side_tabs_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QSplitter* right_splitter_ = nullptr;
  QLabel* problem_label_ = nullptr;

  QMenu* file_menu_ = nullptr;
  QMenu* recent_menu_ = nullptr;
  QAction* export_section_ = nullptr;
  QAction* copy_results_action_ = nullptr;

  // The cell whose editor is open and the history's index when it opened.
  QPersistentModelIndex editing_cell_;
  int undo_index_at_edit_ = 0;
  // Texts in the boxes above the table that are not numbers, with why.
  std::map<QLineEdit*, QString> unread_;
};

}  // namespace quellar::designer
