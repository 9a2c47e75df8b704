// Between the design document and the designer's widgets: the one place
// where the designer's values are parsed, checked, worded and formatted.
//
// It owns the number format the window was given, the text typed into every
// box and cell (with why it is refused, when it is), the problems of the
// design as the status bar lists them, and the result lines. Widgets show
// what it says and hand it what the user typed; they never parse or format a
// value themselves.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "design_document.h"
#include "field_id.h"
#include "quellar/numbers/number_format.h"
#include "quellar/wing/airfoil.h"
#include "quellar/wing/design_report.h"

namespace quellar::designer {

class DesignerPresenter : public QObject {
  Q_OBJECT

 public:
  DesignerPresenter(DesignDocument* document, NumberFormat format, QObject* parent = nullptr);

  DesignDocument& document() const { return *document_; }
  NumberFormat number_format() const { return format_; }
  // A new decimal separator for everything shown from now on; what was typed
  // and not read yet is dropped, every box shows its value anew.
  void SetNumberFormat(NumberFormat format);

  // What a field's box or cell shows: the text typed into it while that is
  // refused or still reads as the field's value (so typing is never
  // disturbed), otherwise the value in the design's unit and the number
  // format. The name's text is the name; the weighing's boxes are empty
  // without a weighing (the battery's also when it weighs 0).
  QString Text(FieldId id) const;
  // Why the field's value is refused: the typed text is not a number (or an
  // angle not within ±90°), or the core's message for this field; "" when
  // it is fine.
  QString Problem(FieldId id) const;
  // The field's explanation, for its tooltip when it has no problem.
  QString Tip(FieldId id) const;
  // The field's name as a screen reader says it ("Corda da raiz").
  QString AccessibleName(FieldId id) const;
  // The value's name whatever its panel or section ("Envergadura").
  QString Name(Field field) const;

  // The user typed `text` into the field: read it and, when it reads, change
  // the design (one undo step per field and typing run). A weighing box's
  // text changes the weighing once every weighing box reads (an empty box
  // counts as 0; all four reading boxes empty: no weighing).
  void Edit(FieldId id, const QString& text);
  // Drops what was typed into the field (Esc): it shows its value again.
  void Forget(FieldId id);
  void SetUnits(LengthUnit units);
  // Empties the weighing's boxes and removes the weighing from the design.
  void ClearWeighing();

  // Panels: a new one after `row` (0-based) with a tip chord 80 % of the
  // chord it starts from; the one at `row` removed; the one at `row` moved
  // by `by` places. Each one undo step. The row to select afterwards, or -1
  // when nothing was done.
  int AddPanel(int row);
  int RemovePanel(int row);
  int MovePanel(int row, int by);

  // The airfoils the chooser lists: the flat plate, common NACA sections,
  // then the design's imported ones by name. Any NACA four- or five-digit
  // name may be typed besides.
  QStringList AirfoilChoices() const;
  // A section's name as the page says it: "raiz" for 0, "ponta do painel N".
  static QString SectionName(int section);
  // The airfoil section `section` (0: the root, N: panel N's tip) has in the
  // design; nullopt when there is no such section or its name does not
  // resolve.
  std::optional<Airfoil> SectionAirfoil(int section) const;
  // What thin-airfoil theory gives that airfoil, worded with its source:
  // "α0 -2,08°, Cm0 -0,053 (teoria de perfil fino)"; "" without an airfoil.
  QString SectionAirfoilData(int section) const;
  // Reads the coordinate file at `path` (ReadFileUpTo, ReadAirfoilDat) and
  // adds its airfoil to the design's imported ones, named by its name line
  // (" (2)", " (3)"… added while that name holds another contour), and gives
  // it to `section`: one undo step. "" when done, otherwise why not (the
  // reader's Portuguese reason, with its line).
  QString ImportAirfoil(const QString& path, int section);

  // Every reason why what the boxes show is not a valid design, in the order
  // the boxes appear (the typed texts first, then the core's message); empty
  // when valid.
  QStringList Problems() const;
  // The problem of the weighing as a whole (the core's message, such as a
  // negative weight), or "".
  QString WeighingProblem() const;

  // The last valid design shown in the current unit, and its analysis
  // (nullopt until there is one).
  Design ShownDesign() const;
  const std::optional<DesignAnalysis>& analysis() const { return document_->last_valid_analysis(); }
  // The result lines of the shown design (empty without an analysis), with
  // the calculator's CGs against it when set.
  std::vector<ResultLine> Results() const;
  // The calculator's CGs of the wing the design was started from (none: a
  // design of its own, such as one opened or new).
  void SetCalculatorCgs(const std::optional<CalculatorCgs>& cgs);
  // The report "Copiar resultados" copies; "" while there are problems.
  QString Report() const;

 Q_SIGNALS:
  // After anything a view shows may have changed: the design, a typed text,
  // a problem, the number format.
  void refreshed();
  // After SetNumberFormat changed the separator (before refreshed()).
  void numberFormatChanged(quellar::NumberFormat format);

 private:
  struct Typed {
    QString text;
    QString problem;  // "" when the text reads
  };

  void OnDocumentChanged();
  QString ValueText(FieldId id) const;
  QString TypedOrShown(FieldId id) const;
  bool ApplyWeighing();
  void DropTyped(bool (*which)(FieldId));

  DesignDocument* document_;
  NumberFormat format_;
  std::map<FieldId, Typed> typed_;
  std::optional<CalculatorCgs> calculator_cgs_;
};

// A panel's leading-edge angle in degrees (atan of sweep over span), and the
// sweep for an angle; angles strictly within ±90°.
double SweepAngle(const Panel& panel);
double SweepForAngle(double span, double degrees);

}  // namespace quellar::designer
