#include "planform_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "length_text.h"
#include "quellar/drawing/clip.h"
#include "quellar/workshop/planform_drawing.h"

namespace quellar::designer {

namespace {

QFont LabelFont(const PlanformPaintStyle& style) {
  QFont font;
  font.setPointSizeF(style.for_print ? 8 : 9);
  return font;
}

// Device units per typographic point.
double DevicePerPoint(const QPaintDevice& device) { return device.logicalDpiY() / 72.0; }

// A mark drawn as a line across the span with its name to the left.
struct Mark {
  QString text;
  double x = 0;
  QColor colour;
  Qt::PenStyle line = Qt::SolidLine;
};

std::vector<Mark> MarksOf(const DesignAnalysis& analysis, const PlanformPaintStyle& style,
                          const PlanformColours& colours) {
  auto label = [&](const char* name, double x) {
    QString text = QString::fromUtf8(name);
    if (style.dimensions)
      text += QLatin1Char(' ') + FormatLengthLabel(x, style.units, style.format);
    return text;
  };
  return {
      {label("PN", analysis.lattice.np), analysis.lattice.np, colours.np, Qt::SolidLine},
      {label("25 % CMA", analysis.geometry.np_geometric), analysis.geometry.np_geometric,
       colours.quarter_point, Qt::DashLine},
      {label("CG", analysis.cg), analysis.cg, colours.cg, Qt::SolidLine},
  };
}

double WidestMarkLabel(const QFontMetricsF& metrics, const std::vector<Mark>& marks) {
  double widest = 0;
  for (const Mark& mark : marks) widest = std::max(widest, metrics.horizontalAdvance(mark.text));
  return widest;
}

// The scale bar's length in the shown unit: 1, 2 or 5 times a power of ten,
// the largest not longer than `longest`.
double ScaleBarLength(double longest) {
  if (!(longest > 0)) return 0;
  const double power = std::pow(10.0, std::floor(std::log10(longest)));
  for (double step : {5.0, 2.0, 1.0}) {
    if (step * power <= longest) return step * power;
  }
  return power;
}

QPen PenOf(const QColor& colour, double width, Qt::PenStyle line = Qt::SolidLine) {
  QPen pen(colour, width, line);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// A dimension line from a to b with short end ticks across it.
void DrawDimension(QPainter& painter, QPointF a, QPointF b, double tick) {
  painter.drawLine(a, b);
  const QPointF along = b - a;
  const double length = std::hypot(along.x(), along.y());
  if (length <= 0) return;
  const QPointF across(-along.y() / length * tick, along.x() / length * tick);
  painter.drawLine(a - across, a + across);
  painter.drawLine(b - across, b + across);
}

// Whether the box `box` meets an edge of the closed `outline`.
bool MeetsOutline(const QRectF& box, const QPolygonF& outline) {
  const DrawBounds bounds{box.left(), box.top(), box.right(), box.bottom()};
  for (qsizetype i = 0; i < outline.size(); ++i) {
    const QPointF a = outline[i];
    const QPointF b = outline[(i + 1) % outline.size()];
    if (ClipSegment({a.x(), a.y()}, {b.x(), b.y()}, bounds)) return true;
  }
  return false;
}

// Text centred at `centre`, turned by `degrees`.
void DrawCentredText(QPainter& painter, QPointF centre, const QString& text, double degrees = 0) {
  painter.save();
  painter.translate(centre);
  painter.rotate(degrees);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const double width = metrics.horizontalAdvance(text);
  painter.drawText(QPointF(-width / 2, (metrics.ascent() - metrics.descent()) / 2), text);
  painter.restore();
}

}  // namespace

PlanformColours ColoursFor(const PlanformPaintStyle& style) {
  PlanformColours colours;
  colours.wing_fill = style.for_print ? QColor(240, 240, 240) : QColor(214, 228, 245);
  colours.outline = style.for_print ? QColor(0, 0, 0) : QColor(31, 78, 140);
  colours.mac = QColor(0, 128, 96);
  colours.quarter_point = QColor(230, 126, 34);
  colours.np = QColor(106, 27, 154);
  colours.cg = QColor(200, 30, 30);
  colours.band = QColor(60, 170, 60, 80);
  colours.elevon = style.for_print ? QColor(200, 200, 200) : QColor(250, 205, 120);
  colours.text = QColor(0, 0, 0);
  return colours;
}

PlanformView FitPlanformView(const QPaintDevice& device, const QRectF& area, const Design& design,
                             const DesignAnalysis& analysis, const PlanformPaintStyle& style) {
  const QFontMetricsF metrics(LabelFont(style), &device);
  const double t = metrics.height();
  const std::vector<Mark> marks = MarksOf(analysis, style, ColoursFor(style));
  const double left = WidestMarkLabel(metrics, marks) + t;
  const double right = style.dimensions ? 2 * t : 0.5 * t;
  const double side = std::max(left, right);
  const double top = 1.4 * t;  // the MAC's name above its leading end
  const double bottom = (style.dimensions ? 2 * t : 0.0) + 2.4 * t;
  // Centred, with the labels' room on both sides; where that room costs
  // the wing more than a quarter of its size (a narrow area, such as the
  // designer on an 800 x 600 screen), each side keeps only its own labels'
  // room, so the wing grows and moves off the middle.
  QRectF inner = area.adjusted(side, top, -side, -bottom);
  const QRectF own = area.adjusted(left, top, -right, -bottom);
  const PlanformDrawing extent = DrawPlanform(design, analysis);
  const double width = 2 * extent.half_span;
  const double height = extent.x_max - extent.x_min;
  if (own.width() <= 0 || own.height() <= 0 || !(width > 0) || !(height > 0)) return {};
  const auto scale_in = [&](const QRectF& r) {
    return std::min(r.width() / width, r.height() / height);
  };
  if (inner.width() <= 0 || scale_in(inner) < 0.75 * scale_in(own)) inner = own;
  const double scale = scale_in(inner);
  const QPointF origin(inner.center().x(),
                       inner.center().y() - (extent.x_min + extent.x_max) / 2 * scale);
  return PlanformView(origin, scale);
}

void PaintPlanformInView(QPainter& painter, const PlanformView& view, const Design& design,
                         const DesignAnalysis& analysis, const PlanformPaintStyle& style,
                         bool both_halves, const QRectF& room) {
  if (!(view.scale() > 0)) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QFont font = LabelFont(style);
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const double t = metrics.height();
  const double point = DevicePerPoint(*painter.device());
  const PlanformColours colours = ColoursFor(style);
  const std::vector<Station> stations = PlanformStations(design.planform);
  const PlanformDrawing drawing = DrawPlanform(design, analysis);
  const double y_left = both_halves ? -drawing.half_span : 0;
  const double y_right = drawing.half_span;
  const Geometry& geometry = analysis.geometry;

  // The outline: the right half, then the left half as its mirror image,
  // run backwards.
  QPolygonF outline;
  for (const PlanPoint& p : drawing.outline) outline << view.ToDevice(p.x, p.y);
  if (both_halves) {
    for (auto p = drawing.outline.rbegin(); p != drawing.outline.rend(); ++p)
      outline << view.ToDevice(p->x, -p->y);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.wing_fill);
  painter.drawPolygon(outline);

  // Each elevon: the part of its panel behind the hinge line.
  std::vector<QLineF> hinges;
  painter.setBrush(colours.elevon);
  for (const auto& area : drawing.elevons) {
    for (double sign : {1.0, -1.0}) {
      if (sign < 0 && !both_halves) continue;
      QPolygonF corners;
      for (const PlanPoint& p : area) corners << view.ToDevice(p.x, sign * p.y);
      painter.drawPolygon(corners);
      hinges.emplace_back(corners[0], corners[1]);
    }
  }

  // The recommended CG range across the span.
  painter.setBrush(colours.band);
  painter.drawRect(QRectF(view.ToDevice(analysis.cg_forward_limit, y_left),
                          view.ToDevice(analysis.cg_aft_limit, y_right))
                       .normalized());
  painter.setBrush(Qt::NoBrush);

  painter.setPen(PenOf(colours.outline, 1.2 * point));
  painter.drawPolygon(outline);
  painter.setPen(PenOf(colours.outline, 0.8 * point));
  for (const QLineF& hinge : hinges) painter.drawLine(hinge);
  // Where the panels meet.
  painter.setPen(PenOf(colours.outline, 0.5 * point));
  for (const PlanLine& join : drawing.panel_joins) {
    for (double sign : {1.0, -1.0}) {
      if (sign < 0 && !both_halves) continue;
      painter.drawLine(view.ToDevice(join.from.x, sign * join.from.y),
                       view.ToDevice(join.to.x, sign * join.to.y));
    }
  }
  // The centre line.
  painter.setPen(PenOf(colours.outline, 0.5 * point, Qt::DashDotLine));
  painter.drawLine(view.ToDevice(drawing.x_min, 0) - QPointF(0, 0.5 * t),
                   view.ToDevice(drawing.x_max, 0) + QPointF(0, 0.5 * t));

  // The MAC at its station, with its 25 % point.
  painter.setPen(PenOf(colours.mac, 2 * point));
  for (double sign : {1.0, -1.0}) {
    if (sign < 0 && !both_halves) continue;
    painter.drawLine(view.ToDevice(drawing.mac.from.x, sign * drawing.mac.from.y),
                     view.ToDevice(drawing.mac.to.x, sign * drawing.mac.to.y));
  }
  // Its name (and length) centred just ahead of its leading end.
  painter.setPen(colours.text);
  {
    QString text = QStringLiteral("CMA");
    if (style.dimensions)
      text += QLatin1Char(' ') + FormatLengthLabel(geometry.mac, style.units, style.format);
    const QPointF at = view.ToDevice(geometry.mac_x, geometry.mac_y) - QPointF(0, 0.7 * t);
    // Centred, or where a swept leading edge would cross it there, beside
    // the MAC's leading end on the side where the edge lies further back.
    const double half = metrics.horizontalAdvance(text) / 2;
    const double aside = half + 0.2 * t;
    QPointF centre = at;
    for (const double shift : {0.0, aside, -aside}) {
      const QPointF c = at + QPointF(shift, 0);
      const QRectF box(c.x() - half, c.y() - t / 2, 2 * half, t);
      if (!MeetsOutline(box, outline) && (room.isNull() || room.contains(box))) {
        centre = c;
        break;
      }
    }
    DrawCentredText(painter, centre, text);
  }

  // Each mark as a line across the span, named at the left.
  const std::vector<Mark> marks = MarksOf(analysis, style, colours);
  for (const Mark& mark : marks) {
    painter.setPen(PenOf(mark.colour, 0.8 * point, mark.line));
    painter.drawLine(view.ToDevice(mark.x, y_left), view.ToDevice(mark.x, y_right));
  }
  // Labels in the order of their marks, pushed apart so that none overlaps.
  std::vector<std::size_t> order{0, 1, 2};
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return marks[a].x < marks[b].x; });
  std::vector<double> label_y(marks.size());
  double previous = -1e300;
  for (std::size_t i : order) {
    label_y[i] = std::max(view.ToDevice(marks[i].x, 0).y(), previous + t);
    previous = label_y[i];
  }
  const double label_right = view.ToDevice(0, y_left).x() - 0.5 * t;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const double width = metrics.horizontalAdvance(marks[i].text);
    painter.setPen(PenOf(marks[i].colour, 0.5 * point));
    painter.drawLine(QPointF(label_right, label_y[i]),
                     QPointF(label_right + 0.5 * t, view.ToDevice(marks[i].x, 0).y()));
    painter.setPen(colours.text);
    painter.drawText(QPointF(label_right - width - 0.2 * t,
                             label_y[i] + (metrics.ascent() - metrics.descent()) / 2),
                     marks[i].text);
  }

  // Symbols on the centre line and on the MAC.
  const double r = 0.45 * t;
  painter.setPen(PenOf(colours.quarter_point, 1.2 * point));
  painter.setBrush(colours.quarter_point);
  painter.drawEllipse(view.ToDevice(geometry.np_geometric, geometry.mac_y), 0.25 * t, 0.25 * t);
  painter.setBrush(Qt::white);
  painter.drawEllipse(view.ToDevice(geometry.np_geometric, 0), 0.3 * t, 0.3 * t);
  {
    const QPointF c = view.ToDevice(analysis.lattice.np, 0);
    painter.setPen(PenOf(colours.np, 0.8 * point));
    painter.setBrush(colours.np);
    painter.drawPolygon(
        QPolygonF{c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)});
  }
  {
    // The CG symbol: a circle with two opposite quarters filled.
    const QPointF c = view.ToDevice(analysis.cg, 0);
    const QRectF box(c - QPointF(r, r), QSizeF(2 * r, 2 * r));
    painter.setPen(PenOf(colours.cg, 0.8 * point));
    painter.setBrush(Qt::white);
    painter.drawEllipse(box);
    painter.setBrush(colours.cg);
    painter.drawPie(box, 0, 90 * 16);
    painter.drawPie(box, 180 * 16, 90 * 16);
  }
  painter.setBrush(Qt::NoBrush);

  if (style.dimensions) {
    painter.setPen(PenOf(colours.text, 0.5 * point));
    const Station& root = stations.front();
    const Station& tip = stations.back();
    // Span, below the wing.
    const double below = view.ToDevice(drawing.x_max, 0).y() + 0.8 * t;
    const QPointF a(view.ToDevice(0, y_left).x(), below);
    const QPointF b(view.ToDevice(0, y_right).x(), below);
    DrawDimension(painter, a, b, 0.3 * t);
    DrawCentredText(painter, (a + b) / 2 + QPointF(0, 0.7 * t),
                    FormatLengthLabel(y_right - y_left, style.units, style.format));
    // Root chord, beside the centre line; tip chord, outside the tip.
    const double root_side = both_halves ? -1.2 * t : 1.2 * t;
    const QPointF r0 = view.ToDevice(root.x_leading, 0) + QPointF(root_side, 0);
    const QPointF r1 = view.ToDevice(root.x_leading + root.chord, 0) + QPointF(root_side, 0);
    DrawDimension(painter, r0, r1, 0.3 * t);
    DrawCentredText(painter, (r0 + r1) / 2 + QPointF(root_side > 0 ? 0.6 * t : -0.6 * t, 0),
                    FormatLengthLabel(root.chord, style.units, style.format), -90);
    const QPointF t0 = view.ToDevice(tip.x_leading, tip.y) + QPointF(0.8 * t, 0);
    const QPointF t1 = view.ToDevice(tip.x_leading + tip.chord, tip.y) + QPointF(0.8 * t, 0);
    DrawDimension(painter, t0, t1, 0.3 * t);
    DrawCentredText(painter, (t0 + t1) / 2 + QPointF(0.6 * t, 0),
                    FormatLengthLabel(tip.chord, style.units, style.format), -90);
  }
  painter.restore();
}

void PaintPlanform(QPainter& painter, const QRectF& area, const Design& design,
                   const DesignAnalysis& analysis, const PlanformPaintStyle& style) {
  QPaintDevice* device = painter.device();
  if (device == nullptr) return;
  const PlanformView view = FitPlanformView(*device, area, design, analysis, style);
  if (!(view.scale() > 0)) return;
  PaintPlanformInView(painter, view, design, analysis, style, true, area);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QFont font = LabelFont(style);
  painter.setFont(font);
  const QFontMetricsF metrics(font, device);
  const double t = metrics.height();
  const double point = DevicePerPoint(*device);
  const PlanformColours colours = ColoursFor(style);
  const PlanformDrawing extent = DrawPlanform(design, analysis);

  // The scale bar, bottom left under the wing: 1, 2 or 5 units at most a
  // quarter of the span long, in the design's unit.
  const double unit_mm = ToMillimetres(1, style.units);
  const double bar = ScaleBarLength(FromMillimetres(extent.half_span / 2, style.units));
  const double bar_device = bar * unit_mm * view.scale();
  // Under the wing and its span dimension, within the area.
  const double below_wing =
      view.ToDevice(extent.x_max, 0).y() + (style.dimensions ? 2 * t : 0.0) + 1.8 * t;
  const double baseline = std::min(area.bottom() - 0.8 * t, below_wing);
  const double bar_left = view.ToDevice(0, -extent.half_span).x();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.text);
  painter.drawRect(QRectF(bar_left, baseline - 0.25 * t, bar_device, 0.25 * t));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(colours.text);
  painter.drawText(
      QPointF(bar_left + bar_device + 0.4 * t, baseline),
      FormatDecimal(bar, 3, style.format) + QLatin1Char(' ') + UnitSymbol(style.units));

  // The flight direction, bottom right.
  const QString flight = QStringLiteral("voo");
  const double arrow_x =
      view.ToDevice(0, extent.half_span).x() - metrics.horizontalAdvance(flight) - 0.8 * t;
  const QPointF tail(arrow_x, baseline);
  const QPointF head(arrow_x, baseline - 1.4 * t);
  painter.setPen(PenOf(colours.text, 1.0 * point));
  painter.drawLine(tail, head);
  painter.setBrush(colours.text);
  painter.drawPolygon(
      QPolygonF{head, head + QPointF(-0.25 * t, 0.5 * t), head + QPointF(0.25 * t, 0.5 * t)});
  painter.drawText(QPointF(arrow_x + 0.4 * t, baseline), flight);
  painter.restore();
}

}  // namespace quellar::designer
