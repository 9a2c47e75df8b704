#include "toolkit/screen_fit.h"

#include <algorithm>

namespace quellar::ui {
namespace {

// One axis: a frame of `length` designed at `designed` in [start, start + room).
int FitAxis(int designed, int length, int start, int room) {
  const int fitted = std::min(designed, start + room - length);
  return std::max(fitted, start);
}

}  // namespace

QPoint FitFrame(QPoint designed, QSize frame, const QRect& available) {
  return {FitAxis(designed.x(), frame.width(), available.x(), available.width()),
          FitAxis(designed.y(), frame.height(), available.y(), available.height())};
}

}  // namespace quellar::ui
