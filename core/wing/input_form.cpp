#include "quellar/wing/input_form.h"

#include <algorithm>
#include <tuple>
#include <variant>

#include "quellar/numbers/decimal_text.h"
#include "quellar/wing/input_value.h"

namespace quellar {
namespace {

constexpr InputField kWeighingFields[] = {InputField::kFrontWeight,     InputField::kFrontPosition,
                                          InputField::kRearWeight,      InputField::kRearPosition,
                                          InputField::kBallastPosition, InputField::kBatteryWeight};

// The readings a weighing cannot do without: both supports' weights and
// positions.
constexpr bool IsNeededReading(InputField field) {
  return field == InputField::kFrontWeight || field == InputField::kFrontPosition ||
         field == InputField::kRearWeight || field == InputField::kRearPosition;
}

auto DisplayOrder(InputId id) {
  const int group = IsOfAPanel(id) ? 1 : IsWeighingField(id.field) ? 2 : 0;
  return std::tuple(group, id.panel, static_cast<int>(id.field));
}

bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void InputForm::SetFormat(NumberFormat format) {
  format_ = format;
  typed_.clear();
}

void InputForm::ForgetPanels() {
  std::erase_if(typed_, [](const auto& entry) { return IsOfAPanel(entry.first); });
}

void InputForm::ForgetWeighing() {
  std::erase_if(typed_, [](const auto& entry) { return IsWeighingField(entry.first.field); });
}

std::string InputForm::Text(const Design& design, InputId id) const {
  const std::string shown = InputText(design, id, format_);
  const auto typed = typed_.find(id);
  if (typed == typed_.end()) return shown;
  const Typed& entry = typed->second;
  if (!entry.problem.empty() || IsWeighingField(id.field)) return entry.text;
  if (id.field == InputField::kName) return shown;
  if (id.field == InputField::kAirfoil) {
    // A name that stands for the section's airfoil stays as typed.
    const auto name = AirfoilNameFor(design, id.panel, entry.text);
    const Section* section = SectionOf(design, id.panel);
    const auto* kept = std::get_if<std::string>(&name);
    return section != nullptr && kept != nullptr && *kept == section->airfoil ? entry.text : shown;
  }
  // A text that still reads as the value stays as typed ("300," for 300).
  const auto value = ParseDecimal(entry.text, format_);
  const auto expected = ParseDecimal(shown, format_);
  return value && expected && *value == *expected ? entry.text : shown;
}

std::string InputForm::Problem(const Design& /*design*/, const std::optional<DesignError>& error,
                               InputId id) const {
  if (auto typed = typed_.find(id); typed != typed_.end() && !typed->second.problem.empty())
    return typed->second.problem;
  if (!error) return {};
  const std::optional<InputId> box = InputOfError(*error);
  if (!box) return {};
  const InputId asked =
      id.field == InputField::kSweepAngle ? InputId{InputField::kSweep, id.panel} : id;
  return *box == asked ? error->message : std::string();
}

std::vector<InputProblem> InputForm::Problems(const std::optional<DesignError>& error) const {
  std::vector<InputProblem> problems;
  for (const auto& [id, typed] : typed_) {
    if (!typed.problem.empty()) problems.push_back({id, typed.problem});
  }
  std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) {
    return DisplayOrder(a.id) < DisplayOrder(b.id);
  });
  // The core's error about a box whose typed text is refused is that box's
  // earlier value: the box shows the typed text's problem only.
  if (error) {
    const InputId box = InputOfError(*error).value_or(InputId{});
    const auto typed = typed_.find(box);
    if (typed == typed_.end() || typed->second.problem.empty())
      problems.push_back({box, error->message});
  }
  return problems;
}

std::optional<Design> InputForm::Edit(const Design& design, InputId id, std::string_view text) {
  // The box's own text again (a box touched and left): nothing changes, so
  // a value stored with more digits than the box shows is never rounded.
  if (!typed_.contains(id) && text == InputText(design, id, format_) && !IsWeighingField(id.field))
    return std::nullopt;
  Design after = design;
  if (id.field == InputField::kName) {
    after.name = std::string(text);
    return after;
  }
  if (id.field == InputField::kAirfoil) {
    Section* section = SectionOf(after, id.panel);
    if (section == nullptr) return std::nullopt;
    auto name = AirfoilNameFor(design, id.panel, text);
    const auto* error = std::get_if<DesignError>(&name);
    typed_[id] = {std::string(text), error != nullptr ? error->message : std::string()};
    if (error != nullptr) return std::nullopt;
    section->airfoil = std::get<std::string>(std::move(name));
    return after;
  }
  if (EntryOf(id.field) == nullptr || id.field == InputField::kUnits) return std::nullopt;
  if (IsOfAPanel(id) &&
      (id.panel < 1 || id.panel > static_cast<int>(design.planform.panels.size())))
    return std::nullopt;
  auto read = ReadInputNumber(id, text, design.units, format_);
  const auto* problem = std::get_if<std::string>(&read);
  typed_[id] = {std::string(text), problem != nullptr ? *problem : std::string()};
  // The sweep's two cells are one value: the other one is shown anew.
  if (id.field == InputField::kSweep) typed_.erase({InputField::kSweepAngle, id.panel});
  if (id.field == InputField::kSweepAngle) typed_.erase({InputField::kSweep, id.panel});
  if (problem != nullptr) return std::nullopt;
  if (IsWeighingField(id.field)) return EditWeighing(design);
  if (!SetInputNumber(after, id, std::get<std::optional<double>>(read))) return std::nullopt;
  return after;
}

std::optional<Design> InputForm::EditWeighing(const Design& design) {
  Design after = design;
  after.balance = BalanceReadings{};
  bool complete = true;
  for (InputField field : kWeighingFields) {
    const std::string text = Text(design, {field});
    // A box left empty stays empty rather than being filled in.
    typed_.try_emplace({field}, Typed{text, {}});
    if (Blank(text)) {
      if (IsNeededReading(field)) complete = false;
      continue;
    }
    auto read = ReadInputNumber({field}, text, design.units, format_);
    const auto* value = std::get_if<std::optional<double>>(&read);
    if (value == nullptr) return std::nullopt;
    SetInputNumber(after, {field}, *value);
  }
  if (!complete) after.balance.reset();
  if (after == design) return std::nullopt;
  return after;
}

std::string ProblemSummary(const std::vector<InputProblem>& problems) {
  if (problems.empty()) return {};
  if (problems.size() == 1) return problems.front().message;
  return std::to_string(problems.size()) + " problemas: " + problems.front().message;
}

std::string ProblemListText(const std::vector<InputProblem>& problems) {
  std::string text;
  for (const InputProblem& problem : problems) {
    if (!text.empty()) text += '\n';
    text += problem.message;
  }
  return text;
}

std::string UnitsChangeName(LengthUnit units) {
  return units == LengthUnit::kInch ? "mostrar em polegadas" : "mostrar em milímetros";
}

std::string MarginBandNote() {
  return "recomendado: " + FormatTrimmed(kStaticMarginLow, 0, NumberFormat{}) + " a " +
         FormatTrimmed(kStaticMarginHigh, 0, NumberFormat{}) + " %";
}

std::string InputChangeName(InputId id) {
  if (IsWeighingField(id.field) || id.field == InputField::kWeighing) return "alterar a pesagem";
  const InputEntry* entry = EntryOf(id.field);
  if (entry == nullptr) return "alterar o projeto";
  if (id.field == InputField::kSweepAngle)
    return "alterar o enflechamento do painel " + std::to_string(id.panel);
  if (IsOfAPanel(id))
    return "alterar " + std::string(entry->what) + " do painel " + std::to_string(id.panel);
  if (IsSectionField(id.field)) return "alterar " + std::string(entry->what) + " da raiz";
  return "alterar " + std::string(entry->what);
}

}  // namespace quellar
