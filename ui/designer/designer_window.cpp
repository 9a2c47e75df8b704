#include "designer_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QSessionManager>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <tuple>
#include <variant>

#include "length_text.h"
#include "live_edit.h"
#include "margin_gauge.h"
#include "panel_table_model.h"
#include "planform_widget.h"
#include "quellar/design_file.h"
#include "quellar/design_report.h"
#include "results_panel.h"
#include "starting_designs.h"
#include "workbench.h"

namespace quellar::designer {

namespace {

constexpr int kMaxRecentFiles = 8;
const char kRecentFilesKey[] = "designer/recentFiles";
const char kGeometryKey[] = "designer/geometry";
const char kSplitterKey[] = "designer/splitter";
const char kRightSplitterKey[] = "designer/rightSplitter";
const char kLastFolderKey[] = "designer/lastFolder";

// The locale's decimal separator as a number format ("." unless it is one
// other Latin-1 character).
NumberFormat LocaleNumberFormat() {
  const QString point = QLocale().decimalPoint();
  NumberFormat format;
  if (point.size() == 1 && point[0].toLatin1() != 0) format.decimal_separator = point[0].toLatin1();
  return format;
}

QString FileFilter() { return QObject::tr("Projetos de asa (*.quellar);;Todos os arquivos (*)"); }

bool IsDesignFile(const QString& path) {
  return path.endsWith(QStringLiteral(".quellar"), Qt::CaseInsensitive);
}

}  // namespace

QSettings Settings() { return QSettings(QStringLiteral("Quellar"), QStringLiteral("quellar")); }

DesignerWindow::DesignerWindow(const Design& design, QWidget* parent)
    : QMainWindow(parent),
      format_(LocaleNumberFormat()),
      document_(new DesignDocument(design, this)) {
  setObjectName(QStringLiteral("DesignerWindow"));
  setAcceptDrops(true);

  panel_model_ = new PanelTableModel(document_, format_, this);
  delegate_ = new LiveEditDelegate(format_, this);

  side_tabs_ = new QTabWidget;
  side_tabs_->setObjectName(QStringLiteral("sideTabs"));
  side_tabs_->addTab(BuildInputs(), tr("&Projeto"));

  drawing_ = new PlanformWidget;
  results_ = new ResultsPanel;
  right_splitter_ = new QSplitter(Qt::Vertical);
  right_splitter_->setObjectName(QStringLiteral("rightSplitter"));
  right_splitter_->addWidget(drawing_);
  right_splitter_->addWidget(results_);
  right_splitter_->setStretchFactor(0, 3);
  right_splitter_->setStretchFactor(1, 1);
  right_splitter_->setChildrenCollapsible(false);

  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->addWidget(side_tabs_);
  splitter_->addWidget(right_splitter_);
  splitter_->setStretchFactor(1, 1);
  splitter_->setChildrenCollapsible(false);
  splitter_->setSizes({480, 620});
  right_splitter_->setSizes({460, 240});
  setCentralWidget(splitter_);

  problem_label_ = new QLabel;
  problem_label_->setObjectName(QStringLiteral("problemLabel"));
  problem_label_->setAccessibleName(tr("Problema"));
  QPalette red = problem_label_->palette();
  red.setColor(QPalette::WindowText, QColor(170, 0, 0));
  problem_label_->setPalette(red);
  statusBar()->addWidget(problem_label_, 1);

  BuildMenus();
  // The template, printing, picture export and the balancing aid.
  InstallWorkbench(*this);

  connect(document_, &DesignDocument::changed, this, &DesignerWindow::OnDocumentChanged);
  // The desktop session ending asks about unsaved changes too.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (manager.allowsInteraction() && !MaybeSave()) manager.cancel();
  });
  connect(document_, &DesignDocument::fileChanged, this, &DesignerWindow::OnFileChanged);

  const QSettings settings = Settings();
  if (!restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray()))
    resize(1000, 640);
  splitter_->restoreState(settings.value(QLatin1String(kSplitterKey)).toByteArray());
  right_splitter_->restoreState(settings.value(QLatin1String(kRightSplitterKey)).toByteArray());

  OnDocumentChanged();
  OnFileChanged();
}

DesignerWindow::~DesignerWindow() = default;

QWidget* DesignerWindow::BuildInputs() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("designPage"));
  auto* form = new QFormLayout;

  auto add_edit = [&](const char* name, const QString& label_text, const QString& accessible,
                      const QString& tip) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessible);
    edit->setToolTip(tip);
    edit->setProperty("normalTip", tip);
    edit->installEventFilter(new HistoryKeysToWindow(edit));
    auto* label = new QLabel(label_text);
    label->setBuddy(edit);
    form->addRow(label, edit);
    connect(edit, &QLineEdit::editingFinished, document_, &DesignDocument::EndTyping);
    return std::pair{label, edit};
  };

  name_edit_ = add_edit("nameEdit", tr("&Nome:"), tr("Nome"), tr("O nome do projeto.")).second;
  connect(name_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Design after = document_->design();
    after.name = text.toStdString();
    document_->Change(after, tr("alterar o nome"), {.name = true});
  });

  units_box_ = new QComboBox;
  units_box_->setObjectName(QStringLiteral("unitsBox"));
  units_box_->addItem(tr("milímetros (mm)"));
  units_box_->addItem(tr("polegadas (in)"));
  units_box_->setAccessibleName(tr("Unidades"));
  units_box_->setToolTip(
      tr("A unidade em que os comprimentos são mostrados e digitados; o "
         "arquivo guarda sempre milímetros."));
  auto* units_label = new QLabel(tr("&Unidades:"));
  units_label->setBuddy(units_box_);
  form->addRow(units_label, units_box_);
  connect(units_box_, &QComboBox::activated, this, [this](int index) {
    Design after = document_->design();
    after.units = index == 1 ? LengthUnit::kInch : LengthUnit::kMillimetre;
    document_->Change(after, index == 1 ? tr("mostrar em polegadas") : tr("mostrar em milímetros"),
                      {.units = true});
    document_->EndTyping();
  });

  std::tie(root_label_, root_edit_) =
      add_edit("rootChordEdit", tr("Corda da ra&iz:"), tr("Corda da raiz"),
               tr("A corda da asa na linha de centro."));
  connect(root_edit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { OnNumberEdited(root_edit_, text); });

  margin_edit_ = add_edit("staticMarginEdit", tr("&Margem estática (% da CMA):"),
                          tr("Margem estática em porcentagem da CMA"),
                          tr("Quanto o CG fica à frente do ponto neutro, em porcentagem da CMA."))
                     .second;
  connect(margin_edit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { OnNumberEdited(margin_edit_, text); });
  gauge_ = new MarginGauge;
  auto* band_label = new QLabel(tr("recomendado: 5 a 15 %"));
  band_label->setObjectName(QStringLiteral("marginBandLabel"));
  auto* band_row = new QHBoxLayout;
  band_row->addWidget(gauge_, 1);
  band_row->addWidget(band_label);
  form->addRow(QString(), band_row);

  panel_view_ = new QTableView;
  panel_view_->setObjectName(QStringLiteral("panelTable"));
  panel_view_->setAccessibleName(tr("Painéis"));
  panel_view_->setModel(panel_model_);
  panel_view_->setItemDelegate(delegate_);
  panel_view_->setTabKeyNavigation(false);
  panel_view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  panel_view_->setSelectionMode(QAbstractItemView::SingleSelection);
  panel_view_->setEditTriggers(
      QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
      QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  panel_view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Esc in a cell takes back what was typed there since the editor opened.
  connect(delegate_, &LiveEditDelegate::editingStarted, this, [this](const QModelIndex& index) {
    editing_cell_ = index;
    undo_index_at_edit_ = document_->undo_stack()->index();
  });
  connect(delegate_, &QAbstractItemDelegate::closeEditor, this,
          [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            if (hint == QAbstractItemDelegate::RevertModelCache) {
              QUndoStack* stack = document_->undo_stack();
              if (stack->index() > undo_index_at_edit_) stack->setIndex(undo_index_at_edit_);
              panel_model_->ForgetText(editing_cell_);
            }
            document_->EndTyping();
          });
  connect(panel_model_, &PanelTableModel::unreadChanged, this, &DesignerWindow::RefreshProblems);
  auto* panels_label = new QLabel(tr("&Painéis (da raiz para a ponta):"));
  panels_label->setBuddy(panel_view_);

  auto make_button = [&](const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
  };
  add_button_ = make_button("addPanelButton", tr("A&dicionar painel"),
                            tr("Acrescenta um painel depois do painel selecionado."));
  remove_button_ =
      make_button("removePanelButton", tr("Remo&ver painel"), tr("Tira o painel selecionado."));
  up_button_ = make_button("moveUpButton", tr("Mover para &cima"),
                           tr("Troca o painel selecionado com o anterior (mais perto da raiz)."));
  down_button_ =
      make_button("moveDownButton", tr("Mover para &baixo"),
                  tr("Troca o painel selecionado com o seguinte (mais perto da ponta)."));
  connect(add_button_, &QPushButton::clicked, this, &DesignerWindow::AddPanel);
  connect(remove_button_, &QPushButton::clicked, this, &DesignerWindow::RemovePanel);
  connect(up_button_, &QPushButton::clicked, this, [this] { MovePanel(-1); });
  connect(down_button_, &QPushButton::clicked, this, [this] { MovePanel(1); });
  connect(panel_view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &DesignerWindow::UpdatePanelButtons);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {add_button_, remove_button_, up_button_, down_button_})
    buttons->addWidget(button);
  buttons->addStretch();

  auto* column = new QVBoxLayout(page);
  column->addLayout(form);
  column->addWidget(panels_label);
  column->addWidget(panel_view_, 1);
  column->addLayout(buttons);
  return page;
}

void DesignerWindow::BuildMenus() {
  file_menu_ = menuBar()->addMenu(tr("&Arquivo"));
  file_menu_->setObjectName(QStringLiteral("fileMenu"));
  auto add = [this](QMenu* menu, const char* name, const QString& text,
                    const QList<QKeySequence>& keys) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
  };
  connect(add(file_menu_, "actionNew", tr("&Novo"), {QKeySequence::New}), &QAction::triggered, this,
          [this] { StartNew(NewDesign()); });
  connect(add(file_menu_, "actionOpen", tr("&Abrir…"), {QKeySequence::Open}), &QAction::triggered,
          this, &DesignerWindow::OpenWithDialog);
  recent_menu_ = file_menu_->addMenu(tr("Abrir &recente"));
  recent_menu_->setObjectName(QStringLiteral("recentMenu"));
  connect(recent_menu_, &QMenu::aboutToShow, this, &DesignerWindow::FillRecentMenu);
  FillRecentMenu();
  connect(add(file_menu_, "actionSave", tr("&Salvar"), {QKeySequence::Save}), &QAction::triggered,
          this, [this] { Save(); });
  connect(add(file_menu_, "actionSaveAs", tr("Salvar &como…"), {QKeySequence(tr("Ctrl+Shift+S"))}),
          &QAction::triggered, this, [this] { SaveAsWithDialog(); });
  // Export and print actions go before this separator.
  export_section_ = file_menu_->addSeparator();
  export_section_->setObjectName(QStringLiteral("exportSection"));
  file_menu_->addSeparator();
  connect(add(file_menu_, "actionClose", tr("&Fechar"), {QKeySequence::Close}), &QAction::triggered,
          this, &QWidget::close);

  QMenu* edit_menu = menuBar()->addMenu(tr("&Editar"));
  edit_menu->setObjectName(QStringLiteral("editMenu"));
  QAction* undo = document_->undo_stack()->createUndoAction(this, tr("&Desfazer"));
  undo->setObjectName(QStringLiteral("actionUndo"));
  undo->setShortcuts(QKeySequence::Undo);
  QAction* redo = document_->undo_stack()->createRedoAction(this, tr("&Refazer"));
  redo->setObjectName(QStringLiteral("actionRedo"));
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit_menu->addAction(undo);
  edit_menu->addAction(redo);
  edit_menu->addSeparator();
  copy_results_action_ = add(edit_menu, "actionCopyResults", tr("&Copiar resultados"),
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
  copy_results_action_->setStatusTip(
      tr("Copia os resultados como texto, o mesmo relatório de quellar-cg --design."));
  connect(copy_results_action_, &QAction::triggered, this, &DesignerWindow::CopyResults);
}

void DesignerWindow::OnNumberEdited(QLineEdit* edit, const QString& text) {
  const std::optional<double> value = ParseDecimal(text, format_);
  if (!value) {
    unread_[edit] = edit == root_edit_ ? tr("a corda da raiz deve ser um número")
                                       : tr("a margem estática deve ser um número");
    OnDocumentChanged();
    return;
  }
  unread_.erase(edit);
  Design after = document_->design();
  bool changed = false;
  if (edit == root_edit_) {
    after.planform.root_chord = ToMillimetres(*value, after.units);
    changed = document_->Change(after, tr("alterar a corda da raiz"), {DesignField::kRootChord});
  } else {
    after.static_margin = *value;
    changed =
        document_->Change(after, tr("alterar a margem estática"), {DesignField::kStaticMargin});
  }
  // The same value again ("300," after "300"): no change came through
  // the document, but a problem shown for the box may have to go.
  if (!changed) OnDocumentChanged();
}

void DesignerWindow::ShowEditState(QLineEdit* edit, const QString& shown, DesignField field) {
  if (document_->restoring()) unread_.erase(edit);
  if (!unread_.count(edit) && !TextShowsValue(edit->text(), shown, format_)) edit->setText(shown);
  QString problem;
  if (auto found = unread_.find(edit); found != unread_.end()) {
    problem = found->second;
  } else if (document_->error() && document_->error()->field == field) {
    problem = QString::fromStdString(document_->error()->message);
  }
  QPalette palette = edit->style()->standardPalette();
  if (!problem.isEmpty()) {
    palette.setColor(QPalette::Base, QColor(255, 205, 205));
    palette.setColor(QPalette::Text, QColor(150, 0, 0));
  }
  edit->setPalette(palette);
  edit->setToolTip(problem.isEmpty() ? edit->property("normalTip").toString() : problem);
  edit->setAccessibleDescription(problem);
}

void DesignerWindow::OnDocumentChanged() {
  const Design& design = document_->design();
  if (!name_edit_->hasFocus() || document_->restoring()) {
    const QString name = QString::fromStdString(design.name);
    if (name_edit_->text() != name) name_edit_->setText(name);
  }
  units_box_->setCurrentIndex(design.units == LengthUnit::kInch ? 1 : 0);
  root_label_->setText(tr("Corda da ra&iz (%1):").arg(UnitSymbol(design.units)));
  ShowEditState(root_edit_,
                FormatDecimal(FromMillimetres(design.planform.root_chord, design.units),
                              LengthDecimals(design.units), format_),
                DesignField::kRootChord);
  ShowEditState(margin_edit_, FormatDecimal(design.static_margin, 2, format_),
                DesignField::kStaticMargin);
  gauge_->SetMargin(design.static_margin);

  RefreshProblems();
  setWindowTitle(tr("%1[*] — Projeto da asa").arg(DisplayName()));
  UpdatePanelButtons();
}

void DesignerWindow::RefreshProblems() {
  const Design& design = document_->design();
  const QStringList problems = Problems();
  const bool current = problems.isEmpty();
  problem_label_->setText(current ? QString() : problems.front());

  const std::optional<DesignAnalysis>& analysis = document_->last_valid_analysis();
  Design shown = document_->last_valid_design();
  shown.units = design.units;
  drawing_->SetContent(shown, analysis, {format_, design.units, true, false});
  if (analysis) results_->SetResults(shown, *analysis, format_);
  results_->setEnabled(current && analysis.has_value());
  copy_results_action_->setEnabled(current);
}

QStringList DesignerWindow::Problems() const {
  QStringList problems;
  for (QLineEdit* edit : {root_edit_, margin_edit_}) {
    if (auto found = unread_.find(edit); found != unread_.end()) problems << found->second;
  }
  if (auto cell = panel_model_->FirstUnreadCell()) {
    problems << panel_model_->Problem(cell->first, cell->second);
  }
  if (document_->error()) problems << QString::fromStdString(document_->error()->message);
  return problems;
}

QString DesignerWindow::DisplayName() const {
  if (!document_->design().name.empty()) return QString::fromStdString(document_->design().name);
  if (!document_->file_path().isEmpty())
    return QFileInfo(document_->file_path()).completeBaseName();
  return tr("Sem nome");
}

void DesignerWindow::OnFileChanged() {
  setWindowModified(document_->modified());
  setWindowFilePath(document_->file_path());
  setWindowTitle(tr("%1[*] — Projeto da asa").arg(DisplayName()));
}

int DesignerWindow::CurrentPanel() const {
  const QModelIndex current = panel_view_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void DesignerWindow::SelectPanel(int row) {
  const int column = std::max(panel_view_->currentIndex().column(), 0);
  panel_view_->setCurrentIndex(panel_model_->index(row, column));
}

void DesignerWindow::UpdatePanelButtons() {
  const int panels = static_cast<int>(document_->design().planform.panels.size());
  const int row = CurrentPanel();
  add_button_->setEnabled(panels < kMaxPanels);
  remove_button_->setEnabled(panels > 1);
  up_button_->setEnabled(row > 0);
  down_button_->setEnabled(row >= 0 && row + 1 < panels);
}

void DesignerWindow::AddPanel() {
  Design after = document_->design();
  auto& panels = after.planform.panels;
  if (static_cast<int>(panels.size()) >= kMaxPanels) return;
  const int row = CurrentPanel() >= 0 ? CurrentPanel() : static_cast<int>(panels.size()) - 1;
  const double chord =
      panels.empty() ? after.planform.root_chord : panels[static_cast<std::size_t>(row)].tip_chord;
  const Panel added{100, chord > 0 ? chord * 0.8 : 100, 30};
  panels.insert(panels.begin() + row + 1, added);
  document_->Change(after, tr("adicionar o painel %1").arg(row + 2), {DesignField::kPanels});
  SelectPanel(row + 1);
}

void DesignerWindow::RemovePanel() {
  Design after = document_->design();
  auto& panels = after.planform.panels;
  const int row = CurrentPanel();
  if (panels.size() <= 1 || row < 0) return;
  panels.erase(panels.begin() + row);
  document_->Change(after, tr("remover o painel %1").arg(row + 1), {DesignField::kPanels});
  SelectPanel(std::min(row, static_cast<int>(panels.size()) - 1));
}

void DesignerWindow::MovePanel(int by) {
  Design after = document_->design();
  auto& panels = after.planform.panels;
  const int row = CurrentPanel();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= static_cast<int>(panels.size())) return;
  std::swap(panels[static_cast<std::size_t>(row)], panels[static_cast<std::size_t>(to)]);
  document_->Change(
      after,
      (by < 0 ? tr("mover o painel %1 para cima") : tr("mover o painel %1 para baixo"))
          .arg(row + 1),
      {DesignField::kPanels});
  SelectPanel(to);
}

void DesignerWindow::EditFirstSpan() {
  const QModelIndex span = panel_model_->index(0, PanelTableModel::kSpan);
  panel_view_->setFocus();
  panel_view_->setCurrentIndex(span);
  panel_view_->edit(span);
}

void DesignerWindow::CopyResults() {
  if (!Problems().isEmpty() || !document_->last_valid_analysis()) return;
  const std::string report =
      FormatDesignReport(document_->design(), *document_->last_valid_analysis(), format_);
  QApplication::clipboard()->setText(QString::fromStdString(report));
  statusBar()->showMessage(tr("Resultados copiados."), 3000);
}

bool DesignerWindow::MaybeSave() {
  if (!document_->modified()) return true;
  QMessageBox box(QMessageBox::Warning, tr("Projeto da asa"),
                  tr("O projeto “%1” tem alterações que não foram salvas.").arg(DisplayName()),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("unsavedChangesBox"));
  box.setInformativeText(tr("Deseja salvar as alterações?"));
  box.button(QMessageBox::Save)->setText(tr("&Salvar"));
  box.button(QMessageBox::Discard)->setText(tr("&Descartar"));
  box.button(QMessageBox::Cancel)->setText(tr("Cancelar"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  raise();
  activateWindow();
  switch (box.exec()) {
    case QMessageBox::Save:
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

bool DesignerWindow::StartNew(const Design& design) {
  if (!MaybeSave()) return false;
  unread_.clear();
  document_->Reset(design, QString());
  return true;
}

bool DesignerWindow::OpenFile(const QString& path) {
  auto read = ReadDesignFile(path);
  const auto* design = std::get_if<Design>(&read);
  if (!design) {
    // A recent file that is gone leaves the list.
    if (!QFileInfo::exists(path)) {
      QSettings settings = Settings();
      QStringList files = settings.value(QLatin1String(kRecentFilesKey)).toStringList();
      if (files.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        settings.setValue(QLatin1String(kRecentFilesKey), files);
    }
    QMessageBox::warning(this, tr("Projeto da asa"),
                         tr("Não foi possível abrir “%1”.\n\n%2")
                             .arg(QDir::toNativeSeparators(path), std::get<QString>(read)));
    return false;
  }
  if (!MaybeSave()) return false;
  unread_.clear();
  document_->Reset(*design, QFileInfo(path).absoluteFilePath());
  AddRecentFile(document_->file_path());
  return true;
}

bool DesignerWindow::Save() {
  if (document_->file_path().isEmpty()) return SaveAsWithDialog();
  return SaveTo(document_->file_path());
}

bool DesignerWindow::SaveTo(const QString& path) {
  const QStringList problems = Problems();
  QString why;
  if (!problems.isEmpty()) {
    why = tr("O projeto tem valores inválidos: %1").arg(problems.front());
  } else {
    const std::string text = WriteDesign(document_->design());
    // Unbuffered: a short write (a full disk) shows in write()'s count;
    // through the buffer it would be lost and the shortened file committed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      why = file.errorString();
    } else if (file.write(text.data(), static_cast<qint64>(text.size())) !=
               static_cast<qint64>(text.size())) {
      why = file.error() != QFileDevice::NoError
                ? file.errorString()
                : tr("Nem tudo pôde ser gravado: o disco está cheio ou o arquivo ficou grande "
                     "demais.");
      file.cancelWriting();
    } else if (!file.commit()) {
      why = file.errorString();
    }
  }
  if (!why.isEmpty()) {
    QMessageBox::warning(this, tr("Projeto da asa"),
                         tr("Não foi possível salvar “%1”.\n\n%2\n\nO arquivo anterior não foi "
                            "alterado.")
                             .arg(QDir::toNativeSeparators(path), why));
    return false;
  }
  document_->MarkSaved(QFileInfo(path).absoluteFilePath());
  AddRecentFile(document_->file_path());
  statusBar()->showMessage(tr("Salvo em %1.").arg(QDir::toNativeSeparators(path)), 3000);
  return true;
}

void DesignerWindow::OpenWithDialog() {
  QSettings settings = Settings();
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Abrir projeto"), settings.value(QLatin1String(kLastFolderKey)).toString(),
      FileFilter());
  if (path.isEmpty()) return;
  settings.setValue(QLatin1String(kLastFolderKey), QFileInfo(path).absolutePath());
  OpenFile(path);
}

bool DesignerWindow::SaveAsWithDialog() {
  QSettings settings = Settings();
  QString suggestion = document_->file_path();
  if (suggestion.isEmpty()) {
    suggestion = QDir(settings.value(QLatin1String(kLastFolderKey)).toString())
                     .filePath(DisplayName() + QStringLiteral(".quellar"));
  }
  QString path = QFileDialog::getSaveFileName(this, tr("Salvar projeto"), suggestion, FileFilter());
  if (path.isEmpty()) return false;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".quellar");
  settings.setValue(QLatin1String(kLastFolderKey), QFileInfo(path).absolutePath());
  return SaveTo(path);
}

void DesignerWindow::AddRecentFile(const QString& path) {
  QSettings settings = Settings();
  QStringList files = settings.value(QLatin1String(kRecentFilesKey)).toStringList();
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  settings.setValue(QLatin1String(kRecentFilesKey), files);
}

void DesignerWindow::FillRecentMenu() {
  recent_menu_->clear();
  const QStringList files = Settings().value(QLatin1String(kRecentFilesKey)).toStringList();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QAction* action = recent_menu_->addAction(tr("&%1 %2").arg(i + 1).arg(
        QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
    action->setToolTip(QDir::toNativeSeparators(path));
    action->setStatusTip(QDir::toNativeSeparators(path));
    connect(action, &QAction::triggered, this, [this, path] { OpenFile(path); });
  }
  if (!files.isEmpty()) {
    recent_menu_->addSeparator();
    connect(recent_menu_->addAction(tr("&Limpar a lista")), &QAction::triggered, this,
            [] { Settings().remove(QLatin1String(kRecentFilesKey)); });
  }
  recent_menu_->setEnabled(!files.isEmpty());
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
  if (!MaybeSave()) {
    event->ignore();
    return;
  }
  QSettings settings = Settings();
  settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
  settings.setValue(QLatin1String(kSplitterKey), splitter_->saveState());
  settings.setValue(QLatin1String(kRightSplitterKey), right_splitter_->saveState());
  event->accept();
  Q_EMIT closed();
}

void DesignerWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.front().isLocalFile() && IsDesignFile(urls.front().toLocalFile())) {
    event->acceptProposedAction();
  }
}

void DesignerWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  const QString path = urls.front().toLocalFile();
  event->acceptProposedAction();
  // After the drop has finished: opening may ask a question.
  QMetaObject::invokeMethod(
      this, [this, path] { OpenFile(path); }, Qt::QueuedConnection);
}

void DesignerWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) RefreshNumberFormat();
  QMainWindow::changeEvent(event);
}

void DesignerWindow::RefreshNumberFormat() {
  const NumberFormat format = LocaleNumberFormat();
  if (format.decimal_separator == format_.decimal_separator) return;
  format_ = format;
  panel_model_->SetNumberFormat(format);
  delegate_->SetNumberFormat(format);
  unread_.clear();
  root_edit_->clear();
  margin_edit_->clear();
  OnDocumentChanged();
}

}  // namespace quellar::designer
