#include "export_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "template_pages.h"

namespace quellar::designer {

QDialogButtonBox* OkCancel(QDialog* dialog, const QString& ok_text) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(ok_text);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

SaveTarget::SaveTarget(const QString& path, const QString& filter, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(path, this)), filter_(filter) {
  edit_->setObjectName(QStringLiteral("exportPath"));
  edit_->setAccessibleName(QStringLiteral("Arquivo"));
  edit_->setMinimumWidth(320);
  auto* choose = new QPushButton(QStringLiteral("&Escolher…"), this);
  choose->setObjectName(QStringLiteral("exportChoose"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(edit_, 1);
  row->addWidget(choose);
  connect(edit_, &QLineEdit::textChanged, this, &SaveTarget::pathChanged);
  connect(choose, &QPushButton::clicked, this, [this] {
    const QString chosen =
        QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como"), this->path(), filter_);
    if (chosen.isEmpty()) return;
    SetPath(chosen);
    confirmed_ = chosen;
  });
}

QString SaveTarget::path() const { return edit_->text().trimmed(); }
void SaveTarget::SetPath(const QString& path) { edit_->setText(path); }

bool SaveTarget::MayWrite() {
  if (!QFileInfo::exists(path()) || path() == confirmed_) return true;
  QMessageBox box(QMessageBox::Question, window()->windowTitle(),
                  QStringLiteral("%1 já existe. Substituir?").arg(QFileInfo(path()).fileName()),
                  QMessageBox::NoButton, this);
  QPushButton* replace = box.addButton(QStringLiteral("&Substituir"), QMessageBox::AcceptRole);
  box.setDefaultButton(box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == replace;
}

namespace {

QDoubleSpinBox* RibBox(QWidget* parent, const char* name, const QString& accessible, double low,
                       double high, double value, const QString& suffix) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(accessible);
  box->setRange(low, high);
  box->setDecimals(2);
  box->setSingleStep(suffix.isEmpty() ? 0.05 : 1);
  box->setSuffix(suffix);
  box->setValue(value);
  return box;
}

}  // namespace

TemplateExportDialog::TemplateExportDialog(const QString& path, QPageSize::PageSizeId paper,
                                           PageCounter pages, bool ribs, QWidget* parent)
    : QDialog(parent),
      pages_(std::move(pages)),
      paper_(new QComboBox(this)),
      page_count_(new QLabel(this)),
      pivot_(new QComboBox(this)),
      pivot_fraction_(RibBox(this, "ribPivotFraction", QStringLiteral("Fração da corda do eixo"), 0,
                             1, 0.25, QString())),
      slot_(new QCheckBox(QStringLiteral("&Rasgo da longarina"), this)),
      slot_position_(RibBox(this, "sparSlotPosition", QStringLiteral("Posição do rasgo"), 0.01,
                            0.99, 0.3, QString())),
      slot_width_(RibBox(this, "sparSlotWidth", QStringLiteral("Largura do rasgo"), 0.1, kMaxLength,
                         6, QStringLiteral(" mm"))),
      slot_depth_(RibBox(this, "sparSlotDepth", QStringLiteral("Profundidade do rasgo"), 0.1,
                         kMaxLength, 6, QStringLiteral(" mm"))),
      target_(new SaveTarget(path, QStringLiteral("Documentos PDF (*.pdf)"), this)) {
  setObjectName(QStringLiteral("templateExportDialog"));
  setWindowTitle(QStringLiteral("Exportar gabarito"));
  paper_->setObjectName(QStringLiteral("templatePaper"));
  paper_->setAccessibleName(QStringLiteral("Papel"));
  paper_->addItem(QStringLiteral("A4 (210 × 297 mm)"), static_cast<int>(QPageSize::A4));
  paper_->addItem(QStringLiteral("Carta (Letter, 8,5 × 11 in)"),
                  static_cast<int>(QPageSize::Letter));
  page_count_->setObjectName(QStringLiteral("templatePageCount"));

  pivot_->setObjectName(QStringLiteral("ribPivot"));
  pivot_->setAccessibleName(QStringLiteral("Eixo da torção"));
  pivot_->addItem(QStringLiteral("bordo de fuga"), 1.0);
  pivot_->addItem(QStringLiteral("bordo de ataque"), 0.0);
  pivot_->addItem(QStringLiteral("fração da corda:"), -1.0);
  slot_->setObjectName(QStringLiteral("sparSlot"));
  auto* ribs_box = new QGroupBox(QStringLiteral("Nervuras"), this);
  auto* ribs_form = new QFormLayout(ribs_box);
  auto* pivot_row = new QHBoxLayout;
  pivot_row->addWidget(pivot_);
  pivot_row->addWidget(pivot_fraction_);
  pivot_row->addStretch(1);
  auto* pivot_label = new QLabel(QStringLiteral("Eixo da &torção:"), ribs_box);
  pivot_label->setBuddy(pivot_);
  ribs_form->addRow(pivot_label, pivot_row);
  auto* slot_row = new QHBoxLayout;
  slot_row->addWidget(slot_position_);
  slot_row->addWidget(new QLabel(QStringLiteral("da corda,"), ribs_box));
  slot_row->addWidget(slot_width_);
  slot_row->addWidget(new QLabel(QStringLiteral("×"), ribs_box));
  slot_row->addWidget(slot_depth_);
  slot_row->addStretch(1);
  ribs_form->addRow(slot_, slot_row);
  SetPaper(paper);
  if (!ribs) {
    ribs_box->setEnabled(false);
    ribs_form->addRow(new QLabel(
        QStringLiteral("Sem páginas de nervuras: nenhuma seção tem perfil com contorno."),
        ribs_box));
  }

  auto* form = new QFormLayout;
  auto* paper_label = new QLabel(QStringLiteral("&Papel:"), this);
  paper_label->setBuddy(paper_);
  form->addRow(paper_label, paper_);
  form->addRow(QString(), page_count_);
  auto* file_label = new QLabel(QStringLiteral("&Arquivo:"), this);
  file_label->setBuddy(target_->edit());
  form->addRow(file_label, target_);
  auto* note = new QLabel(
      QStringLiteral(
          "Imprima em tamanho real (100 %), sem ajustar à página, e confira as barras de "
          "calibração de 100 mm e 4 in antes de cortar."),
      this);
  note->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(ribs_box);
  layout->addWidget(note);
  auto* buttons = OkCancel(this, QStringLiteral("E&xportar"));
  layout->addWidget(buttons);
  connect(paper_, &QComboBox::currentIndexChanged, this, &TemplateExportDialog::Update);
  connect(pivot_, &QComboBox::currentIndexChanged, this, &TemplateExportDialog::Update);
  connect(slot_, &QCheckBox::toggled, this, &TemplateExportDialog::Update);
  for (QDoubleSpinBox* box : {pivot_fraction_, slot_position_, slot_width_, slot_depth_})
    connect(box, &QDoubleSpinBox::valueChanged, this, &TemplateExportDialog::Update);
  connect(target_, &SaveTarget::pathChanged, this, [this, buttons] {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!this->path().isEmpty());
  });
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!this->path().isEmpty());
}

void TemplateExportDialog::accept() {
  if (target_->MayWrite()) QDialog::accept();
}

QPageSize::PageSizeId TemplateExportDialog::paper() const {
  return static_cast<QPageSize::PageSizeId>(paper_->currentData().toInt());
}

void TemplateExportDialog::SetPaper(QPageSize::PageSizeId paper) {
  const int index = paper_->findData(static_cast<int>(paper));
  paper_->setCurrentIndex(index < 0 ? 0 : index);
  Update();
}

RibTemplateSettings TemplateExportDialog::ribs() const {
  RibTemplateSettings ribs;
  const double pivot = pivot_->currentData().toDouble();
  ribs.pivot = pivot < 0 ? pivot_fraction_->value() : pivot;
  if (slot_->isChecked())
    ribs.slot = SparSlot{slot_position_->value(), slot_width_->value(), slot_depth_->value()};
  return ribs;
}

void TemplateExportDialog::SetRibs(const RibTemplateSettings& ribs) {
  const int edge = pivot_->findData(ribs.pivot);
  if (edge >= 0) {
    pivot_->setCurrentIndex(edge);
  } else {
    pivot_fraction_->setValue(ribs.pivot);
    pivot_->setCurrentIndex(pivot_->findData(-1.0));
  }
  slot_->setChecked(ribs.slot.has_value());
  if (ribs.slot) {
    slot_position_->setValue(ribs.slot->position);
    slot_width_->setValue(ribs.slot->width);
    slot_depth_->setValue(ribs.slot->depth);
  }
  Update();
}

void TemplateExportDialog::Update() {
  pivot_fraction_->setEnabled(pivot_->currentData().toDouble() < 0);
  for (QDoubleSpinBox* box : {slot_position_, slot_width_, slot_depth_})
    box->setEnabled(slot_->isChecked());
  if (!pages_) return;
  const long count = pages_(paper(), ribs());
  QString text = count == 1 ? QStringLiteral("1 página") : QStringLiteral("%1 páginas").arg(count);
  if (count > kMaxTemplatePages)
    text += QStringLiteral(": mais do que as %1 que um gabarito pode ter").arg(kMaxTemplatePages);
  page_count_->setText(text);
}

PictureExportDialog::PictureExportDialog(const QString& path, const QSize& size, QWidget* parent)
    : QDialog(parent),
      format_(new QComboBox(this)),
      width_(new QSpinBox(this)),
      height_(new QSpinBox(this)),
      target_(
          new SaveTarget(path, QStringLiteral("Imagem PNG (*.png);;Desenho SVG (*.svg)"), this)) {
  setObjectName(QStringLiteral("pictureExportDialog"));
  setWindowTitle(QStringLiteral("Exportar imagem"));
  format_->setObjectName(QStringLiteral("pictureFormat"));
  format_->setAccessibleName(QStringLiteral("Formato"));
  format_->addItem(QStringLiteral("PNG (imagem)"), static_cast<int>(PictureFormat::kPng));
  format_->addItem(QStringLiteral("SVG (desenho vetorial)"), static_cast<int>(PictureFormat::kSvg));
  format_->setCurrentIndex(PictureFormatOf(path) == PictureFormat::kSvg ? 1 : 0);
  for (QSpinBox* box : {width_, height_}) {
    box->setRange(kMinPictureSide, kMaxPictureSide);
    box->setSuffix(QStringLiteral(" px"));
    box->setAccelerated(true);
  }
  width_->setObjectName(QStringLiteral("pictureWidth"));
  width_->setAccessibleName(QStringLiteral("Largura"));
  height_->setObjectName(QStringLiteral("pictureHeight"));
  height_->setAccessibleName(QStringLiteral("Altura"));
  width_->setValue(size.width());
  height_->setValue(size.height());

  auto* form = new QFormLayout;
  auto* format_label = new QLabel(QStringLiteral("&Formato:"), this);
  format_label->setBuddy(format_);
  form->addRow(format_label, format_);
  auto* size_row = new QHBoxLayout;
  size_row->addWidget(width_);
  size_row->addWidget(new QLabel(QStringLiteral("×"), this));
  size_row->addWidget(height_);
  size_row->addStretch(1);
  auto* size_label = new QLabel(QStringLiteral("&Tamanho:"), this);
  size_label->setBuddy(width_);
  form->addRow(size_label, size_row);
  auto* file_label = new QLabel(QStringLiteral("&Arquivo:"), this);
  file_label->setBuddy(target_->edit());
  form->addRow(file_label, target_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  auto* buttons = OkCancel(this, QStringLiteral("E&xportar"));
  layout->addWidget(buttons);
  connect(format_, &QComboBox::currentIndexChanged, this, &PictureExportDialog::FormatChosen);
  connect(target_, &SaveTarget::pathChanged, this, [this, buttons] {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!this->path().isEmpty());
    // A name typed with the other extension chooses that format.
    const int index = PictureFormatOf(this->path()) == PictureFormat::kSvg ? 1 : 0;
    if (this->path().contains(QLatin1Char('.')) && index != format_->currentIndex())
      format_->setCurrentIndex(index);
  });
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!this->path().isEmpty());
}

void PictureExportDialog::accept() {
  if (target_->MayWrite()) QDialog::accept();
}

PictureFormat PictureExportDialog::format() const {
  return static_cast<PictureFormat>(format_->currentData().toInt());
}

QSize PictureExportDialog::size() const { return {width_->value(), height_->value()}; }

void PictureExportDialog::FormatChosen() {
  const QString path = target_->path();
  if (path.isEmpty()) return;
  const QString wanted =
      format() == PictureFormat::kSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
  if (path.endsWith(wanted, Qt::CaseInsensitive)) return;
  const QFileInfo info(path);
  const QString base =
      info.suffix().isEmpty() ? path : path.left(path.size() - info.suffix().size() - 1);
  target_->SetPath(base + wanted);
}

}  // namespace quellar::designer
