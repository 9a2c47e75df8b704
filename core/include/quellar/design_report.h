// The results of a design as texts: the short Portuguese report that a
// builder pastes into a forum post, and the full-precision JSON object.
#pragma once

#include <string>

#include "quellar/design.h"
#include "quellar/number_format.h"

namespace quellar {

// Lengths to 0.1 mm (or 0.01 in when the design is shown in inches),
// percentages to 0.1, areas in dm^2, with the format's decimal separator;
// one fact a line, ending in a line break. The designer's "Copiar
// resultados" and `quellar-cg --design` print exactly this.
std::string FormatDesignReport(const Design& design, const DesignAnalysis& analysis,
                               NumberFormat format);

// One JSON object with the result names (span, area, aspect_ratio, taper,
// mac, mac_y, mac_x, np_geometric, np, cl_alpha, static_margin, cg,
// cg_aft_limit, cg_forward_limit, and balance when weighed), full precision,
// "." always, in millimetres.
std::string FormatDesignJson(const Design& design, const DesignAnalysis& analysis);

}  // namespace quellar
