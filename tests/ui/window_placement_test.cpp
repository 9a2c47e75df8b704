// Where the windows open on screens of several sizes: the designed place
// when the whole frame fits the screen's available area, otherwise moved
// just enough to fit. The ctest entries run it on each screen of
// tests/ui/screens/, among them 1920 x 1080 with QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QScreen>
#include <QWindow>

#include "ui_fixture.h"

using quellar::test::About;
using quellar::test::Main;

namespace {

// Which coordinates of a window's designed corner must give way on a screen.
struct Moves {
  bool x;
  bool y;
};

struct Expectation {
  QSize screen;  // available area in device-independent pixels
  Moves main;    // designed at 206, 117
  Moves about;   // designed at 444, 175
};

// The main window's frame is about 631 x 493, the about window's 377 x 176.
constexpr Expectation kExpectations[] = {
    {{1280, 1024}, {false, false}, {false, false}},
    {{800, 600}, {true, true}, {true, false}},
    {{1024, 600}, {false, true}, {false, false}},
    {{960, 540}, {false, true}, {false, false}},  // 1920 x 1080 at scale 2
};

// Checks one window against the rule: inside the available area; along each
// axis at the designed coordinate, or, where it has to give way, against the
// area's far edge.
void CheckPlace(QWidget* window, QPoint designed, Moves moves) {
  const QRect frame = window->frameGeometry();
  const QRect area = window->screen()->availableGeometry();
  const QString where = window->objectName() + QStringLiteral(": frame ") +
                        QString::number(frame.x()) + "," + QString::number(frame.y()) + " " +
                        QString::number(frame.width()) + "x" + QString::number(frame.height());
  QVERIFY2(area.contains(frame), qPrintable(where));
  if (moves.x) {
    QVERIFY2(frame.right() == area.right(), qPrintable(where));
  } else {
    QVERIFY2(frame.x() == designed.x(), qPrintable(where));
  }
  if (moves.y) {
    QVERIFY2(frame.bottom() == area.bottom(), qPrintable(where));
  } else {
    QVERIFY2(frame.y() == designed.y(), qPrintable(where));
  }
}

const Expectation* ForThisScreen() {
  const QSize size = QGuiApplication::primaryScreen()->availableGeometry().size();
  for (const Expectation& expectation : kExpectations) {
    if (expectation.screen == size) return &expectation;
  }
  return nullptr;
}

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY2(ForThisScreen() != nullptr,
             qPrintable(QStringLiteral("no expectation for a screen of ") +
                        QString::number(QGuiApplication::primaryScreen()->size().width()) + "x" +
                        QString::number(QGuiApplication::primaryScreen()->size().height())));
  }

  void mainWindow() {
    QVERIFY(QTest::qWaitForWindowExposed(Main()));
    // The place is settled once the frame is known.
    QTest::qWait(100);
    CheckPlace(Main(), {206, 117}, ForThisScreen()->main);
  }

  void aboutWindow() {
    About()->show();
    QVERIFY(QTest::qWaitForWindowExposed(About()));
    QTest::qWait(100);
    CheckPlace(About(), {444, 175}, ForThisScreen()->about);
    About()->hide();
  }
};

QUELLAR_UI_TEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
