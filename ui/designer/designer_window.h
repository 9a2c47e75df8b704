// The wing designer ("Projeto da asa"): an ordinary resizable main window
// with the design's inputs, the live drawing, the results, files and an
// undo history. Independent of the calculator window.
//
// The window only lays out its views; the presenter between the document
// and the views parses, checks, words and formats every value, and the
// actions of each menu live in their own object (FileActions, EditActions,
// and the workbench's export, print and balancing aid).
#pragma once

#include <QMainWindow>
#include <QStringList>

#include "design_document.h"
#include "designer_presenter.h"
#include "quellar/numbers/number_format.h"

class QLabel;
class QScrollArea;
class QSplitter;
class QTabWidget;

namespace quellar::designer {

class DesignInputs;
class EditActions;
class FileActions;
class PlanformWidget;
class ResultsPanel;

class DesignerWindow : public QMainWindow {
  Q_OBJECT

 public:
  // A window showing `design` as a new, unsaved design with no changes,
  // writing numbers in `format` (the program's, which it may change later
  // through presenter().SetNumberFormat).
  DesignerWindow(const Design& design, NumberFormat format, QWidget* parent = nullptr);
  ~DesignerWindow() override;

  // The least height the drawing keeps when, without a saved split, it
  // gives the results pane room on a short screen.
  static constexpr int kLeastDrawingHeight = 180;

  DesignDocument& document() { return *document_; }
  DesignerPresenter& presenter() { return *presenter_; }

  // The File menu's work (see FileActions).
  bool OpenFile(const QString& path);
  bool Save();
  bool SaveTo(const QString& path);
  bool StartNew(const Design& design);
  bool MaybeSave();
  // Puts the span cell of the first panel in edit mode, its text selected.
  void EditFirstSpan();
  // Gives the focus to the box or cell of `field`, bringing its page (and
  // section) forward; nothing for a field no box shows.
  void FocusField(FieldId field);

 Q_SIGNALS:
  // After the window accepted a close (nothing unsaved, or the user chose).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The status bar, the results, the drawing and the title after anything
  // the presenter shows changed.
  void Refresh();
  // Opens within the screen's available area, however large the saved or
  // default size.
  void FitToScreen();
  // Without a saved split: the drawing gives the results the height their
  // first lines need, through the CG band's (the CG's when there is no
  // band), as far as it keeps kLeastDrawingHeight of its own, so that no
  // result of the CG is cut at the pane's bottom on a short screen; where
  // that is not room enough, the pane's scroll bar reaches the rest.
  void FitResultsHead();

  DesignDocument* document_;
  DesignerPresenter* presenter_;
  DesignInputs* inputs_ = nullptr;
  PlanformWidget* drawing_ = nullptr;
  ResultsPanel* results_ = nullptr;
  QScrollArea* results_area_ = nullptr;
  QTabWidget* side_tabs_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QSplitter* right_splitter_ = nullptr;
  QLabel* problem_label_ = nullptr;
  FileActions* file_actions_ = nullptr;
  EditActions* edit_actions_ = nullptr;
  bool fit_results_ = false;  // FitResultsHead once shown
};

}  // namespace quellar::designer
