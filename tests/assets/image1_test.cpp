// The wing diagram in the main window's Image1: decoded on the first paint
// only, shown unscaled from the control's top-left corner and clipped to its
// 249 x 401 pixels; on a scaled screen (QT_SCALE_FACTOR=2) the window and the
// picture grow with it, the picture smoothly. Runs under the offscreen
// platform, once at scale 1 and once at scale 2.

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "app_icon.h"
#include "embedded_assets.h"
#include "main_window.h"
#include "toolkit/application.h"
#include "wing_diagram.h"

namespace {

using quellar::ui::WingDiagram;
using quellar::ui::WingDiagramDecodeCount;

quellar::MainWindow* main_window = nullptr;

QWidget* Image1() { return main_window->findChild<QWidget*>(QStringLiteral("Image1")); }

// The largest difference of a grey level between two pictures of one size,
// and the mean one.
struct Difference {
  int largest = 0;
  double mean = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  Difference d;
  long long sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const int e = std::abs(qGray(x.pixel(col, row)) - qGray(y.pixel(col, row)));
      d.largest = std::max(d.largest, e);
      sum += e;
    }
  }
  d.mean = double(sum) / (double(x.width()) * x.height());
  return d;
}

}  // namespace

class Image1Test : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs first: the window exists but has not been shown.
  void decodesOnFirstPaintOnly() {
    QVERIFY(Image1() != nullptr);
    QVERIFY(!main_window->isVisible());
    QCOMPARE(WingDiagramDecodeCount(), 0);
    main_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_window));
    Image1()->grab();
    QCOMPARE(WingDiagramDecodeCount(), 1);
    // Covered and shown again, repainted: the decoded bitmap is drawn again.
    main_window->hide();
    main_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_window));
    Image1()->repaint();
    main_window->grab();
    QCOMPARE(WingDiagramDecodeCount(), 1);
  }

  void sitsAt360By56WithTheControlSize() {
    QCOMPARE(Image1()->geometry(), QRect(360, 56, 249, 401));
    QCOMPARE(Image1()->parentWidget()->objectName(), QStringLiteral("Panel1"));
  }

  void showsThePictureUnscaledAndClipped() {
    if (Image1()->devicePixelRatioF() != 1.0) QSKIP("scale 1 only");
    const QImage shown = Image1()->grab().toImage();
    QCOMPARE(shown.size(), QSize(249, 401));
    const Difference d = Compare(shown, WingDiagram().copy(0, 0, 249, 401));
    QCOMPARE(d.largest, 0);

    // Beside and below the control lies the panel, not the picture's last
    // five columns and three rows: the separators stop at column 248.
    QWidget* panel = Image1()->parentWidget();
    const QImage around = panel->grab(QRect(360, 56, 254, 404)).toImage();
    for (int y : {98, 231}) {
      QVERIFY(qGray(around.pixel(248, y)) < 96);
      for (int x = 249; x < 254; ++x) QCOMPARE(around.pixel(x, y), around.pixel(x, y - 5));
    }
    for (int x = 0; x < 249; x += 31) QCOMPARE(around.pixel(x, 402), around.pixel(251, 10));
  }

  void growsSmoothlyOnAScaledScreen() {
    const qreal ratio = Image1()->devicePixelRatioF();
    if (ratio == 1.0) QSKIP("scaled screens only (QT_SCALE_FACTOR=2)");
    QCOMPARE(ratio, 2.0);
    // The window keeps its layout and doubles in device pixels.
    const QPixmap window = main_window->grab();
    QCOMPARE(window.size(), main_window->size() * 2);
    QCOMPARE(main_window->findChild<QWidget*>(QStringLiteral("Panel1"))->size(), QSize(627, 471));

    const QImage shown = Image1()->grab().toImage();
    QCOMPARE(shown.size(), QSize(498, 802));
    const QImage visible = WingDiagram().copy(0, 0, 249, 401);
    const Difference smooth =
        Compare(shown, visible.scaled(498, 802, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const Difference blocky =
        Compare(shown, visible.scaled(498, 802, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QVERIFY2(smooth.mean < 2.0, qPrintable(QString::number(smooth.mean)));
    QVERIFY2(smooth.mean < blocky.mean / 2,
             qPrintable(QStringLiteral("%1 vs %2").arg(smooth.mean).arg(blocky.mean)));
  }

  void iconIsDrawnForTheScreensScale() {
    // The 32-pixel icon on this screen is the icon's own picture of 32 times
    // the scale, not an enlargement.
    const qreal ratio = Image1()->devicePixelRatioF();
    const int device = int(32 * ratio);
    const QImage drawn = quellar::ui::AppIcon().pixmap(QSize(32, 32), ratio).toImage();
    QCOMPARE(drawn.size(), QSize(device, device));
    const auto png =
        device == 64 ? quellar::ui::embedded::IconPng64() : quellar::ui::embedded::IconPng32();
    QImage own = QImage::fromData(png.data(), int(png.size()), "PNG");
    own.setDevicePixelRatio(ratio);
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             own.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
};

int main(int argc, char** argv) {
  quellar::ui::Application application(argc, argv);
  main_window = &application.CreateMainWindow<quellar::MainWindow>();
  Image1Test tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "image1_test.moc"
