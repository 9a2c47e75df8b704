#include "results_panel.h"

#include <QFormLayout>
#include <QLabel>

#include "length_text.h"

namespace quellar::designer {

double PercentOfMac(double x, const Geometry& geometry) {
  return (x - geometry.mac_x) / geometry.mac * 100;
}

ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("results"));
  auto* form = new QFormLayout(this);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  AddRow("resultSpan", tr("Envergadura:"), tr("Envergadura total, de ponta a ponta."));
  AddRow("resultArea", tr("Área:"), tr("Área das duas metades da asa, em decímetros quadrados."));
  AddRow("resultAspectRatio", tr("Alongamento:"),
         tr("Envergadura ao quadrado dividida pela área: asas longas e finas têm alongamento "
            "alto."));
  AddRow("resultTaper", tr("Afilamento:"),
         tr("Corda da ponta mais externa dividida pela corda da raiz."));
  AddRow("resultMac", tr("CMA:"),
         tr("Corda média aerodinâmica: a corda de referência para o PN, o CG e a margem "
            "estática."));
  AddRow("resultMacPosition", tr("Posição da CMA:"),
         tr("Distância da CMA à linha de centro e posição do seu bordo de ataque, medida a "
            "partir do bordo de ataque da raiz."));
  AddRow("resultNp", tr("PN (malha de vórtices):"),
         tr("Ponto neutro pelo método de malha de vórtices: o ponto em torno do qual o momento "
            "de arfagem não muda com o ângulo de ataque. Medido a partir do bordo de ataque da "
            "raiz."));
  AddRow("resultNpGeometric", tr("PN (regra dos 25 %):"),
         tr("Estimativa clássica do ponto neutro a 25 % da CMA; em asas enflechadas e afiladas "
            "difere do PN da malha de vórtices."));
  AddRow("resultCg", tr("CG:"),
         tr("Centro de gravidade para a margem estática escolhida: à frente do PN pela margem "
            "vezes a CMA."));
  AddRow("resultCgRange", tr("Faixa do CG (15 % a 5 %):"),
         tr("Posições do CG para as margens estáticas de 15 % (mais à frente) e 5 % (mais "
            "atrás), a faixa recomendada."));
  AddRow("resultClAlpha", tr("Inclinação da sustentação:"),
         tr("Coeficiente de sustentação da asa por radiano de ângulo de ataque (malha de "
            "vórtices)."));
}

void ResultsPanel::AddRow(const char* name, const QString& label, const QString& explanation) {
  auto* value = new QLabel(this);
  value->setObjectName(QString::fromLatin1(name));
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  value->setToolTip(explanation);
  auto* caption = new QLabel(label, this);
  caption->setToolTip(explanation);
  caption->setBuddy(value);
  value->setAccessibleName(label.chopped(1));
  value->setAccessibleDescription(explanation);
  static_cast<QFormLayout*>(layout())->addRow(caption, value);
  values_[value->objectName()] = value;
}

QString ResultsPanel::Value(const char* name) const {
  auto found = values_.find(QString::fromLatin1(name));
  return found != values_.end() ? found->second->text() : QString();
}

void ResultsPanel::SetResults(const Design& design, const DesignAnalysis& analysis,
                              NumberFormat format) {
  const Geometry& g = analysis.geometry;
  const LengthUnit units = design.units;
  auto length = [&](double mm) { return FormatLengthLabel(mm, units, format); };
  auto percent = [&](double x) {
    return tr("%1 % da CMA").arg(FormatDecimal(PercentOfMac(x, g), 1, format));
  };
  auto set = [&](const char* name, const QString& text) {
    values_[QString::fromLatin1(name)]->setText(text);
  };
  set("resultSpan", length(g.span));
  set("resultArea", FormatDecimal(g.area / 10000, 2, format) + QStringLiteral(" dm²"));
  set("resultAspectRatio", FormatDecimal(g.aspect_ratio, 2, format));
  set("resultTaper", FormatDecimal(g.taper, 2, format));
  set("resultMac", length(g.mac));
  set("resultMacPosition",
      tr("a %1 do centro; bordo de ataque em %2").arg(length(g.mac_y), length(g.mac_x)));
  set("resultNp", tr("%1 (%2)").arg(length(analysis.lattice.np), percent(analysis.lattice.np)));
  set("resultNpGeometric", tr("%1 (%2)").arg(length(g.np_geometric), percent(g.np_geometric)));
  set("resultCg", tr("%1 (%2), margem de %3 %")
                      .arg(length(analysis.cg), percent(analysis.cg),
                           FormatDecimal(analysis.static_margin, 1, format)));
  set("resultCgRange",
      tr("de %1 a %2").arg(length(analysis.cg_forward_limit), length(analysis.cg_aft_limit)));
  set("resultClAlpha",
      tr("%1 por radiano").arg(FormatDecimal(analysis.lattice.cl_alpha, 3, format)));
}

}  // namespace quellar::designer
