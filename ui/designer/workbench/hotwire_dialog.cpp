#include "hotwire_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>
#include <variant>

#include "designer_settings.h"
#include "export_dialogs.h"
#include "field_edit.h"
#include "quellar/numbers/decimal_text.h"

namespace quellar::designer {
namespace {

// A number box showing `value` with up to `decimals` places.
QLineEdit* NumberBox(QWidget* parent, const char* name, const QString& accessible, double value,
                     int decimals, NumberFormat format) {
  auto* box = new QLineEdit(QString::fromStdString(FormatTrimmed(value, decimals, format)), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(accessible);
  return box;
}

}  // namespace

HotwireChoice RememberedHotwireChoice() {
  const QSettings settings = Settings();
  const auto number = [&](const char* key, double fallback) {
    bool ok = false;
    const double value = settings.value(QLatin1String(key), fallback).toDouble(&ok);
    return ok ? value : fallback;
  };
  const HotwireChoice defaults;
  HotwireChoice choice;
  choice.cut.kerf = number(kHotwireKerfKey, defaults.cut.kerf);
  choice.cut.tower_distance = number(kHotwireTowersKey, defaults.cut.tower_distance);
  choice.cut.foam_offset = number(kHotwireFoamKey, defaults.cut.foam_offset);
  choice.cut.pivot = number(kHotwirePivotKey, defaults.cut.pivot);
  choice.cut.points = settings.value(QLatin1String(kHotwirePointsKey), defaults.cut.points).toInt();
  choice.cut.lead_in = number(kHotwireLeadInKey, defaults.cut.lead_in);
  choice.gcode.feed = number(kHotwireFeedKey, defaults.gcode.feed);
  choice.gcode.axes =
      settings.value(QLatin1String(kHotwireAxesKey)).toString() == QLatin1String("XYZA")
          ? GcodeAxes::kXYZA
          : GcodeAxes::kXYUV;
  choice.gcode.mirrored =
      settings.value(QLatin1String(kHotwireMirroredKey), defaults.gcode.mirrored).toBool();
  return choice;
}

void RememberHotwireChoice(const HotwireChoice& choice) {
  QSettings settings = Settings();
  settings.setValue(QLatin1String(kHotwireKerfKey), choice.cut.kerf);
  settings.setValue(QLatin1String(kHotwireTowersKey), choice.cut.tower_distance);
  settings.setValue(QLatin1String(kHotwireFoamKey), choice.cut.foam_offset);
  settings.setValue(QLatin1String(kHotwirePivotKey), choice.cut.pivot);
  settings.setValue(QLatin1String(kHotwirePointsKey), choice.cut.points);
  settings.setValue(QLatin1String(kHotwireLeadInKey), choice.cut.lead_in);
  settings.setValue(QLatin1String(kHotwireFeedKey), choice.gcode.feed);
  settings.setValue(QLatin1String(kHotwireAxesKey), choice.gcode.axes == GcodeAxes::kXYZA
                                                        ? QStringLiteral("XYZA")
                                                        : QStringLiteral("XYUV"));
  settings.setValue(QLatin1String(kHotwireMirroredKey), choice.gcode.mirrored);
}

HotwireDialog::HotwireDialog(const Design& design, const QString& path, const HotwireChoice& choice,
                             NumberFormat format, QWidget* parent)
    : QDialog(parent),
      design_(design),
      format_(format),
      panel_(new QComboBox(this)),
      kerf_(NumberBox(this, "hotwireKerf", QStringLiteral("Kerf"), choice.cut.kerf, 3, format)),
      towers_(NumberBox(this, "hotwireTowerDistance", QStringLiteral("Distância entre as torres"),
                        choice.cut.tower_distance, 1, format)),
      foam_(NumberBox(this, "hotwireFoamOffset",
                      QStringLiteral("Posição do bloco a partir da torre esquerda"),
                      choice.cut.foam_offset, 1, format)),
      feed_(NumberBox(this, "hotwireFeed", QStringLiteral("Velocidade"), choice.gcode.feed, 1,
                      format)),
      axes_(new QComboBox(this)),
      pivot_(NumberBox(this, "hotwirePivot", QStringLiteral("Eixo da torção (fração da corda)"),
                       choice.cut.pivot, 3, format)),
      points_(new QSpinBox(this)),
      lead_in_(NumberBox(this, "hotwireLeadIn", QStringLiteral("Entrada"), choice.cut.lead_in, 1,
                         format)),
      mirrored_(new QCheckBox(QStringLiteral("Espel&hado (a outra metade da asa)"), this)),
      target_(new SaveTarget(path, QStringLiteral("Programa G-code (*.gcode *.nc)"), this)),
      choice_(choice) {
  setObjectName(QStringLiteral("hotwireDialog"));
  setWindowTitle(QStringLiteral("Exportar corte a fio quente"));
  panel_->setObjectName(QStringLiteral("hotwirePanel"));
  panel_->setAccessibleName(QStringLiteral("Painel"));
  panel_->addItem(QStringLiteral("Todos, da raiz para a ponta"), 0);
  for (std::size_t i = 0; i < design.planform.panels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    panel_->addItem(QStringLiteral("Painel %1").arg(number), number);
  }
  if (choice.panels.size() == 1) panel_->setCurrentIndex(panel_->findData(choice.panels[0]));
  axes_->setObjectName(QStringLiteral("hotwireAxes"));
  axes_->setAccessibleName(QStringLiteral("Eixos"));
  axes_->addItem(QStringLiteral("XYUV"), static_cast<int>(GcodeAxes::kXYUV));
  axes_->addItem(QStringLiteral("XYZA"), static_cast<int>(GcodeAxes::kXYZA));
  axes_->setCurrentIndex(choice.gcode.axes == GcodeAxes::kXYZA ? 1 : 0);
  points_->setObjectName(QStringLiteral("hotwirePoints"));
  points_->setAccessibleName(QStringLiteral("Pontos por perfil"));
  points_->setRange(kMinHotwirePoints, kMaxHotwirePoints);
  points_->setValue(choice.cut.points);
  mirrored_->setObjectName(QStringLiteral("hotwireMirrored"));
  mirrored_->setAccessibleName(QStringLiteral("Espelhado"));
  mirrored_->setChecked(choice.gcode.mirrored);
  target_->edit()->setAccessibleName(QStringLiteral("Arquivo"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Painel:"), panel_);
  form->addRow(QStringLiteral("&Kerf (mm):"), kerf_);
  form->addRow(QStringLiteral("&Distância entre as torres (mm):"), towers_);
  form->addRow(QStringLiteral("&Bloco a partir da torre esquerda (mm):"), foam_);
  form->addRow(QStringLiteral("&Velocidade (mm/min):"), feed_);
  form->addRow(QStringLiteral("E&ixos:"), axes_);
  form->addRow(QStringLiteral("Eixo da &torção (fração da corda):"), pivot_);
  form->addRow(QStringLiteral("Pont&os por perfil:"), points_);
  form->addRow(QStringLiteral("E&ntrada (mm):"), lead_in_);
  form->addRow(QString(), mirrored_);
  auto* file_label = new QLabel(QStringLiteral("&Arquivo:"), this);
  file_label->setBuddy(target_->edit());
  form->addRow(file_label, target_);
  warning_ = new QLabel(this);
  warning_->setObjectName(QStringLiteral("hotwireWarning"));
  warning_->setWordWrap(true);
  QPalette red = warning_->palette();
  red.setBrush(QPalette::WindowText, ProblemForeground());
  warning_->setPalette(red);
  QDialogButtonBox* buttons = OkCancel(this, QStringLiteral("E&xportar"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(warning_);
  layout->addWidget(buttons);
  for (QLineEdit* box : {kerf_, towers_, foam_, pivot_, lead_in_})
    connect(box, &QLineEdit::textChanged, this, &HotwireDialog::ShowWarning);
  connect(panel_, &QComboBox::currentIndexChanged, this, &HotwireDialog::ShowWarning);
  connect(points_, &QSpinBox::valueChanged, this, &HotwireDialog::ShowWarning);
  connect(mirrored_, &QCheckBox::toggled, this, &HotwireDialog::ShowWarning);
  ShowWarning();
}

QString HotwireDialog::path() const { return target_->path(); }

QString HotwireDialog::warning() const { return warning_->text(); }

std::optional<HotwireChoice> HotwireDialog::Read(QLineEdit** refused) const {
  HotwireChoice choice;
  const std::pair<QLineEdit*, double*> numbers[] = {
      {kerf_, &choice.cut.kerf},        {towers_, &choice.cut.tower_distance},
      {foam_, &choice.cut.foam_offset}, {feed_, &choice.gcode.feed},
      {pivot_, &choice.cut.pivot},      {lead_in_, &choice.cut.lead_in}};
  for (const auto& [box, value] : numbers) {
    const auto read = ParseDecimal(box->text().toStdString(), format_);
    if (!read) {
      if (refused != nullptr) *refused = box;
      return std::nullopt;
    }
    *value = *read;
  }
  if (const int panel = panel_->currentData().toInt(); panel > 0) choice.panels = {panel};
  choice.cut.points = points_->value();
  choice.gcode.axes = static_cast<GcodeAxes>(axes_->currentData().toInt());
  choice.gcode.mirrored = mirrored_->isChecked();
  return choice;
}

void HotwireDialog::ShowWarning() {
  const std::optional<HotwireChoice> choice = Read(nullptr);
  const QString text = choice ? QString::fromStdString(HotwireReachWarning(
                                    design_, choice->panels, choice->cut, choice->gcode, format_))
                              : QString();
  warning_->setText(text);
  warning_->setVisible(!text.isEmpty());
}

void HotwireDialog::accept() {
  QLineEdit* refused = nullptr;
  const std::optional<HotwireChoice> read = Read(&refused);
  if (!read) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("%1: \"%2\" não é um número.")
                             .arg(refused->accessibleName(), refused->text()));
    refused->setFocus();
    refused->selectAll();
    return;
  }
  const HotwireChoice& choice = *read;
  auto program = FormatHotwireGcode(design_, choice.panels, choice.cut, choice.gcode);
  if (const auto* error = std::get_if<HotwireError>(&program)) {
    QMessageBox::warning(
        this, windowTitle(),
        QStringLiteral("O corte não é possível: %1.").arg(QString::fromStdString(error->message)));
    return;
  }
  if (!target_->MayWrite()) return;
  choice_ = choice;
  program_ = std::move(std::get<std::string>(program));
  QDialog::accept();
}

}  // namespace quellar::designer
