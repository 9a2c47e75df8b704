// The application icon built into the program.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "app_icon.h"

namespace {

TEST(AppIcon, HasEverySizeCrisp) {
  const QIcon icon = quellar::ui::AppIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (int n : {16, 32, 48, 64, 128}) {
    EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;
    // Drawn for its size, not scaled from another: the corners are clear and
    // the wing's centre line is opaque.
    const QImage image = icon.pixmap(QSize(n, n)).toImage();
    ASSERT_EQ(image.size(), QSize(n, n)) << n;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << n;
    EXPECT_EQ(qAlpha(image.pixel(n - 1, 0)), 0) << n;
    EXPECT_EQ(qAlpha(image.pixel(n / 2, n * 7 / 16)), 255) << n;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
