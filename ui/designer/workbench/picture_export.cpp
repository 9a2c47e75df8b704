#include "picture_export.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "atomic_write.h"
#include "display_list_painter.h"
#include "quellar/workshop/rib_drawing.h"
#include "quellar/workshop/rib_template.h"

namespace quellar::designer {
namespace {

constexpr double kInchesPerMetre = 1000 / kMillimetresPerInch;

int PictureDpi(int width) {
  return std::max(96, static_cast<int>(std::lround(96.0 * width / 1000)));
}

QString DrawingTitle(const Design& design) {
  return design.name.empty() ? QStringLiteral("Asa") : QString::fromStdString(design.name);
}

// The rib templates of a design with a contoured section, stacked under
// one another at the left, with the ribs' drawing and where each lands (mm
// from the stack's top-left); none otherwise (or when the core refuses
// them).
struct RibStack {
  std::vector<RibTemplate> ribs;
  std::vector<RibPlacement> placed;
  QSizeF size{0, 0};  // mm
  RibDrawingStyle style;
};

RibStack StackRibs(const Design& design, const DesignAnalysis& analysis, NumberFormat format) {
  RibStack stack;
  if (!HasRibContours(design)) return stack;
  auto planned = PlanRibTemplates(design, analysis, {});
  if (!std::holds_alternative<std::vector<RibTemplate>>(planned)) return stack;
  stack.ribs = std::move(std::get<std::vector<RibTemplate>>(planned));
  stack.style = {format, design.units, 1, stack.ribs.size()};
  std::vector<DrawBounds> extents;
  std::vector<TemplateContent> contents;
  for (const RibTemplate& rib : stack.ribs) {
    const DrawBounds& extent = extents.emplace_back(RibExtent(rib, stack.style));
    contents.push_back(RibContent(rib));
    stack.size = QSizeF(std::max(stack.size.width(), extent.right - extent.left),
                        stack.size.height() + (extent.bottom - extent.top));
  }
  // One page as large as the stack holds them all, none turned.
  const RibLayout layout =
      LayOutRibs(extents, contents, {stack.size.width() + 1, stack.size.height() + 1});
  if (!layout.pages.empty()) stack.placed = layout.pages.front().ribs;
  return stack;
}

}  // namespace

PictureFormat PictureFormatOf(const QString& path) {
  return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? PictureFormat::kSvg
                                                                   : PictureFormat::kPng;
}

QImage RenderPlanformPicture(const QSize& size, const Design& design,
                             const DesignAnalysis& analysis, const PlanformPaintStyle& style) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  const int dots_per_metre =
      static_cast<int>(std::lround(PictureDpi(size.width()) * kInchesPerMetre));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPlanform(painter, QRectF(QPointF(0, 0), QSizeF(size)), design, analysis, style);
  painter.end();
  return image;
}

QString ExportPlanformPicture(const QString& path, PictureFormat format, const QSize& size,
                              const Design& design, const DesignAnalysis& analysis,
                              const PlanformPaintStyle& style) {
  if (size.width() < kMinPictureSide || size.height() < kMinPictureSide ||
      size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
    return QStringLiteral("o tamanho da imagem deve ficar entre %1 e %2 pixels por lado")
        .arg(kMinPictureSide)
        .arg(kMaxPictureSide);
  }
  // Drawn into memory first: a buffer cannot fail, so every fault of the
  // file itself comes from the one atomic write at the end.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (format == PictureFormat::kPng) {
    const QImage image = RenderPlanformPicture(size, design, analysis, style);
    if (!image.save(&buffer, "PNG")) return QStringLiteral("não foi possível gravar a imagem PNG");
  } else {
    // The ribs go under the drawing at true size: the SVG's size is in
    // millimetres, one unit of its view box 25.4 / dpi mm.
    const int dpi = PictureDpi(size.width());
    const double units_per_mm = dpi / kMillimetresPerInch;
    const RibStack ribs = StackRibs(design, analysis, style.format);
    const QSize whole(
        std::max(size.width(), static_cast<int>(std::ceil(ribs.size.width() * units_per_mm))),
        size.height() + static_cast<int>(std::ceil(ribs.size.height() * units_per_mm)));
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(whole);
    svg.setViewBox(QRect(QPoint(0, 0), whole));
    svg.setResolution(dpi);
    svg.setTitle(DrawingTitle(design));
    svg.setDescription(QStringLiteral("Planta da asa desenhada pelo Quellar"));
    QPainter painter;
    if (!painter.begin(&svg)) return QStringLiteral("não foi possível gravar o desenho SVG");
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(whole)), Qt::white);
    PaintPlanform(painter, QRectF(QPointF(0, 0), QSizeF(size)), design, analysis, style);
    for (const RibPlacement& placed : ribs.placed) {
      const QPointF origin(placed.offset.x * units_per_mm,
                           size.height() + placed.offset.y * units_per_mm);
      PaintDisplayList(painter, DrawRib(ribs.ribs[placed.rib], ribs.style), origin, units_per_mm);
    }
    painter.end();
  }
  return WriteFileAtomically(path, buffer.data());
}

}  // namespace quellar::designer
