#include "quellar/workshop/trim_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "quellar/drawing/text_wrap.h"
#include "quellar/numbers/decimal_text.h"
#include "quellar/wing/cg_verdict.h"
#include "quellar/wing/design_report.h"

namespace quellar {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// The speed axis ends at most at this many times the lowest speed.
constexpr double kSpeedSpread = 3;

const Colour kInk{27, 27, 27, 255};
const Colour kGrid{27, 27, 27, 40};
const Colour kPoints{31, 78, 140, 255};

// A tick step of 1, 2 or 5 times a power of ten giving about five steps
// over `span` > 0.
double NiceStep(double span) {
  const double rough = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double step : {1.0, 2.0, 5.0}) {
    if (step * power >= rough) return step * power;
  }
  return 10 * power;
}

int DecimalsOf(double step) {
  return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

DrawText Label(std::string text, DrawPoint at, double size, TextAnchor anchor,
               TextBaseline baseline, double rotation = 0) {
  return {"legenda", std::move(text),     at,  size, anchor, baseline,
          rotation,  TextWeight::kNormal, kInk};
}

}  // namespace

TrimPlotScale TrimPlotScaleOf(const DesignAnalysis& analysis) {
  TrimPlotScale scale;
  scale.speeds = analysis.flight_weight.has_value();
  for (const TrimRow& row : analysis.trim_table) {
    scale.deflections.push_back(row.deflection);
    if (scale.speeds) {
      scale.values.push_back(row.speed.value_or(kNone));
    } else {
      scale.values.push_back(row.trim ? row.trim->cl : kNone);
    }
  }
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  for (double value : scale.values) {
    if (!std::isfinite(value)) continue;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  if (!(high >= low)) {  // nothing to draw
    low = 0;
    high = 1;
  }
  // Near zero lift the speed runs away: the lowest speeds matter.
  if (scale.speeds) high = std::min(high, kSpeedSpread * low);
  low = std::min(low, 0.0);
  high = std::max(high, 0.0);
  if (high - low < 1e-9) high = low + 1;
  scale.step = NiceStep(high - low);
  scale.low = std::floor(low / scale.step) * scale.step;
  scale.high = std::ceil(high / scale.step) * scale.step;
  if (scale.speeds && scale.high - high < 0.05 * (scale.high - scale.low)) scale.high += scale.step;
  scale.decimals = DecimalsOf(scale.step);
  return scale;
}

std::string TrimPlotDeflectionTitle() { return "Elevon (°)"; }

std::string TrimPlotValueTitle(bool speeds) {
  return speeds ? "Velocidade (m/s)" : "CL de equilíbrio";
}

std::string TrimPlotNoWeightNote() { return "Informe o peso em voo para ver a velocidade."; }

std::string TrimPlotNothingTrims(bool speeds) {
  return speeds ? "Não equilibra com sustentação positiva em nenhuma deflexão."
                : "Sem equilíbrio: o CG está no ponto neutro.";
}

std::string TrimPlotNote(const DesignAnalysis& analysis, const TrimPlotScale& scale,
                         NumberFormat format) {
  if (!scale.speeds) return TrimPlotNoWeightNote();
  const std::vector<TrimTableText> rows = TrimTableTexts(analysis, format);
  std::string beyond;
  for (std::size_t i = 0; i < scale.values.size() && i < rows.size(); ++i) {
    if (!(scale.values[i] > scale.high)) continue;
    if (!beyond.empty()) beyond += ", ";
    beyond += rows[i].deflection + " " + rows[i].speed;
  }
  if (beyond.empty()) return {};
  return "▲ acima de " + FormatFixed(scale.high, scale.decimals, format) + " m/s: " + beyond;
}

std::string TrimPlotEmptyText(const DesignAnalysis& analysis, const TrimPlotScale& scale) {
  return IsUnstable(analysis.static_margin) ? std::string(kUnstableAdvice)
                                            : TrimPlotNothingTrims(scale.speeds);
}

std::string TrimPlotCaption() {
  return "Deflexão dos elevons em graus: positiva com o bordo de fuga para baixo, negativa com "
         "ele para cima (mais reflexo). Cada ponto é o equilíbrio com essa deflexão.";
}

DisplayList TrimPlotDrawing(const DesignAnalysis& analysis, NumberFormat format,
                            const TrimPlotSize& size) {
  const TrimPlotScale scale = TrimPlotScaleOf(analysis);
  const double t = size.text;
  DisplayList list;

  // The frame: room for the value numbers and title at the left, the
  // deflection numbers and title below, the note above.
  std::size_t widest = 0;
  for (double v = scale.low; v <= scale.high + scale.step / 2; v += scale.step) {
    widest = std::max(widest, TextCharacters(FormatTrimmed(v, scale.decimals, format)));
  }
  std::vector<std::string> note;
  if (!scale.speeds) {
    note = WrapAtSpaces(
        TrimPlotNoWeightNote(),
        static_cast<std::size_t>(std::max(10.0, (size.width - 0.8 * t) / (kWideTextAdvance * t))));
  }
  const double left = 1.3 * t + static_cast<double>(widest) * kWideTextAdvance * t + 0.4 * t;
  const double top = (0.2 + 1.2 * static_cast<double>(note.size())) * t + 0.6 * t;
  const double right = size.width - 0.9 * t;
  const double bottom = size.height - 2.4 * t;
  if (right <= left || bottom <= top) return list;
  const double range = 2.0 * kTrimTableLimit;
  const auto x_of = [&](double deflection) {
    return left + (deflection + kTrimTableLimit) / range * (right - left);
  };
  const auto y_of = [&](double value) {
    return bottom - std::min((value - scale.low) / (scale.high - scale.low), 1.0) * (bottom - top);
  };

  // The value axis: grid lines and numbers at every step, 0 stronger.
  for (double v = scale.low; v <= scale.high + scale.step / 2; v += scale.step) {
    const double y = y_of(v);
    const bool zero = std::abs(v) < scale.step / 2;
    list.Line("grade", {left, y}, {right, y}, {0, zero ? kInk : kGrid, {}});
    list.Text(Label(FormatTrimmed(v, scale.decimals, format), {left - 0.3 * t, y}, t,
                    TextAnchor::kEnd, TextBaseline::kMiddle));
  }
  // The deflection axis: ticks every step of the table, numbers every 5°.
  list.Line("eixo", {left, bottom}, {left, top}, {0, kInk, {}});
  for (int d = -kTrimTableLimit; d <= kTrimTableLimit; d += kTrimTableStep) {
    list.Line("eixo", {x_of(d), bottom}, {x_of(d), bottom + 0.25 * t}, {0, kInk, {}});
  }
  for (int d = -kTrimTableLimit; d <= kTrimTableLimit; d += kTrimPlotLabelStep) {
    list.Text(Label(FormatTrimmed(d, 0, format), {x_of(d), bottom + 0.3 * t}, t,
                    TextAnchor::kMiddle, TextBaseline::kTop));
  }
  list.Text(Label(TrimPlotDeflectionTitle(), {(left + right) / 2, bottom + 1.3 * t}, t,
                  TextAnchor::kMiddle, TextBaseline::kTop));
  list.Text(Label(TrimPlotValueTitle(scale.speeds), {0.2 * t, (top + bottom) / 2}, t,
                  TextAnchor::kMiddle, TextBaseline::kTop, -90));
  for (std::size_t i = 0; i < note.size(); ++i) {
    list.Text(Label(note[i], {0.4 * t, (0.2 + 1.2 * static_cast<double>(i)) * t}, t,
                    TextAnchor::kStart, TextBaseline::kTop));
  }

  // The points, joined where neighbouring rows both have one.
  const auto& values = scale.values;
  if (std::none_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) {
    list.Text(Label(TrimPlotEmptyText(analysis, scale), {(left + right) / 2, (top + bottom) / 2}, t,
                    TextAnchor::kMiddle, TextBaseline::kMiddle));
    return list;
  }
  const Stroke join{0.15 * t, kPoints, {}};
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (std::isfinite(values[i - 1]) && std::isfinite(values[i])) {
      list.Line("pontos", {x_of(scale.deflections[i - 1]), y_of(values[i - 1])},
                {x_of(scale.deflections[i]), y_of(values[i])}, join);
    }
  }
  const double r = 0.22 * t;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!std::isfinite(values[i])) continue;
    const DrawPoint at{x_of(scale.deflections[i]), y_of(values[i])};
    std::vector<DrawPoint> shape;
    if (values[i] <= scale.high) {
      constexpr int kSides = 16;
      for (int k = 0; k < kSides; ++k) {
        const double a = 2 * std::numbers::pi * k / kSides;
        shape.push_back({at.x + r * std::cos(a), at.y + r * std::sin(a)});
      }
    } else {  // beyond the axis's top
      shape = {{at.x, at.y - 1.5 * r},
               {at.x + 1.3 * r, at.y + 0.8 * r},
               {at.x - 1.3 * r, at.y + 0.8 * r}};
    }
    list.Area("pontos", std::move(shape), kPoints);
  }
  return list;
}

}  // namespace quellar
