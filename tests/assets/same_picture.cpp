// Tells whether two JPEG pictures look the same (see picture_difference.h),
// decoded as the program decodes them.
//
// Usage: same_picture A.jpg B.jpg
// Prints the difference; exits 0 when they look the same, 1 when not, 2 when
// a file cannot be read or decoded.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "jpeg_decode.h"
#include "picture_difference.h"

namespace {

QImage Decode(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  return in.bad() ? QImage() : quellar::ui::DecodeJpeg(bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s A.jpg B.jpg\n", argv[0]);
    return 2;
  }
  const QImage a = Decode(argv[1]), b = Decode(argv[2]);
  for (int i : {1, 2}) {
    if ((i == 1 ? a : b).isNull()) {
      std::fprintf(stderr, "%s: cannot read or decode it as JPEG\n", argv[i]);
      return 2;
    }
  }
  const quellar::test::PictureDifference d = quellar::test::ComparePictures(a, b);
  if (!d.same_size) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
    return 1;
  }
  std::printf("mean difference %.3f levels (at most %.1f), %d unmatched pixels (at most %d)\n",
              d.mean_difference, quellar::test::kMaxMeanDifference, d.unmatched_pixels,
              quellar::test::kMaxUnmatchedPixels);
  return quellar::test::LooksTheSame(d) ? 0 : 1;
}
