#include "designer_presenter.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "length_text.h"
#include "quellar/files/file_read.h"
#include "quellar/numbers/decimal_text.h"
#include "quellar/wing/airfoil_dat.h"
#include "quellar/wing/thin_airfoil.h"

namespace quellar::designer {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr int kAngleDecimals = 2;
constexpr int kMarginDecimals = 2;
constexpr int kWeightDecimals = 1;
constexpr int kHingeDecimals = 1;  // % of the chord
constexpr int kLiftDecimals = 3;
// A coordinate file holds at most kMaxDatPoints lines of two numbers: far
// less than this.
constexpr std::size_t kMaxAirfoilFileSize = 1 << 20;

// The built-in sections the chooser lists, after the flat plate.
constexpr const char* kListedAirfoils[] = {"NACA 0012",  "NACA 2412",  "NACA 4412",
                                           "NACA 23012", "NACA 23112", "NACA 25112"};

// The field as its messages name it, and its explanation.
struct FieldWords {
  Field field;
  const char* what;  // "a corda da raiz"
  const char* name;  // "Corda da raiz"
  const char* tip;
};

constexpr FieldWords kWords[] = {
    {Field::kName, "o nome", "Nome", "O nome do projeto."},
    {Field::kUnits, "a unidade", "Unidades",
     "A unidade em que os comprimentos são mostrados e digitados; o arquivo guarda sempre "
     "milímetros."},
    {Field::kRootChord, "a corda da raiz", "Corda da raiz", "A corda da asa na linha de centro."},
    {Field::kStaticMargin, "a margem estática", "Margem estática em porcentagem da CMA",
     "Quanto o CG fica à frente do ponto neutro, em porcentagem da CMA."},
    {Field::kSpan, "a envergadura", "Envergadura", "A largura do painel ao longo da envergadura."},
    {Field::kTipChord, "a corda da ponta", "Corda da ponta", "A corda na ponta externa do painel."},
    {Field::kSweep, "o enflechamento", "Enflechamento",
     "Quanto o bordo de ataque da ponta do painel fica atrás do da sua raiz."},
    {Field::kSweepAngle, "o ângulo do bordo de ataque", "Ângulo do bordo de ataque",
     "Ângulo do bordo de ataque; positivo para trás. Muda o enflechamento."},
    {Field::kElevon, "a articulação do elevon", "Articulação do elevon",
     "Elevon em todo o painel: onde fica a articulação, em % da corda (50 a 95); vazio: sem "
     "elevon. Todos os elevons defletem juntos."},
    {Field::kTwist, "a torção", "Torção",
     "A torção da seção em graus; positiva com o bordo de ataque para cima."},
    {Field::kAirfoil, "o perfil", "Perfil",
     "O perfil da seção: “placa plana”, um NACA de 4 ou 5 dígitos (como “NACA 2412”) ou um "
     "perfil importado de um arquivo .dat."},
    {Field::kFlightWeight, "o peso em voo", "Peso em voo em gramas",
     "O peso do modelo pronto para voar, em gramas; vazio: o total da pesagem."},
    {Field::kDesignLift, "o CL de projeto", "CL de projeto",
     "O coeficiente de sustentação para o qual a fórmula de Panknin calcula a torção; vazio: o "
     "CL do equilíbrio."},
    {Field::kFrontWeight, "o peso no apoio dianteiro", "Peso no apoio dianteiro",
     "O que a balança da frente marca."},
    {Field::kFrontPosition, "a posição do apoio dianteiro", "Posição do apoio dianteiro",
     "Do bordo de ataque da raiz; negativo à frente dele."},
    {Field::kRearWeight, "o peso no apoio traseiro", "Peso no apoio traseiro",
     "O que a balança de trás marca."},
    {Field::kRearPosition, "a posição do apoio traseiro", "Posição do apoio traseiro",
     "Do bordo de ataque da raiz; negativo à frente dele."},
    {Field::kBallastPosition, "a posição do lastro", "Posição do lastro",
     "Onde o lastro iria, em geral no nariz (negativo: à frente do bordo de ataque)."},
    {Field::kBatteryWeight, "o peso da bateria", "Peso da bateria",
     "Opcional: o peso de uma bateria que se possa mover em vez de pôr lastro."},
};

const FieldWords* WordsOf(Field field) {
  for (const FieldWords& words : kWords) {
    if (words.field == field) return &words;
  }
  return nullptr;
}

// "painel 2: a envergadura", "a corda da raiz", "raiz: a torção" (as the
// core words a section's faults).
QString What(FieldId id) {
  const FieldWords* words = WordsOf(id.field);
  const QString what = QString::fromUtf8(words != nullptr ? words->what : "o valor");
  if (id.panel > 0) return QStringLiteral("painel %1: %2").arg(id.panel).arg(what);
  return IsSectionField(id.field) ? QStringLiteral("raiz: ") + what : what;
}

// The section of `design` a section field is about, or null.
Section* SectionOf(Design& design, int section) {
  auto& panels = design.planform.panels;
  if (section == 0) return &design.planform.root;
  if (section < 0 || section > static_cast<int>(panels.size())) return nullptr;
  return &panels[static_cast<std::size_t>(section - 1)].tip;
}

// The name a design keeps for the airfoil typed as `text`: an imported
// airfoil's own name, a built-in's as it shows it ("naca2412" keeps
// "NACA 2412"), "" for the flat plate. Otherwise nullopt and the reason.
std::optional<std::string> AirfoilNameFor(const Design& design, const QString& text,
                                          std::string* reason) {
  const std::string name = text.trimmed().toStdString();
  if (design.airfoils.contains(name)) return name;
  auto builtin = AirfoilFromName(name);
  if (const auto* error = std::get_if<AirfoilError>(&builtin)) {
    *reason = error->message;
    return std::nullopt;
  }
  const std::string& shown = std::get<Airfoil>(builtin).name;
  return shown == kFlatPlateName ? std::string() : shown;
}

// The undo step's name for a change of the field.
QString ChangeText(FieldId id) {
  switch (id.field) {
    case Field::kSweepAngle:
      return QStringLiteral("alterar o enflechamento do painel %1").arg(id.panel);
    case Field::kSpan:
    case Field::kTipChord:
    case Field::kSweep:
    case Field::kElevon:
    case Field::kTwist:
    case Field::kAirfoil:
      if (id.panel == 0)
        return QStringLiteral("alterar %1 da raiz").arg(QString::fromUtf8(WordsOf(id.field)->what));
      return QStringLiteral("alterar %1 do painel %2")
          .arg(QString::fromUtf8(WordsOf(id.field)->what))
          .arg(id.panel);
    default:
      if (IsWeighingField(id.field) || id.field == Field::kWeighing)
        return QStringLiteral("alterar a pesagem");
      return QStringLiteral("alterar ") + What(id);
  }
}

// Which member of a weighing a box holds, and whether it is a length.
double* WeighingValue(BalanceReadings& readings, Field field) {
  switch (field) {
    case Field::kFrontWeight:
      return &readings.front_weight;
    case Field::kFrontPosition:
      return &readings.front_position;
    case Field::kRearWeight:
      return &readings.rear_weight;
    case Field::kRearPosition:
      return &readings.rear_position;
    case Field::kBallastPosition:
      return &readings.ballast_position;
    default:
      return &readings.battery_weight;
  }
}

bool IsLength(Field field) {
  return field == Field::kRootChord || field == Field::kSpan || field == Field::kTipChord ||
         field == Field::kSweep || field == Field::kFrontPosition ||
         field == Field::kRearPosition || field == Field::kBallastPosition;
}

constexpr Field kWeighingFields[] = {Field::kFrontWeight,     Field::kFrontPosition,
                                     Field::kRearWeight,      Field::kRearPosition,
                                     Field::kBallastPosition, Field::kBatteryWeight};

// The box that shows each of the core's faults, and whether the fault is
// about one panel's (or section's) box.
struct FaultBox {
  DesignField fault;
  Field field;
  bool by_panel;
};
constexpr FaultBox kFaultBoxes[] = {
    {DesignField::kRootChord, Field::kRootChord, false},
    {DesignField::kStaticMargin, Field::kStaticMargin, false},
    {DesignField::kSpan, Field::kSpan, true},
    {DesignField::kTipChord, Field::kTipChord, true},
    {DesignField::kSweep, Field::kSweep, true},
    {DesignField::kBalance, Field::kWeighing, false},
    {DesignField::kAirfoil, Field::kAirfoil, true},
    {DesignField::kTwist, Field::kTwist, true},
    {DesignField::kElevon, Field::kElevon, true},
    {DesignField::kFlightWeight, Field::kFlightWeight, false},
    {DesignField::kDesignLift, Field::kDesignLift, false},
};

// Whether an empty text is a value (none) rather than a refused one.
bool MayBeEmpty(Field field) {
  return IsWeighingField(field) || field == Field::kElevon || field == Field::kFlightWeight ||
         field == Field::kDesignLift;
}

// Whether the field belongs to a panel (its tip's section included), so that
// adding, removing or moving panels drops what was typed into it.
bool IsOfAPanel(FieldId id) {
  return IsPanelField(id.field) || (IsSectionField(id.field) && id.panel > 0);
}

// The order problems are listed in: the boxes above the table, the cells
// row by row, the weighing's boxes.
auto DisplayOrder(FieldId id) {
  const int group = IsOfAPanel(id) ? 1 : IsWeighingField(id.field) ? 2 : 0;
  return std::tuple(group, id.panel, static_cast<int>(id.field));
}

}  // namespace

double SweepAngle(const Panel& panel) {
  return std::atan2(panel.sweep, panel.span) * kDegreesPerRadian;
}

double SweepForAngle(double span, double degrees) {
  return span * std::tan(degrees / kDegreesPerRadian);
}

DesignerPresenter::DesignerPresenter(DesignDocument* document, NumberFormat format, QObject* parent)
    : QObject(parent), document_(document), format_(format) {
  connect(document_, &DesignDocument::changed, this, &DesignerPresenter::OnDocumentChanged);
}

void DesignerPresenter::SetNumberFormat(NumberFormat format) {
  if (format.decimal_separator == format_.decimal_separator) return;
  format_ = format;
  typed_.clear();
  Q_EMIT numberFormatChanged(format_);
  Q_EMIT refreshed();
}

void DesignerPresenter::OnDocumentChanged() {
  // Undo, redo or another file shows every value anew.
  if (document_->restoring()) typed_.clear();
  Q_EMIT refreshed();
}

QString DesignerPresenter::ValueText(FieldId id) const {
  const Design& design = document_->design();
  const LengthUnit units = design.units;
  const auto length = [&](double mm) {
    return QString::fromStdString(
        FormatTrimmed(FromMillimetres(mm, units), LengthDecimals(units), format_));
  };
  const auto panel = [&]() -> const Panel* {
    const auto& panels = design.planform.panels;
    if (id.panel < 1 || id.panel > static_cast<int>(panels.size())) return nullptr;
    return &panels[static_cast<std::size_t>(id.panel - 1)];
  };
  switch (id.field) {
    case Field::kName:
      return QString::fromStdString(design.name);
    case Field::kRootChord:
      return length(design.planform.root_chord);
    case Field::kStaticMargin:
      return QString::fromStdString(FormatTrimmed(design.static_margin, kMarginDecimals, format_));
    case Field::kSpan:
      return panel() ? length(panel()->span) : QString();
    case Field::kTipChord:
      return panel() ? length(panel()->tip_chord) : QString();
    case Field::kSweep:
      return panel() ? length(panel()->sweep) : QString();
    case Field::kSweepAngle:
      return panel() ? QString::fromStdString(
                           FormatTrimmed(SweepAngle(*panel()), kAngleDecimals, format_))
                     : QString();
    case Field::kElevon:
      return panel() && panel()->elevon_hinge
                 ? QString::fromStdString(
                       FormatTrimmed(*panel()->elevon_hinge * 100, kHingeDecimals, format_))
                 : QString();
    case Field::kFlightWeight:
      return design.flight_weight ? QString::fromStdString(FormatTrimmed(*design.flight_weight,
                                                                         kWeightDecimals, format_))
                                  : QString();
    case Field::kDesignLift:
      return design.design_lift ? QString::fromStdString(
                                      FormatTrimmed(*design.design_lift, kLiftDecimals, format_))
                                : QString();
    case Field::kTwist:
    case Field::kAirfoil: {
      const Section* section = id.panel == 0 ? &design.planform.root
                               : panel()     ? &panel()->tip
                                             : nullptr;
      if (section == nullptr) return {};
      if (id.field == Field::kTwist)
        return QString::fromStdString(FormatTrimmed(section->twist, kAngleDecimals, format_));
      return QString::fromStdString(section->airfoil.empty() ? std::string(kFlatPlateName)
                                                             : section->airfoil);
    }
    default:
      break;
  }
  if (!IsWeighingField(id.field) || !design.balance) return {};
  BalanceReadings readings = *design.balance;
  const double value = *WeighingValue(readings, id.field);
  if (id.field == Field::kBatteryWeight && value == 0) return {};
  return IsLength(id.field)
             ? length(value)
             : QString::fromStdString(FormatTrimmed(value, kWeightDecimals, format_));
}

QString DesignerPresenter::TypedOrShown(FieldId id) const {
  auto typed = typed_.find(id);
  return typed != typed_.end() ? typed->second.text : ValueText(id);
}

QString DesignerPresenter::Text(FieldId id) const {
  auto typed = typed_.find(id);
  if (typed == typed_.end()) return ValueText(id);
  if (!typed->second.problem.isEmpty()) return typed->second.text;
  if (id.field == Field::kAirfoil) {
    // A name that stands for the section's airfoil stays as typed.
    Design design = document_->design();
    std::string reason;
    const Section* section = SectionOf(design, id.panel);
    const auto name = AirfoilNameFor(design, typed->second.text, &reason);
    return section != nullptr && name == section->airfoil ? typed->second.text : ValueText(id);
  }
  // A text that still reads as the value stays as typed ("300," for 300).
  const QString shown = ValueText(id);
  const auto value = ParseDecimal(typed->second.text.toStdString(), format_);
  const auto expected = ParseDecimal(shown.toStdString(), format_);
  // Before the weighing begins, what is typed waits in its box; an empty
  // weighing box stands for 0.
  if (IsWeighingField(id.field) &&
      (!document_->design().balance || (typed->second.text.trimmed().isEmpty() &&
                                        (shown.isEmpty() || (expected && *expected == 0)))))
    return typed->second.text;
  return value && expected && *value == *expected ? typed->second.text : shown;
}

QString DesignerPresenter::Problem(FieldId id) const {
  if (auto typed = typed_.find(id); typed != typed_.end() && !typed->second.problem.isEmpty())
    return typed->second.problem;
  const auto& error = document_->error();
  if (!error) return {};
  const Field field = id.field == Field::kSweepAngle ? Field::kSweep : id.field;
  const bool matches = std::any_of(std::begin(kFaultBoxes), std::end(kFaultBoxes), [&](auto box) {
    return box.fault == error->field && box.field == field &&
           (!box.by_panel || id.panel == error->panel);
  });
  return matches ? QString::fromStdString(error->message) : QString();
}

QString DesignerPresenter::WeighingProblem() const { return Problem({Field::kWeighing}); }

QString DesignerPresenter::Tip(FieldId id) const {
  const FieldWords* words = WordsOf(id.field);
  return words != nullptr ? QString::fromUtf8(words->tip) : QString();
}

QString DesignerPresenter::Name(Field field) const {
  const FieldWords* words = WordsOf(field);
  return words != nullptr ? QString::fromUtf8(words->name) : QString();
}

QString DesignerPresenter::AccessibleName(FieldId id) const {
  const QString name = Name(id.field);
  if (IsSectionField(id.field) && id.panel == 0) return name + QStringLiteral(" da raiz");
  return id.panel > 0 ? QStringLiteral("%1, painel %2").arg(name).arg(id.panel) : name;
}

void DesignerPresenter::Edit(FieldId id, const QString& text) {
  Design after = document_->design();
  if (id.field == Field::kName) {
    after.name = text.toStdString();
    document_->Change(after, ChangeText(id), id);
    return;
  }
  if (id.field == Field::kAirfoil) {
    Section* section = SectionOf(after, id.panel);
    if (section == nullptr) return;
    std::string reason;
    const auto name = AirfoilNameFor(after, text, &reason);
    // The core's reason, about the section as the core names it.
    const QString where =
        id.panel > 0 ? QStringLiteral("painel %1: ").arg(id.panel) : QStringLiteral("raiz: ");
    typed_[id] = {text, name ? QString() : where + QString::fromStdString(reason)};
    if (name) section->airfoil = *name;
    if (!name || !document_->Change(after, ChangeText(id), id)) Q_EMIT refreshed();
    return;
  }
  const bool weighing = IsWeighingField(id.field);
  const std::optional<double> number = ParseDecimal(text.toStdString(), format_);
  QString problem;
  if (!number && !(MayBeEmpty(id.field) && text.trimmed().isEmpty())) {
    problem = QStringLiteral("%1 deve ser um número").arg(What(id));
  } else if (id.field == Field::kSweepAngle && !(std::abs(*number) < 90)) {
    problem = QStringLiteral("%1 deve estar entre -90° e 90°").arg(What(id));
  }
  typed_[id] = {text, problem};
  // The sweep's two cells are one value: the other one is shown anew.
  if (id.field == Field::kSweep) typed_.erase({Field::kSweepAngle, id.panel});
  if (id.field == Field::kSweepAngle) typed_.erase({Field::kSweep, id.panel});
  bool changed = false;
  if (problem.isEmpty()) {
    if (weighing) {
      changed = ApplyWeighing();
    } else {
      const auto& panels = after.planform.panels;
      if (IsOfAPanel(id) && (id.panel < 1 || id.panel > static_cast<int>(panels.size()))) return;
      // An empty box of a value that may be missing: none.
      const std::optional<double> value =
          number && IsLength(id.field) ? ToMillimetres(*number, after.units) : number;
      const double mm = value.value_or(0);
      Panel* panel = IsPanelField(id.field)
                         ? &after.planform.panels[static_cast<std::size_t>(id.panel - 1)]
                         : nullptr;
      switch (id.field) {
        case Field::kRootChord:
          after.planform.root_chord = mm;
          break;
        case Field::kStaticMargin:
          after.static_margin = mm;
          break;
        case Field::kSpan:
          panel->span = mm;
          break;
        case Field::kTipChord:
          panel->tip_chord = mm;
          break;
        case Field::kSweep:
          panel->sweep = mm;
          break;
        case Field::kSweepAngle:
          panel->sweep = SweepForAngle(panel->span, *number);
          break;
        case Field::kElevon:
          panel->elevon_hinge = value ? std::optional(*value / 100) : std::nullopt;
          break;
        case Field::kTwist:
          SectionOf(after, id.panel)->twist = mm;
          break;
        case Field::kFlightWeight:
          after.flight_weight = value;
          break;
        case Field::kDesignLift:
          after.design_lift = value;
          break;
        default:
          return;
      }
      changed = document_->Change(after, ChangeText(id), id);
    }
  }
  // The same value again ("300," after "300") or a refused text: no change
  // came through the document, but what the views show may differ.
  if (!changed) Q_EMIT refreshed();
}

bool DesignerPresenter::ApplyWeighing() {
  BalanceReadings readings;
  bool any_reading = false;
  for (Field field : kWeighingFields) {
    const QString text = TypedOrShown({field}).trimmed();
    if (text.isEmpty()) {
      // An empty box stays empty (it reads as 0) rather than being filled in.
      typed_.try_emplace({field}, Typed{});
      continue;
    }
    const std::optional<double> value = ParseDecimal(text.toStdString(), format_);
    if (!value) return false;
    *WeighingValue(readings, field) =
        IsLength(field) ? ToMillimetres(*value, document_->design().units) : *value;
    if (field != Field::kBallastPosition && field != Field::kBatteryWeight) any_reading = true;
  }
  Design after = document_->design();
  after.balance = any_reading ? std::optional(readings) : std::nullopt;
  return document_->Change(after, ChangeText({Field::kWeighing}), {Field::kWeighing});
}

void DesignerPresenter::DropTyped(bool (*which)(FieldId)) {
  std::erase_if(typed_, [which](const auto& entry) { return which(entry.first); });
}

void DesignerPresenter::Forget(FieldId id) {
  if (typed_.erase(id) > 0) Q_EMIT refreshed();
}

void DesignerPresenter::SetUnits(LengthUnit units) {
  Design after = document_->design();
  after.units = units;
  // Every length is shown anew in the new unit.
  typed_.clear();
  if (!document_->Change(after,
                         units == LengthUnit::kInch ? QStringLiteral("mostrar em polegadas")
                                                    : QStringLiteral("mostrar em milímetros"),
                         {Field::kUnits})) {
    Q_EMIT refreshed();
  }
  document_->EndTyping();
}

void DesignerPresenter::ClearWeighing() {
  DropTyped([](FieldId id) { return IsWeighingField(id.field); });
  Design after = document_->design();
  after.balance.reset();
  if (!document_->Change(after, ChangeText({Field::kWeighing}), {Field::kWeighing}))
    Q_EMIT refreshed();
  document_->EndTyping();
}

int DesignerPresenter::AddPanel(int row) {
  Design after = document_->design();
  auto& panels = after.planform.panels;
  if (static_cast<int>(panels.size()) >= kMaxPanels) return -1;
  row = std::clamp(row, -1, static_cast<int>(panels.size()) - 1);
  const Panel* before = row < 0 ? nullptr : &panels[static_cast<std::size_t>(row)];
  const double chord = before != nullptr ? before->tip_chord : after.planform.root_chord;
  Panel added{100, chord > 0 ? chord * 0.8 : 100, 30};
  // The new panel carries on the section it starts from: the same airfoil
  // and twist at its tip (it adds no twist of its own), and the elevon of
  // the panel it follows, so that a control surface runs on unbroken.
  added.tip = before != nullptr ? before->tip : after.planform.root;
  if (before != nullptr) added.elevon_hinge = before->elevon_hinge;
  panels.insert(panels.begin() + row + 1, added);
  DropTyped(IsOfAPanel);
  document_->Change(after, QStringLiteral("adicionar o painel %1").arg(row + 2), {Field::kPanels});
  return row + 1;
}

int DesignerPresenter::RemovePanel(int row) {
  Design after = document_->design();
  auto& panels = after.planform.panels;
  if (panels.size() <= 1 || row < 0 || row >= static_cast<int>(panels.size())) return -1;
  panels.erase(panels.begin() + row);
  DropTyped(IsOfAPanel);
  document_->Change(after, QStringLiteral("remover o painel %1").arg(row + 1), {Field::kPanels});
  return std::min(row, static_cast<int>(panels.size()) - 1);
}

int DesignerPresenter::MovePanel(int row, int by) {
  Design after = document_->design();
  auto& panels = after.planform.panels;
  const int to = row + by;
  if (row < 0 || row >= static_cast<int>(panels.size()) || to < 0 ||
      to >= static_cast<int>(panels.size()))
    return -1;
  std::swap(panels[static_cast<std::size_t>(row)], panels[static_cast<std::size_t>(to)]);
  DropTyped(IsOfAPanel);
  document_->Change(after,
                    (by < 0 ? QStringLiteral("mover o painel %1 para cima")
                            : QStringLiteral("mover o painel %1 para baixo"))
                        .arg(row + 1),
                    {Field::kPanels});
  return to;
}

QStringList DesignerPresenter::AirfoilChoices() const {
  QStringList choices{QString::fromUtf8(kFlatPlateName)};
  for (const char* name : kListedAirfoils) choices << QString::fromLatin1(name);
  for (const auto& entry : document_->design().airfoils) {
    const QString name = QString::fromStdString(entry.first);
    if (!choices.contains(name)) choices << name;
  }
  return choices;
}

QString DesignerPresenter::SectionName(int section) {
  return section == 0 ? QStringLiteral("raiz") : QStringLiteral("ponta do painel %1").arg(section);
}

std::optional<Airfoil> DesignerPresenter::SectionAirfoil(int section) const {
  Design design = document_->design();
  const Section* found = SectionOf(design, section);
  if (found == nullptr) return std::nullopt;
  auto airfoil = ResolveAirfoil(design, found->airfoil);
  if (auto* resolved = std::get_if<Airfoil>(&airfoil)) return std::move(*resolved);
  return std::nullopt;
}

QString DesignerPresenter::SectionAirfoilData(int section) const {
  const std::optional<Airfoil> airfoil = SectionAirfoil(section);
  if (!airfoil) return {};
  const ThinAirfoilData data = ThinAirfoil(*airfoil);
  const auto number = [&](double value, int decimals) {
    return QString::fromStdString(FormatFixed(value, decimals, format_));
  };
  return QStringLiteral("α0 %1°, Cm0 %2 (teoria de perfil fino)")
      .arg(number(data.zero_lift_angle, 2), number(data.moment_quarter, 3));
}

QString DesignerPresenter::ImportAirfoil(const QString& path, int section) {
  const auto bytes = ReadFileUpTo(QFile::encodeName(path).toStdString(), kMaxAirfoilFileSize);
  if (const auto* error = std::get_if<FileError>(&bytes))
    return QString::fromStdString(error->message);
  const std::string& text = std::get<std::string>(bytes);
  if (text.size() > kMaxAirfoilFileSize)
    return QStringLiteral("o arquivo passa de 1 MiB: não é um arquivo de coordenadas de perfil");
  auto read = ReadAirfoilDat(text);
  if (const auto* error = std::get_if<AirfoilError>(&read))
    return QString::fromStdString(error->message);
  const Airfoil& airfoil = std::get<Airfoil>(read);
  Design after = document_->design();
  Section* target = SectionOf(after, section);
  if (target == nullptr) return QStringLiteral("a seção escolhida não existe");
  const std::string base =
      !airfoil.name.empty() ? airfoil.name : QFileInfo(path).completeBaseName().toStdString();
  // The same contour under its name again is the same airfoil.
  std::string name = base;
  for (int copy = 2; after.airfoils.contains(name) && after.airfoils.at(name) != airfoil.contour;
       ++copy) {
    name = base + " (" + std::to_string(copy) + ")";
  }
  after.airfoils[name] = airfoil.contour;
  target->airfoil = name;
  typed_.erase({Field::kAirfoil, section});
  const QString step = QStringLiteral("importar o perfil “%1”").arg(QString::fromStdString(name));
  if (!document_->Change(after, step, {Field::kNone})) Q_EMIT refreshed();
  document_->EndTyping();
  return {};
}

QStringList DesignerPresenter::Problems() const {
  std::vector<std::pair<FieldId, QString>> refused;
  for (const auto& [id, typed] : typed_) {
    if (!typed.problem.isEmpty()) refused.emplace_back(id, typed.problem);
  }
  std::sort(refused.begin(), refused.end(), [](const auto& a, const auto& b) {
    return DisplayOrder(a.first) < DisplayOrder(b.first);
  });
  QStringList problems;
  for (const auto& entry : refused) problems << entry.second;
  if (document_->error()) problems << QString::fromStdString(document_->error()->message);
  return problems;
}

Design DesignerPresenter::ShownDesign() const {
  Design shown = document_->last_valid_design();
  shown.units = document_->design().units;
  return shown;
}

std::vector<ResultLine> DesignerPresenter::Results() const {
  if (!analysis()) return {};
  return DesignResultLines(ShownDesign(), *analysis(), format_, calculator_cgs_);
}

void DesignerPresenter::SetCalculatorCgs(const std::optional<CalculatorCgs>& cgs) {
  calculator_cgs_ = cgs;
  Q_EMIT refreshed();
}

QString DesignerPresenter::Report() const {
  if (!Problems().isEmpty() || !analysis()) return {};
  return QString::fromStdString(FormatDesignReport(document_->design(), *analysis(), format_));
}

}  // namespace quellar::designer
