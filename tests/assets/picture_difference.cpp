#include "picture_difference.h"

#include <algorithm>
#include <cstdlib>

namespace quellar::test {
namespace {

int ChannelDifference(QRgb p, QRgb q) {
  return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                   std::abs(qBlue(p) - qBlue(q))});
}

// Pixels of `from` with no pixel of `to` within one pixel and kLevelTolerance.
int Unmatched(const QImage& from, const QImage& to) {
  int count = 0;
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) {
      const QRgb p = from.pixel(x, y);
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; ++dy) {
        for (int dx = -1; dx <= 1 && !matched; ++dx) {
          const int nx = x + dx, ny = y + dy;
          matched = to.valid(nx, ny) && ChannelDifference(p, to.pixel(nx, ny)) <= kLevelTolerance;
        }
      }
      count += !matched;
    }
  }
  return count;
}

}  // namespace

PictureDifference ComparePictures(const QImage& a, const QImage& b) {
  PictureDifference d;
  d.same_size = a.size() == b.size();
  if (!d.same_size || a.isNull()) return d;
  const QImage ra = a.convertToFormat(QImage::Format_RGB32);
  const QImage rb = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < ra.height(); ++y)
    for (int x = 0; x < ra.width(); ++x) sum += ChannelDifference(ra.pixel(x, y), rb.pixel(x, y));
  d.mean_difference = sum / (double(ra.width()) * ra.height());
  d.unmatched_pixels = Unmatched(ra, rb) + Unmatched(rb, ra);
  return d;
}

bool LooksTheSame(const PictureDifference& d) {
  return d.same_size && d.mean_difference <= kMaxMeanDifference &&
         d.unmatched_pixels <= kMaxUnmatchedPixels;
}

}  // namespace quellar::test
