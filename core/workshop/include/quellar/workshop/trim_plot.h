// The trim plot: the trim speed against the elevons' deflection, or, for a
// design without a flight weight, the trim's lift coefficient, with a note
// asking for the weight. A point for each deflection of the trim table
// where the wing flies with positive lift, joined where they follow one
// another. The speed axis ends at most at three times the lowest speed: a
// speed beyond (the lift near zero) is a triangle at its top edge, which
// the desktop's note explains (TrimPlotNote).
//
// TrimPlotScale is the value axis (the desktop's painter places it with its
// font); TrimPlotDrawing the whole plot as a display list in millimetres,
// which the web page paints as SVG; TrimPlotCaption the sign convention in
// words, for the text beside the plot.
#pragma once

#include <string>
#include <vector>

#include "quellar/drawing/display_list.h"
#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"

namespace quellar {

// The deflections whose numbers the horizontal axis writes: every 5°.
inline constexpr int kTrimPlotLabelStep = 5;

struct TrimPlotScale {
  bool speeds = true;               // speeds in m/s (a flight weight), else CL
  std::vector<double> deflections;  // degrees, one per row of the trim table
  std::vector<double> values;       // one per row; NaN where the row has none
  double low = 0;                   // the axis from low to high in steps of step
  double high = 1;
  double step = 1;
  int decimals = 0;  // the decimals that write every step exactly
};

TrimPlotScale TrimPlotScaleOf(const DesignAnalysis& analysis);

// The words of the plot: its axes' titles, the note without a flight
// weight, and the line drawn when nothing trims.
std::string TrimPlotDeflectionTitle();
std::string TrimPlotValueTitle(bool speeds);
std::string TrimPlotNoWeightNote();
std::string TrimPlotNothingTrims(bool speeds);

// The note across the plot's top: TrimPlotNoWeightNote() without a flight
// weight; with speeds above the axis, which ones, in the trim table's words
// ("▲ acima de 40 m/s: +2° 55,1 m/s"); "" otherwise.
std::string TrimPlotNote(const DesignAnalysis& analysis, const TrimPlotScale& scale,
                         NumberFormat format);
// The line drawn where no point is: kUnstableAdvice for a CG behind the NP,
// otherwise TrimPlotNothingTrims(scale.speeds).
std::string TrimPlotEmptyText(const DesignAnalysis& analysis, const TrimPlotScale& scale);

// The elevons' sign convention as a sentence.
std::string TrimPlotCaption();

// The plot `width` by `height` mm with texts `text` mm high: the frame's
// top-left corner at (0, 0), y down (display_list.h). Layers: "grade"
// (grid lines and the zero line), "eixo" (axes and ticks), "legenda" (the
// numbers, titles and notes), "pontos" (the points and their joins).
struct TrimPlotSize {
  double width = 100;
  double height = 58;
  double text = 3.4;
};
DisplayList TrimPlotDrawing(const DesignAnalysis& analysis, NumberFormat format,
                            const TrimPlotSize& size = {});

}  // namespace quellar
