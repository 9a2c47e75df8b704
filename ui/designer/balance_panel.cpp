#include "balance_panel.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "length_text.h"
#include "live_edit.h"
#include "margin_gauge.h"

namespace quellar::designer {
namespace {

constexpr int kWeightDecimals = 1;  // grams

QString Grams(double grams, NumberFormat format) {
  return FormatDecimal(grams, kWeightDecimals, format) + QStringLiteral(" g");
}

void MarkInvalid(QLineEdit* box, const QString& reason) {
  QPalette palette = box->parentWidget()->palette();
  if (!reason.isEmpty()) palette.setColor(QPalette::Base, QColor(255, 205, 205));
  box->setPalette(palette);
  box->setToolTip(reason.isEmpty() ? box->property("quellarTip").toString() : reason);
}

}  // namespace

QString BallastAdvice(const BalanceResult& result, const BalanceReadings& readings,
                      double target_cg, LengthUnit units, NumberFormat format) {
  const QString at = FormatLengthLabel(readings.ballast_position, units, format);
  const QString target = FormatLengthLabel(target_cg, units, format);
  switch (result.verdict) {
    case BalanceVerdict::kOk:
      return BalancePanel::tr("acrescente %1 de lastro em %2")
          .arg(Grams(result.ballast, format), at);
    case BalanceVerdict::kAtTarget:
      return BalancePanel::tr("o CG já está no alvo: não precisa de lastro");
    case BalanceVerdict::kNoWeight:
      return BalancePanel::tr("o peso total é 0: digite o que cada balança marca");
    case BalanceVerdict::kBallastWrongSide:
      if (result.measured_cg > target_cg) {
        return BalancePanel::tr(
                   "lastro em %1 não leva o CG ao alvo (%2): o modelo está pesado de cauda, "
                   "ponha o lastro à frente de %2")
            .arg(at, target);
      }
      return BalancePanel::tr(
                 "lastro em %1 não leva o CG ao alvo (%2): o modelo está pesado de nariz, "
                 "ponha o lastro atrás de %2")
          .arg(at, target);
    case BalanceVerdict::kBallastAtTarget:
      return BalancePanel::tr(
                 "lastro no próprio CG alvo (%1) nunca o alcança: escolha outra posição")
          .arg(target);
  }
  return {};
}

QString BatteryAdvice(const BalanceResult& result, const BalanceReadings& readings,
                      LengthUnit units, NumberFormat format) {
  if (!(readings.battery_weight > 0) || !result.battery_shift) return {};
  const double shift = *result.battery_shift;
  const QString battery = Grams(readings.battery_weight, format);
  if (std::abs(shift) < 0.05)
    return BalancePanel::tr("a bateria de %1 já está no lugar").arg(battery);
  return (shift < 0 ? BalancePanel::tr("ou mova a bateria de %1 %2 para a frente")
                    : BalancePanel::tr("ou mova a bateria de %1 %2 para trás"))
      .arg(battery, FormatLengthLabel(std::abs(shift), units, format));
}

BalancePanel::BalancePanel(NumberFormat format, QWidget* parent)
    : QWidget(parent), format_(format) {
  setObjectName(QStringLiteral("balancePanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* intro = new QLabel(
      tr("Apoie o modelo pronto em duas balanças (ou numa balança e num ponto fixo) e digite o "
         "que cada uma marca e onde está, a partir do bordo de ataque da raiz."),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* inputs = new QFormLayout;
  layout->addLayout(inputs);
  struct BoxInfo {
    const char* object_name;
    QString accessible;
    QString tip;
  };
  const BoxInfo info[kBoxes] = {
      {"balanceFrontWeight", tr("Peso no apoio dianteiro"), tr("O que a balança da frente marca")},
      {"balanceFrontPosition", tr("Posição do apoio dianteiro"),
       tr("Do bordo de ataque da raiz; negativo à frente dele")},
      {"balanceRearWeight", tr("Peso no apoio traseiro"), tr("O que a balança de trás marca")},
      {"balanceRearPosition", tr("Posição do apoio traseiro"),
       tr("Do bordo de ataque da raiz; negativo à frente dele")},
      {"balanceBallastPosition", tr("Posição do lastro"),
       tr("Onde o lastro iria, em geral no nariz (negativo: à frente do bordo de ataque)")},
      {"balanceBatteryWeight", tr("Peso da bateria"),
       tr("Opcional: o peso de uma bateria que se possa mover em vez de pôr lastro")},
  };
  for (int i = 0; i < kBoxes; ++i) {
    boxes_[i] = new QLineEdit(this);
    boxes_[i]->setObjectName(QString::fromLatin1(info[i].object_name));
    boxes_[i]->setAccessibleName(info[i].accessible);
    boxes_[i]->setToolTip(info[i].tip);
    boxes_[i]->setProperty("quellarTip", info[i].tip);
    boxes_[i]->setAlignment(Qt::AlignRight);
    boxes_[i]->setMaximumWidth(110);
    boxes_[i]->installEventFilter(new HistoryKeysToWindow(boxes_[i]));
    unit_labels_[i] = new QLabel(this);
    connect(boxes_[i], &QLineEdit::textEdited, this, &BalancePanel::BoxEdited);
    connect(boxes_[i], &QLineEdit::editingFinished, this, &BalancePanel::editingFinished);
  }
  // One row a box, each with its own label and mnemonic.
  const QString titles[kBoxes] = {
      tr("Peso no apoio &dianteiro:"), tr("P&osição do apoio dianteiro:"),
      tr("Peso no apoio &traseiro:"),  tr("Posição do apoio t&raseiro:"),
      tr("Posição do &lastro:"),       tr("Peso da bater&ia (opcional):"),
  };
  for (int i = 0; i < kBoxes; ++i) {
    auto* label = new QLabel(titles[i], this);
    label->setBuddy(boxes_[i]);
    auto* row = new QHBoxLayout;
    row->addWidget(boxes_[i]);
    row->addWidget(unit_labels_[i]);
    row->addStretch(1);
    inputs->addRow(label, row);
  }

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  layout->addWidget(rule);
  auto* results = new QFormLayout;
  layout->addLayout(results);
  auto result_label = [&](const char* name, const QString& tip) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setToolTip(tip);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
  };
  measured_cg_ = result_label("balanceMeasuredCg",
                              tr("Onde o CG do modelo pesado está, do bordo de ataque da raiz"));
  total_weight_ = result_label("balanceTotalWeight", tr("A soma das duas balanças"));
  margin_ = result_label("balanceMargin",
                         tr("A margem estática que o CG medido dá contra o PN da rede de "
                            "vórtices, em % da CMA"));
  gauge_ = new MarginGauge(this);
  gauge_->setObjectName(QStringLiteral("balanceGauge"));
  target_ = result_label("balanceTarget", tr("O CG para a margem estática escolhida"));
  ballast_ = result_label("balanceBallast", tr("O lastro que leva o CG ao alvo"));
  battery_ = result_label("balanceBattery", tr("Quanto mover a bateria em vez de pôr lastro"));
  results->addRow(tr("CG medido:"), measured_cg_);
  results->addRow(tr("Peso total:"), total_weight_);
  auto* margin_row = new QHBoxLayout;
  margin_row->addWidget(margin_);
  margin_row->addWidget(gauge_, 1);
  results->addRow(tr("Margem estática:"), margin_row);
  results->addRow(tr("CG alvo:"), target_);
  results->addRow(tr("Lastro:"), ballast_);
  results->addRow(tr("Bateria:"), battery_);

  clear_ = new QPushButton(tr("Limpar pesa&gem"), this);
  clear_->setObjectName(QStringLiteral("balanceClear"));
  clear_->setToolTip(tr("Apaga as leituras da pesagem do projeto"));
  connect(clear_, &QPushButton::clicked, this, [this] {
    for (QLineEdit* box : boxes_) box->clear();
    for (QLineEdit* box : boxes_) MarkInvalid(box, {});
    ShowResults(std::nullopt);
    Q_EMIT readingsEdited(std::nullopt);
    Q_EMIT editingFinished();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(clear_);
  layout->addLayout(buttons);
  layout->addStretch(1);
  ShowResults(std::nullopt);
}

QString BalancePanel::Length(double mm) const { return FormatLengthLabel(mm, units_, format_); }

std::optional<BalanceReadings> BalancePanel::Readings() const {
  double values[kBoxes] = {};
  bool any_weighing = false;
  for (int i = 0; i < kBoxes; ++i) {
    const QString text = boxes_[i]->text().trimmed();
    if (text.isEmpty()) continue;
    const std::optional<double> value = ParseDecimal(text, format_);
    if (!value) return std::nullopt;
    const bool length = i == kFrontPosition || i == kRearPosition || i == kBallast;
    values[i] = length ? ToMillimetres(*value, units_) : *value;
    if (i <= kRearPosition) any_weighing = true;
  }
  if (!any_weighing) return std::nullopt;
  BalanceReadings readings;
  readings.front_weight = values[kFrontWeight];
  readings.front_position = values[kFrontPosition];
  readings.rear_weight = values[kRearWeight];
  readings.rear_position = values[kRearPosition];
  readings.ballast_position = values[kBallast];
  readings.battery_weight = values[kBattery];
  return readings;
}

void BalancePanel::BoxEdited() {
  bool all_numbers = true;
  for (QLineEdit* box : boxes_) {
    const bool ok = box->text().trimmed().isEmpty() || ParseDecimal(box->text(), format_);
    MarkInvalid(
        box, ok ? QString()
                : tr("Não é um número: digite algo como %1").arg(FormatDecimal(187.5, 1, format_)));
    if (!ok) all_numbers = false;
  }
  if (!all_numbers) return;
  const std::optional<BalanceReadings> readings = Readings();
  ShowResults(readings);
  Q_EMIT readingsEdited(readings);
}

void BalancePanel::Show(const Design& design, const std::optional<DesignAnalysis>& analysis,
                        bool restoring, const QString& problem) {
  problem_ = problem;
  // The boxes are rewritten only when they no longer say what the design
  // holds (an undo, another file, the unit): what is being typed, a box
  // left empty or a text that is not a number yet stays as it is.
  bool unreadable = false;
  for (QLineEdit* box : boxes_) {
    unreadable = unreadable || (!box->text().trimmed().isEmpty() &&
                                !ParseDecimal(box->text(), format_).has_value());
  }
  const bool differs = !unreadable && Readings() != design.balance;
  const bool units_changed = units_ != design.units;
  units_ = design.units;
  analysis_ = analysis;
  for (int i = 0; i < kBoxes; ++i) {
    const bool length = i == kFrontPosition || i == kRearPosition || i == kBallast;
    unit_labels_[i]->setText(length ? UnitSymbol(units_) : QStringLiteral("g"));
  }
  const std::optional<BalanceReadings>& readings = design.balance;
  const double values[kBoxes] = {
      readings ? readings->front_weight : 0,     readings ? readings->front_position : 0,
      readings ? readings->rear_weight : 0,      readings ? readings->rear_position : 0,
      readings ? readings->ballast_position : 0, readings ? readings->battery_weight : 0,
  };
  for (int i = 0; i < kBoxes; ++i) {
    const bool length = i == kFrontPosition || i == kRearPosition || i == kBallast;
    QString shown;
    if (readings && !(i == kBattery && values[i] == 0)) {
      shown = length ? FormatDecimal(FromMillimetres(values[i], units_), LengthDecimals(units_),
                                     format_)
                     : FormatDecimal(values[i], kWeightDecimals, format_);
    }
    if (restoring || units_changed || differs) {
      boxes_[i]->setText(shown);
      MarkInvalid(boxes_[i], {});
    }
  }
  ShowResults(readings);
}

void BalancePanel::ShowResults(const std::optional<BalanceReadings>& readings) {
  const QString none = QStringLiteral("—");
  clear_->setEnabled(readings.has_value());
  QPalette palette = this->palette();
  if (!problem_.isEmpty()) palette.setColor(QPalette::WindowText, QColor(170, 0, 0));
  ballast_->setPalette(palette);
  if (!problem_.isEmpty()) {
    for (QLabel* label : {measured_cg_, total_weight_, margin_, battery_}) label->setText(none);
    gauge_->setVisible(false);
    ballast_->setText(problem_);
    return;
  }
  if (!analysis_) {
    for (QLabel* label : {measured_cg_, total_weight_, margin_, target_, ballast_, battery_})
      label->setText(none);
    target_->setText(tr("corrija o projeto para ver os resultados"));
    gauge_->setVisible(false);
    return;
  }
  target_->setText(
      tr("%1 (margem de %2 %)")
          .arg(Length(analysis_->cg), FormatDecimal(analysis_->static_margin, 1, format_)));
  if (!readings) {
    for (QLabel* label : {measured_cg_, total_weight_, margin_, battery_}) label->setText(none);
    ballast_->setText(tr("pese o modelo pronto em dois apoios e digite as leituras"));
    gauge_->setVisible(false);
    return;
  }
  const BalanceResult result =
      ComputeBalance(*readings, analysis_->lattice.np, analysis_->geometry.mac, analysis_->cg);
  total_weight_->setText(Grams(result.total_weight, format_));
  if (result.verdict == BalanceVerdict::kNoWeight) {
    measured_cg_->setText(none);
    margin_->setText(none);
    gauge_->setVisible(false);
  } else {
    measured_cg_->setText(tr("%1 do bordo de ataque da raiz").arg(Length(result.measured_cg)));
    margin_->setText(tr("%1 % da CMA").arg(FormatDecimal(result.static_margin, 1, format_)));
    gauge_->SetMargin(result.static_margin);
    gauge_->setVisible(true);
  }
  ballast_->setText(BallastAdvice(result, *readings, analysis_->cg, units_, format_));
  const QString battery = BatteryAdvice(result, *readings, units_, format_);
  battery_->setText(battery.isEmpty() ? none : battery);
}

}  // namespace quellar::designer
