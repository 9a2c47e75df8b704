#include "quellar/workshop/rib_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "quellar/drawing/text_wrap.h"
#include "quellar/numbers/decimal_text.h"
#include "quellar/workshop/planform_drawing.h"

namespace quellar {
namespace {

// Millimetres out from the outline to a mark's tick end and to its number
// (the second set at a joint further out).
constexpr double kMarkTick = 2.5;
constexpr double kMarkNumber[] = {5, 10};
constexpr double kTick = 1.5;       // half a 10 mm tick
constexpr double kLongTick = 3;     // half a tick at every 50 mm
constexpr double kHingeBeyond = 3;  // the hinge line past the outline
constexpr double kRoom = 4;         // round the drawing, past the marks' numbers
constexpr double kCaptionLine = 4.2;
constexpr std::size_t kCaptionLines = 3;
constexpr double kCgRadius = 2;

// Text sizes: typographic points as millimetres.
constexpr double kPoint = 25.4 / 72;
constexpr double kTitleSize = 9 * kPoint;
constexpr double kCaptionSize = 7.5 * kPoint;
constexpr double kNumberSize = 7 * kPoint;
constexpr double kCgSize = 6 * kPoint;

const Colour kBlack{0, 0, 0, 255};
const Colour kChordGrey{110, 110, 110, 255};
const Colour kTickGrey{60, 60, 60, 255};
const Colour kHingeBlue{30, 80, 200, 255};
const Colour kCgRed{200, 30, 30, 255};

DrawPoint Drawing(FacePoint p) { return {p.x, -p.z}; }
DrawPoint Plus(DrawPoint a, double k, DrawPoint d) { return {a.x + k * d.x, a.y + k * d.y}; }

// The chord line's unit vector square to it, up the section (towards -y).
DrawPoint Up(const RibTemplate& rib) {
  const DrawPoint a = Drawing(rib.leading);
  const DrawPoint b = Drawing(rib.trailing);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length == 0) return {0, -1};
  return {(b.y - a.y) / length, -(b.x - a.x) / length};
}

using Segment = std::pair<DrawPoint, DrawPoint>;

Segment TickLine(const RibTemplate& rib, std::size_t i) {
  const double half = i % 5 == 0 ? kLongTick : kTick;
  const DrawPoint at = Drawing(rib.ticks[i]);
  return {Plus(at, -half, Up(rib)), Plus(at, half, Up(rib))};
}

Segment HingeLine(const RibTemplate& rib, const RibHinge& hinge) {
  return {Plus(Drawing(hinge.lower), -kHingeBeyond, Up(rib)),
          Plus(Drawing(hinge.upper), kHingeBeyond, Up(rib))};
}

DrawPoint Outward(const RibMark& mark) { return {mark.outward.x, -mark.outward.z}; }

DrawPoint NumberAt(const RibMark& mark, std::size_t set) {
  return Plus(Drawing(mark.at), kMarkNumber[std::min<std::size_t>(set, 1)], Outward(mark));
}

bool CgOnChord(const RibTemplate& rib) {
  return rib.cg_from_leading >= 0 && rib.cg_from_leading <= rib.chord;
}

// The section's own drawing with its marks' numbers, without the caption.
DrawBounds DrawnBox(const RibTemplate& rib) {
  DisplayList points;
  const auto add = [&points](const Segment& s) { points.Line("", s.first, s.second, {}); };
  add({Drawing(rib.leading), Drawing(rib.trailing)});
  for (const FacePoint& p : rib.outline) add({Drawing(p), Drawing(p)});
  for (std::size_t i = 0; i < rib.ticks.size(); ++i) add(TickLine(rib, i));
  for (const RibHinge& hinge : rib.hinges) add(HingeLine(rib, hinge));
  for (std::size_t s = 0; s < rib.marks.size(); ++s) {
    for (const RibMark& mark : rib.marks[s].marks) add({NumberAt(mark, s), NumberAt(mark, s)});
  }
  const DrawBounds box = *points.Bounds();
  return {box.left - kRoom, box.top - kRoom, box.right + kRoom, box.bottom + kRoom};
}

std::string PanelEnd(const RibMarkSet& set) {
  return "painel " + std::to_string(set.panel) + (set.outer_end ? " (ponta)" : " (raiz)");
}

// The circle of `radius` round `c` from `from` to `to` degrees, clockwise on
// the drawing (y down), as points `step` degrees apart.
std::vector<DrawPoint> Arc(DrawPoint c, double radius, int from, int to, int step) {
  std::vector<DrawPoint> points;
  for (int a = from; a <= to; a += step) {
    const double t = a * std::numbers::pi / 180;
    points.push_back({c.x + radius * std::cos(t), c.y + radius * std::sin(t)});
  }
  return points;
}

}  // namespace

std::string StationName(std::size_t index, std::size_t count) {
  if (index == 0) return "raiz";
  if (index + 1 == count) return "ponta";
  return "junção " + std::to_string(index);
}

std::string CgFromLeadingEdge(double distance, LengthUnit units, NumberFormat format) {
  const std::string length = DrawingLengthLabel(std::abs(distance), units, format);
  return distance < 0 ? "CG " + length + " à frente do bordo de ataque"
                      : "CG a " + length + " do bordo de ataque";
}

std::vector<std::string> RibCaption(const RibTemplate& rib, const RibDrawingStyle& style) {
  std::string first =
      "Nervura: " + StationName(static_cast<std::size_t>(rib.station), style.stations) + " · " +
      rib.airfoil + " · corda " + DrawingLengthLabel(rib.chord, style.units, style.format);
  if (rib.twist != 0) {
    const std::string about =
        style.pivot == 1   ? "o bordo de fuga"
        : style.pivot == 0 ? "o bordo de ataque"
                           : FormatTrimmed(style.pivot * 100, 1, style.format) + " % da corda";
    first += " · torção " + FormatTrimmed(rib.twist, 2, style.format) + "° sobre " + about;
  }
  std::string second = CgFromLeadingEdge(rib.cg_from_leading, style.units, style.format) +
                       " · traços a cada 10 mm da corda a partir do bordo de ataque";
  std::string third;
  const auto add = [&third](const std::string& part) {
    third += (third.empty() ? "" : " · ") + part;
  };
  for (std::size_t s = 0; s < rib.marks.size(); ++s)
    add((s == 0 ? "marcas 1 a 9: " : "(1) a (9): ") + PanelEnd(rib.marks[s]));
  for (const RibHinge& hinge : rib.hinges) {
    add("articulação do elevon do painel " + std::to_string(hinge.panel) + " a " +
        FormatTrimmed(hinge.fraction * 100, 1, style.format) + " % da corda");
  }
  return {first, second, third};
}

DrawBounds RibExtent(const RibTemplate& rib, const RibDrawingStyle& style) {
  DrawBounds box = DrawnBox(rib);
  const std::vector<std::string> caption = RibCaption(rib, style);
  double wide = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const double size = i == 0 ? kTitleSize : kCaptionSize;
    wide =
        std::max(wide, static_cast<double>(TextCharacters(caption[i])) * kWideTextAdvance * size);
  }
  box.right = std::max(box.right, box.left + kRoom + wide + kRoom);
  box.top -= kCaptionLines * kCaptionLine + 2 + kRoom;
  return box;
}

TemplateContent RibContent(const RibTemplate& rib) {
  TemplateContent content;
  for (const FacePoint& p : rib.outline) content.outline.push_back(Drawing(p));
  content.marks.push_back({Drawing(rib.leading), Drawing(rib.trailing)});
  for (std::size_t i = 0; i < rib.ticks.size(); ++i) content.marks.push_back(TickLine(rib, i));
  for (const RibHinge& hinge : rib.hinges) content.marks.push_back(HingeLine(rib, hinge));
  for (const RibMarkSet& set : rib.marks) {
    for (const RibMark& mark : set.marks)
      content.marks.push_back({Drawing(mark.at), Plus(Drawing(mark.at), kMarkTick, Outward(mark))});
  }
  return content;
}

DisplayList DrawRib(const RibTemplate& rib, const RibDrawingStyle& style) {
  DisplayList list;
  const DrawPoint leading = Drawing(rib.leading);
  const DrawPoint trailing = Drawing(rib.trailing);

  // The chord line and its ticks.
  list.Line("nervura-corda", leading, trailing, {0.15, kChordGrey, {0.6, 0.3}});
  for (std::size_t i = 0; i < rib.ticks.size(); ++i) {
    const Segment tick = TickLine(rib, i);
    list.Line("nervura-tracos", tick.first, tick.second, {0.15, kTickGrey, {}});
  }

  // The section.
  const Stroke section{0.3, kBlack, {}};
  if (!rib.outline.empty()) {
    std::vector<DrawPoint> outline;
    for (const FacePoint& p : rib.outline) outline.push_back(Drawing(p));
    list.Polyline("nervura-contorno", std::move(outline), true, section);
  } else {
    list.Line("nervura-contorno", leading, trailing, section);
  }

  // The hinge lines.
  for (const RibHinge& hinge : rib.hinges) {
    const Segment line = HingeLine(rib, hinge);
    list.Line("nervura-articulacao", line.first, line.second,
              {0.25, kHingeBlue, {1.0, 0.5, 0.25, 0.5}});
  }

  // The CG: a quartered circle on the chord line, the quarters up-right and
  // down-left filled.
  if (CgOnChord(rib)) {
    const DrawPoint c = Drawing(rib.cg);
    const Stroke red{0.25, kCgRed, {}};
    list.Polyline("nervura-cg", Arc(c, kCgRadius, 0, 355, 5), true, red);
    for (const int from : {-90, 90}) {
      std::vector<DrawPoint> quarter = {c};
      for (const DrawPoint& p : Arc(c, kCgRadius, from, from + 90, 5)) quarter.push_back(p);
      list.Area("nervura-cg", std::move(quarter), kCgRed, red);
    }
    list.Text(TextAt("nervura-cg", "CG", {c.x, c.y + 3}, kCgSize, TextAnchor::kMiddle,
                     TextBaseline::kTop));
  }

  // The numbered marks.
  for (std::size_t s = 0; s < rib.marks.size(); ++s) {
    for (const RibMark& mark : rib.marks[s].marks) {
      const DrawPoint p = Drawing(mark.at);
      list.Line("nervura-marcas", p, Plus(p, kMarkTick, Outward(mark)), {0.2, kBlack, {}});
      const std::string number = std::to_string(mark.number);
      list.Text(TextAt("nervura-marcas", s == 0 ? number : "(" + number + ")", NumberAt(mark, s),
                       kNumberSize, TextAnchor::kMiddle, TextBaseline::kMiddle));
    }
  }

  // The caption above it all, its room's width inside the extent.
  const DrawBounds extent = RibExtent(rib, style);
  const std::vector<std::string> caption = RibCaption(rib, style);
  for (std::size_t i = 0; i < caption.size(); ++i) {
    list.Text(
        TextAt("nervura-legenda", caption[i],
               {extent.left + kRoom, extent.top + kRoom + static_cast<double>(i) * kCaptionLine},
               i == 0 ? kTitleSize : kCaptionSize, TextAnchor::kStart, TextBaseline::kTop,
               i == 0 ? TextWeight::kBold : TextWeight::kNormal));
  }
  return list;
}

}  // namespace quellar
