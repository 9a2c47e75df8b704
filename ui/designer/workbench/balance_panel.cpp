#include "balance_panel.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer_presenter.h"
#include "field_edit.h"
#include "length_text.h"
#include "margin_gauge.h"
#include "quellar/numbers/decimal_text.h"
#include "quellar/wing/design_report.h"

namespace quellar::designer {
namespace {

struct Box {
  Field field;
  const char* object_name;
  const char* title;  // with its mnemonic
  bool length;
};

constexpr Box kBoxes[] = {
    {Field::kFrontWeight, "balanceFrontWeight", "Peso no apoio &dianteiro:", false},
    {Field::kFrontPosition, "balanceFrontPosition", "P&osição do apoio dianteiro:", true},
    {Field::kRearWeight, "balanceRearWeight", "Peso no apoio &traseiro:", false},
    {Field::kRearPosition, "balanceRearPosition", "Posição do apoio t&raseiro:", true},
    {Field::kBallastPosition, "balanceBallastPosition", "Posição do &lastro:", true},
    {Field::kBatteryWeight, "balanceBatteryWeight", "Peso da bater&ia (opcional):", false},
};

}  // namespace

BalancePanel::BalancePanel(DesignerPresenter* presenter, QWidget* parent)
    : QWidget(parent), presenter_(presenter) {
  setObjectName(QStringLiteral("balancePanel"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      QStringLiteral("Apoie o modelo pronto em duas balanças (ou numa balança e num ponto fixo) "
                     "e digite o que cada uma marca e onde está, a partir do bordo de ataque da "
                     "raiz."),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* inputs = new QFormLayout;
  layout->addLayout(inputs);
  for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
    auto* box = new FieldEdit(presenter, {kBoxes[i].field}, this);
    box->setObjectName(QString::fromLatin1(kBoxes[i].object_name));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(110);
    unit_labels_[i] = new QLabel(this);
    auto* label = new QLabel(QString::fromUtf8(kBoxes[i].title), this);
    label->setBuddy(box);
    auto* row = new QHBoxLayout;
    row->addWidget(box);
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
  auto result_label = [&](const char* name, const char* tip) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setToolTip(QString::fromUtf8(tip));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
  };
  measured_cg_ = result_label("balanceMeasuredCg",
                              "Onde o CG do modelo pesado está, do bordo de ataque da raiz");
  total_weight_ = result_label("balanceTotalWeight", "A soma das duas balanças");
  margin_ = result_label("balanceMargin",
                         "A margem estática que o CG medido dá contra o PN da malha de vórtices, "
                         "em % da CMA");
  gauge_ = new MarginGauge(this);
  gauge_->setObjectName(QStringLiteral("balanceGauge"));
  target_ = result_label("balanceTarget", "O CG para a margem estática escolhida");
  ballast_ = result_label("balanceBallast", "O lastro que leva o CG ao alvo");
  battery_ = result_label("balanceBattery", "Quanto mover a bateria em vez de pôr lastro");
  results->addRow(QStringLiteral("CG medido:"), measured_cg_);
  results->addRow(QStringLiteral("Peso total:"), total_weight_);
  auto* margin_row = new QHBoxLayout;
  margin_row->addWidget(margin_);
  margin_row->addWidget(gauge_, 1);
  results->addRow(QStringLiteral("Margem estática:"), margin_row);
  results->addRow(QStringLiteral("CG alvo:"), target_);
  results->addRow(QStringLiteral("Lastro:"), ballast_);
  results->addRow(QStringLiteral("Bateria:"), battery_);

  clear_ = new QPushButton(QStringLiteral("Limpar pesa&gem"), this);
  clear_->setObjectName(QStringLiteral("balanceClear"));
  clear_->setToolTip(QStringLiteral("Apaga as leituras da pesagem do projeto"));
  connect(clear_, &QPushButton::clicked, presenter_, &DesignerPresenter::ClearWeighing);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(clear_);
  layout->addLayout(buttons);
  layout->addStretch(1);
  connect(presenter_, &DesignerPresenter::refreshed, this, &BalancePanel::ShowResults);
  ShowResults();
}

void BalancePanel::ShowResults() {
  const QString none = QStringLiteral("—");
  const Design& design = presenter_->document().design();
  const NumberFormat format = presenter_->number_format();
  for (std::size_t i = 0; i < std::size(kBoxes); ++i)
    unit_labels_[i]->setText(kBoxes[i].length ? UnitSymbol(design.units) : QStringLiteral("g"));
  clear_->setEnabled(design.balance.has_value());
  const QString problem = presenter_->WeighingProblem();
  QPalette palette = this->palette();
  if (!problem.isEmpty()) palette.setBrush(QPalette::WindowText, ProblemForeground());
  ballast_->setPalette(palette);
  const auto text = [](const std::string& s) { return QString::fromStdString(s); };
  const std::optional<DesignAnalysis>& analysis = presenter_->analysis();
  const bool current = !presenter_->document().error() && analysis;
  for (QLabel* label : {measured_cg_, total_weight_, margin_, target_, ballast_, battery_})
    label->setText(none);
  gauge_->setVisible(false);
  if (!problem.isEmpty()) {
    ballast_->setText(problem);
    return;
  }
  if (!current) {
    target_->setText(QStringLiteral("corrija o projeto para ver os resultados"));
    return;
  }
  target_->setText(QStringLiteral("%1 (margem de %2 %)")
                       .arg(text(ResultLength(analysis->cg, design.units, format)),
                            text(FormatFixed(analysis->static_margin, 1, format))));
  if (!design.balance || !analysis->balance) {
    ballast_->setText(QStringLiteral("pese o modelo pronto em dois apoios e digite as leituras"));
    return;
  }
  const BalanceReadings& readings = *design.balance;
  const BalanceResult& result = *analysis->balance;
  total_weight_->setText(text(ResultWeight(result.total_weight, format)));
  if (result.verdict != BalanceVerdict::kNoWeight) {
    measured_cg_->setText(QStringLiteral("%1 do bordo de ataque da raiz")
                              .arg(text(ResultLength(result.measured_cg, design.units, format))));
    margin_->setText(text(MarginOfMac(result.static_margin, format)));
    gauge_->SetMargin(result.static_margin);
    gauge_->setVisible(true);
  }
  ballast_->setText(text(BallastAdvice(result, readings, analysis->cg, design.units, format)));
  const std::string battery = BatteryAdvice(result, readings, design.units, format);
  if (!battery.empty()) battery_->setText(text(battery));
}

}  // namespace quellar::designer
