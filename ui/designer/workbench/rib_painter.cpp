#include "rib_painter.h"

#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "length_text.h"

namespace quellar::designer {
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
constexpr int kCaptionLines = 3;

QPointF Drawing(FacePoint p) { return {p.x, -p.z}; }

// The chord line's unit vectors in drawing coordinates: along it (back)
// and square to it, up the section (towards -v).
QPointF Along(const RibTemplate& rib) {
  const QPointF d = Drawing(rib.trailing) - Drawing(rib.leading);
  return d / std::hypot(d.x(), d.y());
}
QPointF Up(const RibTemplate& rib) {
  const QPointF a = Along(rib);
  return {a.y(), -a.x()};
}

QLineF TickLine(const RibTemplate& rib, std::size_t i) {
  const double half = i % 5 == 0 ? kLongTick : kTick;
  const QPointF at = Drawing(rib.ticks[i]);
  return {at - half * Up(rib), at + half * Up(rib)};
}

QLineF HingeLine(const RibTemplate& rib, const RibHinge& hinge) {
  return {Drawing(hinge.lower) - kHingeBeyond * Up(rib),
          Drawing(hinge.upper) + kHingeBeyond * Up(rib)};
}

QPointF Outward(const RibMark& mark) { return {mark.outward.x, -mark.outward.z}; }

bool CgOnChord(const RibTemplate& rib) {
  return rib.cg_from_leading >= 0 && rib.cg_from_leading <= rib.chord;
}

// The section's own drawing, without the caption.
QRectF DrawnBox(const RibTemplate& rib) {
  QRectF box(Drawing(rib.leading), Drawing(rib.trailing));
  box = box.normalized();
  const auto add = [&box](QPointF p) { box |= QRectF(p, QSizeF(1e-9, 1e-9)); };
  for (const FacePoint& p : rib.outline) add(Drawing(p));
  for (std::size_t i = 0; i < rib.ticks.size(); ++i) {
    const QLineF tick = TickLine(rib, i);
    add(tick.p1());
    add(tick.p2());
  }
  for (const RibHinge& hinge : rib.hinges) {
    const QLineF line = HingeLine(rib, hinge);
    add(line.p1());
    add(line.p2());
  }
  for (std::size_t s = 0; s < rib.marks.size(); ++s) {
    for (const RibMark& mark : rib.marks[s].marks)
      add(Drawing(mark.at) + kMarkNumber[std::min<std::size_t>(s, 1)] * Outward(mark));
  }
  return box.adjusted(-kRoom, -kRoom, kRoom, kRoom);
}

void Text(QPainter& painter, QPointF at, const QString& text, double points, Qt::Alignment align,
          bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  painter.setFont(font);
  const double big = 1e6;
  double left = at.x() - big / 2;
  if (align & Qt::AlignLeft) left = at.x();
  double top = at.y() - big / 2;
  if (align & Qt::AlignTop) top = at.y();
  painter.drawText(QRectF(left, top, big, big), static_cast<int>(align), text);
}

QString PanelEnd(const RibMarkSet& set) {
  return QStringLiteral("painel %1 (%2)")
      .arg(set.panel)
      .arg(set.outer_end ? QStringLiteral("ponta") : QStringLiteral("raiz"));
}

QStringList Caption(const RibTemplate& rib, const RibPaintStyle& style) {
  const auto length = [&](double mm) { return FormatLengthLabel(mm, style.units, style.format); };
  QString pivot =
      style.pivot == 1 ? QStringLiteral("o bordo de fuga")
      : style.pivot == 0
          ? QStringLiteral("o bordo de ataque")
          : QStringLiteral("%1 % da corda").arg(FormatDecimal(style.pivot * 100, 1, style.format));
  QString first = QStringLiteral("Nervura: %1 · %2 · corda %3")
                      .arg(StationName(static_cast<std::size_t>(rib.station),
                                       static_cast<std::size_t>(style.stations)),
                           QString::fromStdString(rib.airfoil), length(rib.chord));
  if (rib.twist != 0) {
    first += QStringLiteral(" · torção %1° sobre %2")
                 .arg(FormatDecimal(rib.twist, 2, style.format), pivot);
  }
  QString second = CgFromLeadingEdge(rib.cg_from_leading, style.units, style.format) +
                   QStringLiteral(" · traços a cada 10 mm da corda a partir do bordo de ataque");
  QStringList third;
  for (std::size_t s = 0; s < rib.marks.size(); ++s) {
    third << (s == 0 ? QStringLiteral("marcas 1 a 9: ") : QStringLiteral("(1) a (9): ")) +
                 PanelEnd(rib.marks[s]);
  }
  for (const RibHinge& hinge : rib.hinges) {
    third << QStringLiteral("articulação do elevon do painel %1 a %2 % da corda")
                 .arg(hinge.panel)
                 .arg(FormatDecimal(hinge.fraction * 100, 1, style.format));
  }
  return {first, second, third.join(QStringLiteral(" · "))};
}

}  // namespace

QString StationName(std::size_t index, std::size_t count) {
  if (index == 0) return QStringLiteral("raiz");
  if (index + 1 == count) return QStringLiteral("ponta");
  return QStringLiteral("junção %1").arg(index);
}

QString CgFromLeadingEdge(double distance, LengthUnit units, NumberFormat format) {
  const QString length = FormatLengthLabel(std::abs(distance), units, format);
  return distance < 0 ? QStringLiteral("CG %1 à frente do bordo de ataque").arg(length)
                      : QStringLiteral("CG a %1 do bordo de ataque").arg(length);
}

QRectF RibExtent(const RibTemplate& rib) {
  const QRectF box = DrawnBox(rib);
  return box.adjusted(0, -kCaptionLines * kCaptionLine - 2, 0, 0);
}

TemplateContent RibContent(const RibTemplate& rib) {
  TemplateContent content;
  for (const FacePoint& p : rib.outline) content.outline << Drawing(p);
  content.marks.emplace_back(Drawing(rib.leading), Drawing(rib.trailing));
  for (std::size_t i = 0; i < rib.ticks.size(); ++i) content.marks.push_back(TickLine(rib, i));
  for (const RibHinge& hinge : rib.hinges) content.marks.push_back(HingeLine(rib, hinge));
  for (const RibMarkSet& set : rib.marks) {
    for (const RibMark& mark : set.marks) {
      content.marks.emplace_back(Drawing(mark.at), Drawing(mark.at) + kMarkTick * Outward(mark));
    }
  }
  return content;
}

void PaintRib(QPainter& painter, QPointF origin, double scale, const RibTemplate& rib,
              const RibPaintStyle& style) {
  const auto at = [&](QPointF p) { return origin + p * scale; };
  const auto pen = [scale](const QColor& colour, double mm, Qt::PenStyle line = Qt::SolidLine) {
    QPen p(colour, mm * scale, line);
    p.setCapStyle(Qt::FlatCap);
    return p;
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);

  // The chord line and its ticks.
  painter.setPen(pen(QColor(110, 110, 110), 0.15, Qt::DashLine));
  painter.drawLine(at(Drawing(rib.leading)), at(Drawing(rib.trailing)));
  painter.setPen(pen(QColor(60, 60, 60), 0.15));
  for (std::size_t i = 0; i < rib.ticks.size(); ++i) {
    const QLineF tick = TickLine(rib, i);
    painter.drawLine(at(tick.p1()), at(tick.p2()));
  }

  // The section.
  painter.setPen(pen(Qt::black, 0.3));
  if (!rib.outline.empty()) {
    QPolygonF outline;
    for (const FacePoint& p : rib.outline) outline << at(Drawing(p));
    painter.drawPolygon(outline);
  } else {
    painter.drawLine(at(Drawing(rib.leading)), at(Drawing(rib.trailing)));
  }

  // The hinge lines.
  painter.setPen(pen(QColor(30, 80, 200), 0.25, Qt::DashDotLine));
  for (const RibHinge& hinge : rib.hinges) {
    const QLineF line = HingeLine(rib, hinge);
    painter.drawLine(at(line.p1()), at(line.p2()));
  }

  // The CG: a quartered circle on the chord line.
  if (CgOnChord(rib)) {
    const QPointF c = at(Drawing(rib.cg));
    const double r = 2 * scale;
    painter.setPen(pen(QColor(200, 30, 30), 0.25));
    painter.drawEllipse(c, r, r);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 90 * 16);
    painter.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180 * 16, 90 * 16);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    Text(painter, c + QPointF(0, 3 * scale), QStringLiteral("CG"), 6,
         Qt::AlignHCenter | Qt::AlignTop);
  }

  // The numbered marks.
  for (std::size_t s = 0; s < rib.marks.size(); ++s) {
    for (const RibMark& mark : rib.marks[s].marks) {
      const QPointF p = Drawing(mark.at);
      painter.setPen(pen(Qt::black, 0.2));
      painter.drawLine(at(p), at(p + kMarkTick * Outward(mark)));
      painter.setPen(Qt::black);
      const QString number =
          s == 0 ? QString::number(mark.number) : QStringLiteral("(%1)").arg(mark.number);
      Text(painter, at(p + kMarkNumber[std::min<std::size_t>(s, 1)] * Outward(mark)), number, 7,
           Qt::AlignCenter);
    }
  }

  // The caption above it all.
  const QRectF extent = RibExtent(rib);
  painter.setPen(Qt::black);
  const QStringList lines = Caption(rib, style);
  for (int i = 0; i < lines.size(); ++i) {
    Text(painter, at(QPointF(extent.left(), extent.top() + i * kCaptionLine)), lines[i],
         i == 0 ? 9 : 7.5, Qt::AlignLeft | Qt::AlignTop, i == 0);
  }
  painter.restore();
}

}  // namespace quellar::designer
