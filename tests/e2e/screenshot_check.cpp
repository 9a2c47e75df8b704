// Checks a screenshot of the main window taken in a real X server: Image1's
// area shows the wing diagram's columns 0 to 248 and rows 0 to 400 exactly,
// and not its last five columns and three rows.
//
// Usage: screenshot_check WINDOW.png
// The picture's place is found by search, since the menu bar's height above
// the client area depends on the style; its left edge must be at x = 360 and
// its top 56 pixels below the top of the client area. Exits 0 when all holds,
// 1 with a message otherwise.

#include <QImage>

#include <cstdio>
#include <optional>

#include "wing_diagram.h"

namespace {

constexpr int kShownWidth = 249, kShownHeight = 401;
constexpr int kLeft = 360, kTopInClient = 56;
// The menu bar takes at most this much above the client area.
constexpr int kMenuBarMax = 60;

bool ShowsPictureAt(const QImage& shot, const QImage& picture, int left, int top) {
  if (left + kShownWidth > shot.width() || top + kShownHeight > shot.height()) return false;
  for (int y = 0; y < kShownHeight; ++y) {
    for (int x = 0; x < kShownWidth; ++x) {
      if ((shot.pixel(left + x, top + y) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF))
        return false;
    }
  }
  return true;
}

int Fail(const char* message) {
  std::printf("FAIL: %s\n", message);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW.png\n", argv[0]);
    return 2;
  }
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (shot.isNull()) return Fail("cannot read the screenshot");
  const QImage picture = quellar::ui::WingDiagram().convertToFormat(QImage::Format_RGB32);

  std::optional<int> top;
  for (int t = kTopInClient; t <= kTopInClient + kMenuBarMax && !top; ++t)
    if (ShowsPictureAt(shot, picture, kLeft, t)) top = t;
  if (!top) return Fail("the window does not show the wing diagram at x = 360");
  std::printf("wing diagram shown at %d,%d (menu bar %d pixels)\n", kLeft, *top,
              *top - kTopInClient);

  // The separators end at the control's right edge: the picture's columns
  // 249 to 253 hold their last pixels, which must not show.
  for (int y : {98, 231}) {
    for (int x = kShownWidth; x < kShownWidth + 5; ++x) {
      const QRgb beside = shot.pixel(kLeft + x, *top + y);
      if (beside == picture.pixel(x, y) || qGray(beside) < 96)
        return Fail("a separator line runs on past Image1's right edge");
    }
  }
  // Below the control the panel shows, the same colour as beside it.
  const QRgb panel = shot.pixel(kLeft + kShownWidth + 2, *top + 10);
  for (int y = kShownHeight; y < kShownHeight + 3; ++y) {
    for (int x = 0; x < kShownWidth + 5; ++x) {
      if (shot.pixel(kLeft + x, *top + y) != panel)
        return Fail("something other than the panel shows below Image1");
    }
  }
  std::printf("columns 249-253 and rows 401-403 of the picture are not shown\n");
  return 0;
}
