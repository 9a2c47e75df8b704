// Draws the wing diagram that stands beside the inputs of the main window and
// encodes it as the baseline JPEG that the program embeds.
//
// Usage: draw_wing_diagram OUT.jpg [OUT.png]
//
// The picture is 254 x 404 pixels: grey background, black one-pixel lines and
// labels, three panels (straight, forward-swept and swept-back wing) and a
// legend. Every coordinate below is a pixel position, end points inclusive.
// Lines are rasterised here, pixel by pixel, so that they land exactly on the
// listed coordinates; only the labels go through the font engine, rendered
// without antialiasing in Liberation Sans, each sized and stretched so that its
// ink fills the box listed for it. The tool reports the ink box of every label
// and fails when one is off by more than a pixel.
//
// The JPEG is baseline JFIF, 96 dpi, quality 75, luminance sampled 2 x 2 and
// chrominance 1 x 1, with the standard Huffman tables. Since the picture is
// neutral grey, its chrominance is flat and decodes to equal red, green and
// blue.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 254;
constexpr int kHeight = 404;
constexpr QRgb kBackground = qRgb(192, 192, 192);
constexpr QRgb kInk = qRgb(0, 0, 0);

// An inclusive box of pixels.
struct Box {
  int left, top, right, bottom;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

class Canvas {
 public:
  Canvas() : image_(kWidth, kHeight, QImage::Format_RGB32) { image_.fill(kBackground); }

  QImage& Image() { return image_; }

  // Sets one pixel to ink; pixels outside the picture are ignored.
  void Dot(int x, int y) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) image_.setPixel(x, y, kInk);
  }

  // Straight line from (x0, y0) to (x1, y1), both ends included, one pixel
  // wide (Bresenham: every column or row between the ends gets one pixel).
  void Line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      Dot(x0, y0);
      if (x0 == x1 && y0 == y1) return;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }

  // Dashed horizontal line on row y from x0 to x1 (x0 < x1): dashes of 5
  // pixels, the first starting at x0 and the last ending at x1, with the gaps
  // between them spread evenly (each 3 or 4 pixels wide for the lengths used).
  void DashedLine(int y, int x0, int x1) {
    constexpr int kDash = 5, kMinGap = 3;
    const int length = x1 - x0 + 1;
    const int dashes = (length + kMinGap) / (kDash + kMinGap);
    const int gapTotal = length - dashes * kDash;
    int x = x0;
    for (int i = 0; i < dashes; ++i) {
      Line(x, y, x + kDash - 1, y);
      const int gap = (gapTotal * (i + 1)) / (dashes - 1) - (gapTotal * i) / (dashes - 1);
      x += kDash + gap;
    }
  }

  // Dimension arrow on column x from row top to row bottom: the shaft and a
  // narrow open arrowhead at each end, 5 pixels wide and 7 long, its tip on
  // the end row.
  void DimensionArrow(int x, int top, int bottom) {
    Line(x, top, x, bottom);
    Line(x, top, x - 2, top + 6);
    Line(x, top, x + 2, top + 6);
    Line(x, bottom, x - 2, bottom - 6);
    Line(x, bottom, x + 2, bottom - 6);
  }

 private:
  QImage image_;
};

// The box that the dark pixels of `image` occupy; left > right when none.
Box InkBox(const QImage& image) {
  Box box{image.width(), image.height(), -1, -1};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  }
  return box;
}

QFont LabelFont(int pixelSize, int stretch, int wordSpacing = 0) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  font.setStretch(stretch);
  font.setWordSpacing(wordSpacing);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Draws `text` with `font` on a scratch image, its baseline at (origin,
// origin); returns the image.
QImage Scratch(const QString& text, const QFont& font) {
  constexpr int kSize = 200, kOrigin = 60;
  QImage scratch(kSize, kSize / 2, QImage::Format_RGB32);
  scratch.fill(kBackground);
  QPainter painter(&scratch);
  painter.setFont(font);
  painter.setPen(QColor(kInk));
  painter.drawText(kOrigin, kOrigin, text);
  return scratch;
}

// Smallest pixel size at which a capital "H" has ink `capHeight` rows high.
int PixelSizeForCapHeight(int capHeight) {
  for (int size = 4; size < 40; ++size) {
    if (InkBox(Scratch(QStringLiteral("H"), LabelFont(size, 100))).Height() >= capHeight)
      return size;
  }
  std::fprintf(stderr, "no font size gives capitals %d pixels high\n", capHeight);
  std::exit(1);
}

// Draws `text` so that its ink fills `target`: the font size gives capitals
// `capHeight` pixels high; the horizontal stretch (and, for texts with
// spaces, a pixel more or less between words) is the one whose ink width
// comes nearest the box's, the least change winning ties; the ink's top-left
// corner goes on the box's. Returns the box that the ink occupies.
Box Label(Canvas& canvas, const QString& text, Box target, int capHeight) {
  const int size = PixelSizeForCapHeight(capHeight);
  int bestStretch = 100, bestSpacing = 0, bestError = 1 << 30;
  for (int spacing : {0, 1, -1}) {
    if (spacing != 0 && !text.contains(QLatin1Char(' '))) continue;
    for (int change = 0; change <= 30; ++change) {
      for (int stretch : {100 - change, 100 + change}) {
        const Box ink = InkBox(Scratch(text, LabelFont(size, stretch, spacing)));
        const int error = std::abs(ink.Width() - target.Width());
        if (error < bestError) bestError = error, bestStretch = stretch, bestSpacing = spacing;
      }
    }
  }
  const QFont font = LabelFont(size, bestStretch, bestSpacing);
  const Box ink = InkBox(Scratch(text, font));
  constexpr int kOrigin = 60;
  QPainter painter(&canvas.Image());
  painter.setFont(font);
  painter.setPen(QColor(kInk));
  const int dx = target.left - ink.left, dy = target.top - ink.top;
  painter.drawText(kOrigin + dx, kOrigin + dy, text);
  return Box{ink.left + dx, ink.top + dy, ink.right + dx, ink.bottom + dy};
}

struct LabelSpec {
  const char* text;  // UTF-8
  Box box;
  int capHeight;
};

// The labels and the boxes their ink occupies.
const LabelSpec kLabels[] = {
    // Panel A, straight wing.
    {"T=0", {30, 27, 50, 36}, 10},
    {"P", {209, 52, 215, 61}, 10},
    {"R", {132, 60, 136, 67}, 8},
    // Panel B, forward-swept wing.
    {"T<0", {136, 142, 156, 151}, 10},
    {"P", {214, 134, 220, 143}, 10},
    {"R", {130, 182, 134, 189}, 8},
    {"Direção", {9, 196, 50, 208}, 10},
    {"de Voo", {9, 212, 47, 221}, 10},
    // Panel C, swept-back wing, and the legend.
    {"T>0", {201, 262, 221, 271}, 10},
    {"R", {131, 265, 135, 272}, 8},
    {"P", {12, 295, 18, 304}, 10},
    {"Legenda:", {12, 328, 61, 339}, 10},
    {"Raiz = R", {12, 343, 60, 352}, 10},
    {"Ponta = P", {12, 359, 68, 368}, 10},
    {"Tamanho = T", {11, 375, 86, 384}, 10},
};

void DrawLines(Canvas& c) {
  // Separators between the three panels.
  c.Line(1, 98, 253, 98);
  c.Line(1, 231, 253, 231);

  // Panel A, straight wing.
  c.Line(54, 48, 201, 48);   // leading edge
  c.Line(54, 48, 54, 67);    // left tip chord
  c.Line(201, 48, 201, 67);  // right tip chord
  c.Line(128, 48, 128, 77);  // root chord
  c.Line(54, 67, 128, 77);   // trailing edge
  c.Line(201, 67, 128, 77);

  // Panel B, forward-swept wing: the tips lie ahead of the root.
  c.Line(45, 128, 45, 152);    // left tip chord
  c.Line(207, 128, 207, 152);  // right tip chord
  c.Line(45, 128, 126, 175);   // leading edge
  c.Line(207, 128, 126, 175);
  c.Line(45, 152, 126, 205);  // trailing edge
  c.Line(207, 152, 126, 205);
  c.Line(126, 175, 126, 205);  // root chord
  c.DashedLine(128, 45, 126);  // reference: the tips' leading edge
  c.DimensionArrow(126, 128, 175);
  c.Line(30, 141, 30, 190);  // direction of flight
  c.Line(30, 141, 21, 151);
  c.Line(30, 141, 38, 150);

  // Panel C, swept-back wing: the tips lie behind the root.
  c.Line(126, 243, 22, 290);  // leading edge
  c.Line(126, 243, 230, 290);
  c.Line(126, 243, 126, 290);  // root chord
  c.Line(22, 290, 22, 308);    // left tip chord
  c.Line(230, 290, 230, 308);  // right tip chord
  c.Line(126, 290, 22, 308);   // trailing edge
  c.Line(126, 290, 230, 308);
  c.DashedLine(243, 126, 230);  // reference: the root's leading edge
  c.DimensionArrow(230, 243, 290);
}

// Writes `image` to `path` as baseline JFIF, quality 75, 2 x 2 luminance
// sampling; false on failure.
bool WriteJpeg(const QImage& image, const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = static_cast<JDIMENSION>(image.width());
  cinfo.image_height = static_cast<JDIMENSION>(image.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);  // YCbCr, Y 2 x 2, Cb and Cr 1 x 1, standard tables
  jpeg_set_quality(&cinfo, 75, TRUE);
  cinfo.density_unit = 1;  // dots per inch
  cinfo.X_density = 96;
  cinfo.Y_density = 96;
  jpeg_start_compress(&cinfo, TRUE);
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUT.jpg [OUT.png]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (QFontInfo(LabelFont(12, 100)).family() != QStringLiteral("Liberation Sans")) {
    std::fprintf(stderr, "Liberation Sans is missing (Debian package fonts-liberation)\n");
    return 1;
  }

  Canvas canvas;
  DrawLines(canvas);
  bool fits = true;
  for (const LabelSpec& label : kLabels) {
    const Box ink = Label(canvas, QString::fromUtf8(label.text), label.box, label.capHeight);
    const bool ok = std::abs(ink.Width() - label.box.Width()) <= 1 &&
                    std::abs(ink.Height() - label.box.Height()) <= 1;
    fits = fits && ok;
    std::printf("%-13s ink x %3d-%3d y %3d-%3d   wanted x %3d-%3d y %3d-%3d %s\n", label.text,
                ink.left, ink.right, ink.top, ink.bottom, label.box.left, label.box.right,
                label.box.top, label.box.bottom, ok ? "" : " <- off");
  }

  if (!WriteJpeg(canvas.Image(), argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc == 3 && !canvas.Image().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return fits ? 0 : 1;
}
