// An input's value in a design: the text its box shows, the value a typed
// text stands for (or why it is refused, in words), and the design with a
// new value. The one parse (ParseDecimal, either separator) and the one box
// text (FormatTrimmed, ties to even) of every view.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/wing/input_field.h"

namespace quellar {

// The most decimals a box shows: a value the design stores with more is
// shown rounded to this many.
inline constexpr int kMaxBoxDecimals = 6;

// What the box of `id` shows for the value `design` holds: the name, the
// airfoil as the chooser names it ("placa plana", "NACA 2412"), a number in
// the design's unit with at least the field's decimals and never fewer than
// the value needs to read back exactly (up to kMaxBoxDecimals: a twist of
// -1.125 is "-1,125", a hinge of 0.8125 is "81,25"), trailing zeros dropped;
// "" for a value that is none, for a weighing box without a weighing and for
// a battery that weighs 0; "mm" or "in" for the units.
std::string InputText(const Design& design, InputId id, NumberFormat format);

// A number typed into the box of `id`, in the file's unit (millimetres, a
// hinge as a chord fraction); nullopt for an empty text where empty means
// none. Or why it is refused, naming the field: "painel 2: a envergadura
// deve ser um número"; the other separator where a thousands separator would
// stand ("1.200" with the decimal comma, "1,000" with the point) is refused
// with how to type it; an angle of the leading edge must lie within ±90°.
// Not for the name, the units and the airfoil.
std::variant<std::optional<double>, std::string> ReadInputNumber(InputId id, std::string_view text,
                                                                 LengthUnit units,
                                                                 NumberFormat format);

// Why `text` is refused for having the other separator where a thousands
// separator would stand, as "o peso em voo: …"; nullopt when it has not.
std::optional<std::string> ThousandsSeparatorProblem(InputId id, std::string_view text,
                                                     NumberFormat format);

// `design` with the value of a numeric field set (in the file's unit; none
// for an empty box that means none); false, and `design` untouched, when the
// field is not a number's or its panel or section does not exist. The sweep
// angle sets the sweep for the panel's span.
bool SetInputNumber(Design& design, InputId id, std::optional<double> value);

// The name a design keeps for the airfoil typed as `text` into section
// `section`'s chooser: an imported airfoil's own name, a built-in's as it
// shows it ("naca2412" keeps "NACA 2412"), "" for the flat plate. Otherwise
// the reason, about the section: "painel 2: …", "raiz: …".
std::variant<std::string, DesignError> AirfoilNameFor(const Design& design, int section,
                                                      std::string_view text);

// The section `section` names (0: the root, N: panel N's tip), or null.
Section* SectionOf(Design& design, int section);
const Section* SectionOf(const Design& design, int section);

// A panel's leading-edge angle in degrees (atan of sweep over span), and the
// sweep for an angle; angles strictly within ±90°.
double SweepAngle(const Panel& panel);
double SweepForAngle(double span, double degrees);

}  // namespace quellar
