// The boxes of a design as a user types into them: what each box shows, why
// it is refused, every problem at once, and the design an edit makes. The
// design itself (and its undo history) is kept by the caller; the form
// keeps only the texts typed and not yet shown anew, so that typing is
// never disturbed ("300," stays while it reads as 300).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/wing/input_field.h"

namespace quellar {

// A refused value: the box it is about (kNone when no box holds it) and the
// reason in words.
struct InputProblem {
  InputId id;
  std::string message;

  friend bool operator==(const InputProblem&, const InputProblem&) = default;
};

class InputForm {
 public:
  explicit InputForm(NumberFormat format = {}) : format_(format) {}

  NumberFormat format() const { return format_; }
  // Another decimal separator: every box shows its value anew.
  void SetFormat(NumberFormat format);

  // What the box of `id` shows: the text typed into it while that is refused
  // or still reads as the value (a weighing box's while it is typed),
  // otherwise InputText.
  std::string Text(const Design& design, InputId id) const;
  // Why the box of `id` is refused: its typed text's problem, else the
  // core's `error` when it is about this box (the sweep's shows in both of
  // its cells); "" when it is fine.
  std::string Problem(const Design& design, const std::optional<DesignError>& error,
                      InputId id) const;
  // Every problem, in the order the boxes appear (the boxes above the table,
  // the cells row by row, the weighing's boxes), the core's error last
  // unless its box shows a refused text of its own.
  std::vector<InputProblem> Problems(const std::optional<DesignError>& error) const;

  // The user typed `text` into the box of `id`: the design it makes, or
  // nullopt when it makes none (a refused text, a text that is the box's
  // own, a weighing box while the four readings are not all in). The
  // weighing is the six boxes read together once the two supports' weights
  // and positions are typed (the ballast position empty is 0, the battery's
  // none); emptying one of them removes it.
  std::optional<Design> Edit(const Design& design, InputId id, std::string_view text);

  // Drops what was typed into one box, into the panels' cells (after the
  // panels changed), into the weighing's boxes, or everywhere (undo, another
  // file, another unit).
  void Forget(InputId id) { typed_.erase(id); }
  void ForgetPanels();
  void ForgetWeighing();
  void ForgetAll() { typed_.clear(); }
  bool HasTyped(InputId id) const { return typed_.contains(id); }

 private:
  struct Typed {
    std::string text;
    std::string problem;  // "" when the text reads
  };
  std::optional<Design> EditWeighing(const Design& design);

  NumberFormat format_;
  std::map<InputId, Typed> typed_;
};

// The status bar's line for `problems`: "" for none, the problem itself for
// one, "3 problemas: " and the first for more.
std::string ProblemSummary(const std::vector<InputProblem>& problems);
// Every problem, one a line, for a tooltip or a list.
std::string ProblemListText(const std::vector<InputProblem>& problems);

// The undo step's name for showing the design in `units`: "mostrar em
// polegadas", "mostrar em milímetros".
std::string UnitsChangeName(LengthUnit units);

// The recommended static-margin band as the margin box's note says it:
// "recomendado: 5 a 15 %".
std::string MarginBandNote();

// The undo step's name for a change of the box: "alterar a torção do
// painel 2", "alterar a pesagem", "alterar a corda da raiz".
std::string InputChangeName(InputId id);

}  // namespace quellar
