#include "template_pages.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "length_text.h"
#include "planform_painter.h"
#include "quellar/wing/design_report.h"
#include "rib_painter.h"
#include "template_layout.h"

namespace quellar::designer {
namespace {

constexpr double kBarHeight = 3;  // calibration bars, mm

// A page being painted: the painter in device units with its origin at the
// printable area's top-left corner, and the device units per millimetre.
struct Page {
  QPainter& painter;
  double scale;

  QPointF At(double u, double v) const { return {u * scale, v * scale}; }
  QRectF Rect(const QRectF& mm) const {
    return {mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale};
  }
  QPen Pen(const QColor& colour, double width_mm, Qt::PenStyle line = Qt::SolidLine) const {
    QPen pen(colour, width_mm * scale, line);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
  }
  // `text` at `points` size, placed by `alignment` against the point (u, v):
  // left/right/centre of it across, top/bottom/centre of it down.
  // With `backdrop`, on a white box so that it reads over lines.
  void Text(double u, double v, const QString& text, double points,
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false,
            bool backdrop = false) const {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double big = 1e6;
    const QPointF p = At(u, v);
    double left = p.x() - big / 2;
    if (alignment & Qt::AlignLeft) left = p.x();
    if (alignment & Qt::AlignRight) left = p.x() - big;
    double top = p.y() - big / 2;
    if (alignment & Qt::AlignTop) top = p.y();
    if (alignment & Qt::AlignBottom) top = p.y() - big;
    const QRectF box(left, top, big, big);
    if (backdrop) {
      const QRectF used = painter.boundingRect(box, static_cast<int>(alignment), text);
      const double pad = 0.5 * scale;
      painter.fillRect(used.adjusted(-pad, 0, pad, 0), Qt::white);
    }
    painter.drawText(box, static_cast<int>(alignment), text);
  }
  // Text wrapped into the box `mm`, from its top.
  void Paragraph(const QRectF& mm, const QString& text, double points) const {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(Rect(mm), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  }
};

PlanformPaintStyle PrintStyle(const Design& design, const TemplateOptions& options) {
  PlanformPaintStyle style;
  style.format = options.format;
  style.units = design.units;
  style.dimensions = true;
  style.for_print = true;
  return style;
}

QString DesignName(const Design& design) {
  return design.name.empty() ? QStringLiteral("Asa sem nome") : QString::fromStdString(design.name);
}

// The printed tiles with `drawn` (the half wing, a rib) on them, fitted into
// `box` (mm); the tile `current` (an index, or -1) shaded; each tile's name
// and page number in `points` (none when 0).
void PaintAssemblyMap(const Page& page, const QRectF& box, const TemplateLayout& layout,
                      const QPolygonF& drawn, int current, double points) {
  QRectF covered;
  for (const Tile& tile : layout.tiles) covered |= tile.window;
  const double fit = std::min(box.width() / covered.width(), box.height() / covered.height());
  const QPointF offset(box.center().x() - covered.center().x() * fit,
                       box.center().y() - covered.center().y() * fit);
  auto map = [&](QPointF p) { return page.At(offset.x() + p.x() * fit, offset.y() + p.y() * fit); };
  QPainter& painter = page.painter;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
    const QRectF& w = layout.tiles[i].window;
    painter.setPen(page.Pen(QColor(90, 90, 90), 0.15));
    painter.setBrush(static_cast<int>(i) == current ? QColor(200, 200, 200) : QColor(Qt::white));
    painter.drawRect(QRectF(map(w.topLeft()), map(w.bottomRight())));
  }
  QPolygonF outline;
  for (const QPointF& p : drawn) outline << map(p);
  painter.setPen(page.Pen(Qt::black, 0.25));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(outline);
  if (points > 0) {
    for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
      const QPointF c = layout.tiles[i].window.center();
      page.Text(offset.x() + c.x() * fit, offset.y() + c.y() * fit,
                QStringLiteral("%1\np. %2").arg(TileName(layout.tiles[i])).arg(i + 2), points,
                Qt::AlignCenter);
    }
  }
  painter.restore();
}

// Whether the tile at `column`, `row` is printed.
bool Printed(const TemplateLayout& layout, int column, int row) {
  return std::any_of(layout.tiles.begin(), layout.tiles.end(),
                     [&](const Tile& tile) { return tile.column == column && tile.row == row; });
}

// Where the printed tiles are to be lined up: a mark in the middle of every
// overlap strip two printed tiles share, near both ends of each tile's edge,
// and where strips cross.
std::vector<QPointF> RegistrationMarks(const TemplateLayout& layout) {
  std::vector<QPointF> marks;
  const double in = 2 * kTileOverlap;
  for (const Tile& tile : layout.tiles) {
    const QRectF& w = tile.window;
    const double u = w.right() - kTileOverlap / 2;   // strip shared with the next column
    const double v = w.bottom() - kTileOverlap / 2;  // strip shared with the next row
    const bool next_column = Printed(layout, tile.column + 1, tile.row);
    const bool next_row = Printed(layout, tile.column, tile.row + 1);
    if (next_column) {
      marks.emplace_back(u, w.top() + in);
      marks.emplace_back(u, w.bottom() - in);
    }
    if (next_row) {
      marks.emplace_back(w.left() + in, v);
      marks.emplace_back(w.right() - in, v);
    }
    if (next_column && next_row) marks.emplace_back(u, v);
  }
  return marks;
}

void PaintRegistrationMark(QPainter& painter, QPointF centre, double scale) {
  const double r = 2.5 * scale;
  const double arm = 4 * scale;
  painter.drawEllipse(centre, r, r);
  painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
  painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

// At every station, the CG's distance from its leading edge: a dimension
// along the station from the leading edge to the CG, and its value.
void PaintStationDistances(const Page& page, const QPointF& origin, const Design& design,
                           const DesignAnalysis& analysis, const TemplateOptions& options) {
  QPainter& painter = page.painter;
  const std::vector<Station> stations = PlanformStations(design.planform);
  const QColor cg = ColoursFor(PrintStyle(design, options)).cg;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const Station& s = stations[i];
    const double u = origin.x() + s.y;
    const double v_le = origin.y() + s.x_leading;
    const double v_cg = origin.y() + analysis.cg;
    painter.setPen(page.Pen(cg, 0.3));
    painter.drawLine(page.At(u, v_le), page.At(u, v_cg));
    for (double v : {v_le, v_cg}) painter.drawLine(page.At(u - 1.5, v), page.At(u + 1.5, v));
    const bool tip = i + 1 == stations.size();
    const double label_u = tip ? u - 3 : u + (i == 0 ? 10 : 3);
    const QString text = StationName(i, stations.size()) + QStringLiteral(": ") +
                         CgFromLeadingEdge(analysis.cg - s.x_leading, design.units, options.format);
    page.Text(label_u, (v_le + v_cg) / 2, text, 8,
              (tip ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, false, true);
  }
}

void PaintSummaryPage(const Page& page, const QSizeF& printable, const TemplateLayout& layout,
                      int rib_pages, const Design& design, const DesignAnalysis& analysis,
                      const TemplateOptions& options) {
  const double w = printable.width();
  page.Text(0, 0, DesignName(design), 18, Qt::AlignLeft | Qt::AlignTop, true);
  page.Text(0, 10, QStringLiteral("Gabarito da asa em tamanho real"), 10,
            Qt::AlignLeft | Qt::AlignTop);
  page.Text(w, 10, options.date.toString(QStringLiteral("dd/MM/yyyy")), 10,
            Qt::AlignRight | Qt::AlignTop);

  // On a landscape page the drawing is lower and the assembly goes beside
  // the results instead of under them.
  const bool wide = w > printable.height();
  const double drawing = wide ? 70 : 95;
  PaintPlanform(page.painter, page.Rect(QRectF(0, 18, w, drawing)), design, analysis,
                PrintStyle(design, options));

  // Every result, as the report gives them.
  const double below_drawing = 18 + drawing + 5;
  double v = below_drawing;
  page.Text(0, v, QStringLiteral("Resultados"), 11, Qt::AlignLeft | Qt::AlignTop, true);
  v += 6.5;
  const QStringList all =
      QString::fromStdString(FormatDesignReport(design, analysis, options.format))
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& line : all) {
    page.Text(0, v, line, 9, Qt::AlignLeft | Qt::AlignTop);
    v += 4.4;
  }

  // How the tiles go together.
  const double left = wide ? w * 0.5 : 0;
  v = wide ? below_drawing : std::max(v + 4, printable.height() - 62);
  page.Text(left, v, QStringLiteral("Montagem"), 11, Qt::AlignLeft | Qt::AlignTop, true);
  v += 6.5;
  const QRectF map = wide ? QRectF(left, v, w - left, (printable.height() - v) * 0.6)
                          : QRectF(0, v, w * 0.55, printable.height() - v);
  PaintAssemblyMap(page, map, layout, HalfWingOutline(design), -1, 8);
  const int count = static_cast<int>(layout.tiles.size());
  QString how =
      QStringLiteral(
          "%1 %2 em tamanho real, numa grade de %3 × %4 (colunas × linhas) da qual só se "
          "imprimem as folhas com parte da asa ou das marcas. Folhas vizinhas mostram a mesma "
          "faixa de %5 mm: sobreponha-as alinhando as marcas de registro e cole. Antes de "
          "cortar, confira as barras de calibração de cada folha: imprima em tamanho real "
          "(100 %), sem ajuste à página.")
          .arg(count)
          .arg(count == 1 ? QStringLiteral("folha") : QStringLiteral("folhas"))
          .arg(layout.columns)
          .arg(layout.rows)
          .arg(static_cast<int>(kTileOverlap));
  if (rib_pages > 0) {
    how += QStringLiteral(
               " Depois, as nervuras de cada estação em tamanho real (páginas %1 a %2), com a "
               "corda, o CG, a articulação dos elevons e as marcas numeradas que casam a raiz "
               "e a ponta de cada painel.")
               .arg(count + 2)
               .arg(count + 1 + rib_pages);
  }
  if (wide) {
    page.Paragraph(QRectF(left, map.bottom() + 4, w - left, printable.height() - map.bottom() - 4),
                   how, 9);
  } else {
    page.Paragraph(QRectF(w * 0.55 + 6, v, w * 0.45 - 6, printable.height() - v), how, 9);
  }
}

// Under a page's drawing (its window `top` mm high): the calibration bars,
// solid, exactly 100 mm and 4 in, and the note to print at true size.
void PaintCalibration(const Page& page, double top) {
  QPainter& painter = page.painter;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRect(page.Rect(QRectF(0, top + 4, 100, kBarHeight)));
  painter.drawRect(page.Rect(QRectF(0, top + 10, 4 * kMillimetresPerInch, kBarHeight)));
  painter.setBrush(Qt::NoBrush);
  page.Text(103, top + 4 + kBarHeight / 2, QStringLiteral("100 mm"), 8);
  page.Text(4 * kMillimetresPerInch + 3, top + 10 + kBarHeight / 2, QStringLiteral("4 in"), 8);
  page.Text(0, top + 18.5,
            QStringLiteral("imprima em tamanho real (100 %): as barras medem 100 mm e 4 in"), 8);
}

void PaintFooter(const Page& page, const QSizeF& printable, const TemplateLayout& layout,
                 std::size_t index, int page_number, int page_count, const Design& design) {
  QPainter& painter = page.painter;
  const double top = layout.window.height();
  const double w = printable.width();
  PaintCalibration(page, top);
  const Tile& tile = layout.tiles[index];
  page.Text(0, top + 24,
            QStringLiteral("%1 · gabarito 1:1 · folha %2 · página %3 de %4")
                .arg(DesignName(design), TileName(tile))
                .arg(page_number)
                .arg(page_count),
            8, Qt::AlignLeft | Qt::AlignVCenter, true);

  // The flight direction and where this page goes.
  const QRectF map(w - 42, top + 3, 42, 25);
  PaintAssemblyMap(page, map, layout, HalfWingOutline(design), static_cast<int>(index), 0);
  const double arrow_u = map.left() - 8;
  painter.setPen(page.Pen(Qt::black, 0.3));
  painter.drawLine(page.At(arrow_u, top + 24), page.At(arrow_u, top + 8));
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF{page.At(arrow_u, top + 5), page.At(arrow_u - 1.5, top + 9),
                                page.At(arrow_u + 1.5, top + 9)});
  painter.setBrush(Qt::NoBrush);
  page.Text(arrow_u - 2, top + 16, QStringLiteral("voo"), 8, Qt::AlignRight | Qt::AlignVCenter);
}

// On a tile away from the root, the names of the lines across it (which the
// root's tile names at its left), just inside its left overlap, pushed apart
// so that none covers another.
void PaintMarkNames(const Page& page, const QPointF& origin, const QSizeF& window,
                    const Design& design, const DesignAnalysis& analysis,
                    const TemplateOptions& options) {
  struct Name {
    double v;
    QString text;
  };
  auto named = [&](const char* name, double x) {
    return Name{origin.y() + x, QString::fromUtf8(name) + QLatin1Char(' ') +
                                    FormatLengthLabel(x, design.units, options.format)};
  };
  std::vector<Name> names = {
      named("CG", analysis.cg),
      named("PN", analysis.lattice.np),
      named("25 % CMA", analysis.geometry.np_geometric),
      named("CG a 15 %", analysis.cg_forward_limit),
      named("CG a 5 %", analysis.cg_aft_limit),
  };
  std::sort(names.begin(), names.end(), [](const Name& a, const Name& b) { return a.v < b.v; });
  constexpr double kLine = 3.6;  // mm between names
  double previous = -1e9;
  for (Name& name : names) {
    name.v = std::max(name.v, previous + kLine);
    previous = name.v;
    if (name.v > kLine && name.v < window.height() - kLine) {
      page.Text(kTileOverlap + 2, name.v, name.text, 7, Qt::AlignLeft | Qt::AlignVCenter, false,
                true);
    }
  }
}

// Where a tile's printed neighbours' edges fall, and the marks to line them
// up by; `origin` is where the drawing's origin lands on the page (mm).
void PaintTileEdges(const Page& page, const TemplateLayout& layout, const Tile& tile,
                    const QPointF& origin) {
  QPainter& painter = page.painter;
  const QRectF window_on_page(QPointF(0, 0), layout.window);
  painter.setPen(page.Pen(QColor(120, 120, 120), 0.15, Qt::DashLine));
  const QRectF& w = window_on_page;
  if (Printed(layout, tile.column - 1, tile.row))
    painter.drawLine(page.At(kTileOverlap, 0), page.At(kTileOverlap, w.height()));
  if (Printed(layout, tile.column + 1, tile.row))
    painter.drawLine(page.At(w.width() - kTileOverlap, 0),
                     page.At(w.width() - kTileOverlap, w.height()));
  if (Printed(layout, tile.column, tile.row - 1))
    painter.drawLine(page.At(0, kTileOverlap), page.At(w.width(), kTileOverlap));
  if (Printed(layout, tile.column, tile.row + 1))
    painter.drawLine(page.At(0, w.height() - kTileOverlap),
                     page.At(w.width(), w.height() - kTileOverlap));
  painter.setPen(page.Pen(Qt::black, 0.15));
  painter.setBrush(Qt::NoBrush);
  for (const QPointF& mark : RegistrationMarks(layout)) {
    PaintRegistrationMark(painter, page.At(mark.x() + origin.x(), mark.y() + origin.y()),
                          page.scale);
  }
}

void PaintTilePage(const Page& page, const QSizeF& printable, const TemplateLayout& layout,
                   std::size_t index, int page_number, int page_count, const Design& design,
                   const DesignAnalysis& analysis, const TemplateOptions& options) {
  QPainter& painter = page.painter;
  const Tile& tile = layout.tiles[index];
  const QRectF window_on_page(QPointF(0, 0), layout.window);
  // Drawing coordinates on this page: the root's leading edge lands here.
  const QPointF origin = -tile.window.topLeft();

  painter.save();
  painter.setClipRect(page.Rect(window_on_page));
  PaintPlanformInView(painter, PlanformView(page.At(origin.x(), origin.y()), page.scale), design,
                      analysis, PrintStyle(design, options), false);
  painter.setRenderHint(QPainter::Antialiasing, true);
  PaintStationDistances(page, origin, design, analysis, options);
  // Away from the root the names left of it are not on this page.
  if (tile.window.left() >= 0)
    PaintMarkNames(page, origin, layout.window, design, analysis, options);
  PaintTileEdges(page, layout, tile, origin);
  painter.restore();

  // The page's edge as the drawing's frame.
  painter.setPen(page.Pen(QColor(120, 120, 120), 0.15));
  painter.drawRect(page.Rect(QRectF(QPointF(0, 0), layout.window)));
  PaintFooter(page, printable, layout, index, page_number, page_count, design);
}

// The rib templates of a design and what laying them out needs: none when
// no section has a contour; the core's reason when it refuses them.
struct Ribs {
  std::vector<RibTemplate> templates;
  std::vector<QRectF> extents;
  std::vector<TemplateContent> contents;
  QString error;
};

Ribs PlanRibs(const Design& design, const DesignAnalysis& analysis,
              const RibTemplateSettings& settings) {
  Ribs ribs;
  if (!HasRibContours(design)) return ribs;
  auto planned = PlanRibTemplates(design, analysis, settings);
  if (const auto* error = std::get_if<HotwireError>(&planned)) {
    ribs.error = QStringLiteral("nervuras: ") + QString::fromStdString(error->message);
    return ribs;
  }
  ribs.templates = std::move(std::get<std::vector<RibTemplate>>(planned));
  for (const RibTemplate& rib : ribs.templates) {
    ribs.extents.push_back(RibExtent(rib));
    ribs.contents.push_back(RibContent(rib));
  }
  return ribs;
}

RibLayout LayOutRibsOn(const Ribs& ribs, const TemplateLayout& layout) {
  return LayOutRibs(ribs.extents, ribs.contents, layout.window);
}

// A page of rib templates: whole ribs, or one tile of a large one with its
// neighbours' edges, registration marks and its place in the rib's grid.
void PaintRibPage(const Page& page, const QSizeF& printable, const TemplateLayout& tiles,
                  const RibLayout& layout, const RibPage& rib_page, int page_number, int page_count,
                  const Ribs& ribs, const Design& design, const TemplateOptions& options) {
  QPainter& painter = page.painter;
  const QSizeF window = tiles.window;
  RibPaintStyle style;
  style.format = options.format;
  style.units = design.units;
  style.pivot = options.ribs.pivot;
  style.stations = static_cast<int>(ribs.templates.size());
  painter.save();
  painter.setClipRect(page.Rect(QRectF(QPointF(0, 0), window)));
  for (const RibPlacement& placed : rib_page.ribs) {
    PaintRib(painter, page.At(placed.offset.x(), placed.offset.y()), page.scale,
             ribs.templates[placed.rib], style);
  }
  const RibPlacement& first = rib_page.ribs.front();
  const TemplateLayout& grid = layout.grids[first.rib];
  if (rib_page.tile >= 0) {
    PaintTileEdges(page, grid, grid.tiles[static_cast<std::size_t>(rib_page.tile)], first.offset);
  }
  painter.restore();
  painter.setPen(page.Pen(QColor(120, 120, 120), 0.15));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(page.Rect(QRectF(QPointF(0, 0), window)));

  const double top = window.height();
  PaintCalibration(page, top);
  QString place = QStringLiteral("%1 · nervuras 1:1").arg(DesignName(design));
  if (rib_page.tile >= 0) {
    const Tile& tile = grid.tiles[static_cast<std::size_t>(rib_page.tile)];
    place += QStringLiteral(" · %1, folha %2")
                 .arg(StationName(first.rib, ribs.templates.size()), TileName(tile));
    PaintAssemblyMap(page, QRectF(printable.width() - 42, top + 3, 42, 25), grid,
                     ribs.contents[first.rib].outline, rib_page.tile, 0);
  }
  page.Text(0, top + 24,
            place + QStringLiteral(" · página %1 de %2").arg(page_number).arg(page_count), 8,
            Qt::AlignLeft | Qt::AlignVCenter, true);
}

// The summary and the printed tiles (or the whole grid, when too large to
// be laid out).
long PagesOf(const TemplateLayout& layout) {
  if (layout.tiles.empty()) return 1 + static_cast<long>(layout.columns) * layout.rows;
  return 1 + static_cast<long>(layout.tiles.size());
}

// Those and the rib pages.
long PagesOf(const TemplateLayout& layout, const Ribs& ribs) {
  return PagesOf(layout) + LayOutRibsOn(ribs, layout).needed;
}

// Whether tiles fit in the printable area of `paper`.
bool Roomy(const QPageLayout& paper) {
  const QSizeF printable = paper.paintRect(QPageLayout::Millimeter).size();
  return printable.width() > 2 * kTileOverlap &&
         printable.height() > kTileFooterHeight + 2 * kTileOverlap;
}

TemplateLayout LayOutOn(const QPageLayout& paper, const Design& design,
                        const DesignAnalysis& analysis) {
  return LayOutTemplate(design, analysis, paper.paintRect(QPageLayout::Millimeter).size());
}

// TemplatePaperLayout with the ribs planned.
QPageLayout PaperLayoutFor(const QPageLayout& paper, const Design& design,
                           const DesignAnalysis& analysis, const Ribs& ribs) {
  QPageLayout portrait = paper;
  portrait.setOrientation(QPageLayout::Portrait);
  QPageLayout landscape = paper;
  landscape.setOrientation(QPageLayout::Landscape);
  if (!Roomy(landscape)) return portrait;
  if (!Roomy(portrait)) return landscape;
  return PagesOf(LayOutOn(landscape, design, analysis), ribs) <
                 PagesOf(LayOutOn(portrait, design, analysis), ribs)
             ? landscape
             : portrait;
}

}  // namespace

QPageLayout TemplatePaperLayout(const QPageLayout& paper, const Design& design,
                                const DesignAnalysis& analysis, const RibTemplateSettings& ribs) {
  return PaperLayoutFor(paper, design, analysis, PlanRibs(design, analysis, ribs));
}

long TemplatePageCount(const QPageLayout& paper, const Design& design,
                       const DesignAnalysis& analysis, const RibTemplateSettings& settings) {
  const Ribs ribs = PlanRibs(design, analysis, settings);
  return PagesOf(LayOutOn(PaperLayoutFor(paper, design, analysis, ribs), design, analysis), ribs);
}

QString PaintTemplate(QPagedPaintDevice& device, const Design& design,
                      const DesignAnalysis& analysis, const TemplateOptions& options) {
  const Ribs ribs = PlanRibs(design, analysis, options.ribs);
  if (!ribs.error.isEmpty()) return ribs.error;
  const QPageLayout paper = PaperLayoutFor(device.pageLayout(), design, analysis, ribs);
  if (!Roomy(paper)) return QStringLiteral("a área imprimível do papel é pequena demais");
  if (paper.orientation() != device.pageLayout().orientation() && !device.setPageLayout(paper))
    return QStringLiteral("o dispositivo não aceitou a orientação do papel");
  const QSizeF printable = paper.paintRect(QPageLayout::Millimeter).size();
  const TemplateLayout layout = LayOutTemplate(design, analysis, printable);
  const RibLayout rib_layout = LayOutRibsOn(ribs, layout);
  const long pages = PagesOf(layout) + rib_layout.needed;
  if (pages > kMaxTemplatePages) {
    return QStringLiteral("o gabarito precisaria de %1 folhas; o limite é %2")
        .arg(pages)
        .arg(kMaxTemplatePages);
  }
  QPainter painter;
  if (!painter.begin(&device))
    return QStringLiteral("não foi possível começar a desenhar as páginas");
  // Everything is laid out in the device's horizontal units; a printer whose
  // vertical resolution differs gets the difference as a transform, so that
  // lengths stay true both ways.
  if (device.logicalDpiY() != device.logicalDpiX()) {
    painter.scale(1.0, static_cast<double>(device.logicalDpiY()) / device.logicalDpiX());
  }
  const Page page{painter, device.logicalDpiX() / kMillimetresPerInch};
  const int tile_pages = 1 + static_cast<int>(layout.tiles.size());
  const int count = tile_pages + static_cast<int>(rib_layout.pages.size());

  const int first = std::max(1, options.first_page);
  const int last = options.last_page > 0 ? std::min(options.last_page, count) : count;
  bool started = false;  // the device's current page has been painted on
  for (int number = first; number <= last; ++number) {
    if (started && !device.newPage()) {
      painter.end();
      return QStringLiteral("não foi possível começar uma nova página");
    }
    started = true;
    if (number == 1) {
      PaintSummaryPage(page, printable, layout, static_cast<int>(rib_layout.pages.size()), design,
                       analysis, options);
    } else if (number <= tile_pages) {
      PaintTilePage(page, printable, layout, static_cast<std::size_t>(number - 2), number, count,
                    design, analysis, options);
    } else {
      PaintRibPage(page, printable, layout, rib_layout,
                   rib_layout.pages[static_cast<std::size_t>(number - tile_pages - 1)], number,
                   count, ribs, design, options);
    }
  }
  if (!painter.end()) return QStringLiteral("não foi possível terminar as páginas");
  return {};
}

}  // namespace quellar::designer
