// The toolkit layer's own rules: the title rule, the start-up failure text,
// the picture control and the stock icons.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <new>
#include <stdexcept>

#include "quellar/numbers/errors.h"

#include "toolkit/picture_box.h"
#include "toolkit/screen_fit.h"
#include "toolkit/startup.h"
#include "toolkit/stock_glyphs.h"
#include "toolkit/title_rule.h"

class ToolkitTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void titleRule_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case, extension") << "/opt/Tools/DAVEVO.EXE"
                                           << "Davevo";
    QTest::newRow("several dots") << "/usr/bin/wing.cg.tool.exe"
                                  << "wing";
    QTest::newRow("blank in the name") << "/home/a/Wing Calc.exe"
                                       << "Wing calc";
    QTest::newRow("no dot") << "README"
                            << "Readme";
    QTest::newRow("first letter keeps its case") << "/usr/local/bin/quellar"
                                                 << "quellar";
    QTest::newRow("capital first letter") << "/usr/local/bin/Quellar"
                                          << "Quellar";
    QTest::newRow("UTF-8 name") << "/srv/ÁGUA.bin"
                                << "Água";
    QTest::newRow("UTF-8 first letter kept") << "/srv/ágUA"
                                             << "água";
    QTest::newRow("dot in a folder only") << "/opt/v1.2/TOOL"
                                          << "Tool";
    QTest::newRow("backslash is an ordinary character") << "C:\\Tools\\DAVEVO.EXE"
                                                        << "C:\\tools\\davevo";
    QTest::newRow("hidden file") << "/tmp/.quellar"
                                 << "";
  }
  void titleRule() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    const QByteArray bytes = path.toUtf8();
    QCOMPARE(quellar::ui::TitleFromExecutablePath({bytes.constData(), std::size_t(bytes.size())}),
             title);
  }

  void titleRuleKeepsSurrogatePairsWhole() {
    // U+1D400 (a mathematical capital A) is two UTF-16 code units.
    const QString title = quellar::ui::TitleFromExecutablePath(
        "/x/\xF0\x9D\x90\x80"
        "BC");
    QCOMPARE(title, QString::fromUtf8("\xF0\x9D\x90\x80"
                                      "bc"));
    const QString long_name = quellar::ui::TitleFromExecutablePath(std::string(300, 'A'));
    QCOMPARE(long_name.size(), 255);
  }

  void startupFailureText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("gets a period") << "Out of memory"
                                   << "Exception EOutOfMemory in module quellar at 00000000.\n"
                                      "Out of memory.\n";
    QTest::newRow("keeps its period") << "Stop."
                                      << "Exception EOutOfMemory in module quellar at "
                                         "00000000.\nStop.\n";
    QTest::newRow("empty") << ""
                           << "Exception EOutOfMemory in module quellar at 00000000.\n\n";
  }
  void startupFailureText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(
                 quellar::ui::StartupFailureText("EOutOfMemory", "quellar", message.toStdString())),
             text);
  }

  // Every kind of error names itself in the start-up failure text: our own
  // kinds by their class, an exhausted heap as EOutOfMemory, any other
  // standard or unknown error as Exception.
  void startupFailureNamesTheKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("in module quellar at 00000000.\n");
    QTest::newRow("our own kind") << 0 << "Exception EZeroDivide " + head + "Broken window.\n";
    QTest::newRow("std::bad_alloc") << 1 << "Exception EOutOfMemory " + head + "Out of memory.\n";
    QTest::newRow("std::runtime_error") << 2 << "Exception Exception " + head + "disk gone.\n";
    QTest::newRow("std::out_of_range") << 3 << "Exception Exception " + head + "index 7.\n";
    QTest::newRow("not a std::exception")
        << 4 << "Exception Exception " + head + "Unknown error.\n";
  }
  void startupFailureNamesTheKind() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    const std::exception_ptr errors[] = {
        std::make_exception_ptr(quellar::EZeroDivide("Broken window")),
        std::make_exception_ptr(std::bad_alloc()),
        std::make_exception_ptr(std::runtime_error("disk gone")),
        std::make_exception_ptr(std::out_of_range("index 7")),
        std::make_exception_ptr(42),
    };
    const quellar::ui::ErrorDescription what = quellar::ui::DescribeError(errors[kind]);
    QCOMPARE(
        QString::fromStdString(quellar::ui::StartupFailureText(what.kind, "quellar", what.message)),
        text);
  }

  // A source that fails during a paint is asked once; its error goes to the
  // sink, not through the paint, and the control stays empty.
  void pictureSourceThatThrowsDuringAPaint() {
    static int calls = 0;
    QStringList errors;
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    window.resize(100, 100);
    auto* image = new quellar::ui::PictureBox(&window, [&errors](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        errors << QString::fromUtf8(e.what());
      }
    });
    image->setGeometry(10, 10, 50, 50);
    image->SetPictureSource([]() -> const QImage& {
      ++calls;
      throw quellar::EConvertError("no picture");
    });
    const QImage first = window.grab().toImage();
    const QImage second = window.grab().toImage();
    QCOMPARE(calls, 1);
    QCOMPARE(errors, QStringList{"no picture"});
    QCOMPARE(first, second);
    QCOMPARE(first.pixelColor(30, 30), QColor(Qt::white));
  }

  // A frame keeps its designed corner while it fits the available area and
  // otherwise moves just enough, each axis on its own; one larger than the
  // area shows its top-left corner.
  void fitFrame_data() {
    QTest::addColumn<QPoint>("designed");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("corner");
    const QSize main(631, 493);
    QTest::newRow("fits") << QPoint(206, 117) << main << QRect(0, 0, 1280, 1024)
                          << QPoint(206, 117);
    QTest::newRow("fits exactly") << QPoint(206, 117) << main << QRect(0, 0, 837, 610)
                                  << QPoint(206, 117);
    QTest::newRow("too narrow") << QPoint(206, 117) << main << QRect(0, 0, 800, 1024)
                                << QPoint(169, 117);
    QTest::newRow("too low") << QPoint(206, 117) << main << QRect(0, 0, 1024, 600)
                             << QPoint(206, 107);
    QTest::newRow("both") << QPoint(206, 117) << main << QRect(0, 0, 800, 600) << QPoint(169, 107);
    QTest::newRow("panel on top, dock on the left")
        << QPoint(206, 117) << main << QRect(48, 32, 752, 568) << QPoint(169, 107);
    QTest::newRow("designed above the area")
        << QPoint(206, 10) << main << QRect(0, 32, 1280, 992) << QPoint(206, 32);
    QTest::newRow("larger than the area")
        << QPoint(206, 117) << main << QRect(0, 24, 600, 400) << QPoint(0, 24);
    QTest::newRow("second screen")
        << QPoint(1486, 117) << main << QRect(1280, 0, 800, 600) << QPoint(1449, 107);
  }
  void fitFrame() {
    QFETCH(QPoint, designed);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, corner);
    QCOMPARE(quellar::ui::FitFrame(designed, frame, available), corner);
  }

  // The picture is asked for once, drawn unscaled from the top-left corner
  // and clipped to the control.
  void imageDrawsUnscaledAndClipped() {
    static int calls = 0;
    static QImage picture;
    picture = QImage(254, 404, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(248, 400, qRgb(0, 0, 255));
    picture.setPixel(249, 400, qRgb(0, 255, 0));
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    window.resize(300, 450);
    auto* image = new quellar::ui::PictureBox(&window);
    image->setGeometry(10, 10, 249, 401);
    image->SetPictureSource([]() -> const QImage& {
      ++calls;
      return picture;
    });
    const QImage first = window.grab().toImage();
    const QImage second = window.grab().toImage();
    QCOMPARE(calls, 1);
    QCOMPARE(first, second);
    QCOMPARE(first.pixelColor(10, 10), QColor(255, 0, 0));
    QCOMPARE(first.pixelColor(10 + 248, 10 + 400), QColor(0, 0, 255));
    // Column 249 of the picture lies outside the control.
    QCOMPARE(first.pixelColor(10 + 249, 10 + 400), QColor(Qt::white));
    QCOMPARE(first.pixelColor(10 + 248, 10 + 401), QColor(Qt::white));
  }

  // Both icons are drawn in green on a transparent ground, the disabled
  // form without green; they fill their sizes at any scale.
  void stockGlyphs_data() {
    QTest::addColumn<int>("glyph");
    QTest::newRow("double check mark") << int(quellar::ui::Glyph::kAll);
    QTest::newRow("chasing arrows") << int(quellar::ui::Glyph::kRetry);
  }
  void stockGlyphs() {
    QFETCH(int, glyph);
    const auto kind = quellar::ui::Glyph(glyph);
    const QIcon icon = quellar::ui::GlyphIcon(kind);
    const QSize size = quellar::ui::GlyphSize(kind);
    QCOMPARE(size.width(), 18);
    for (int scale : {1, 4}) {
      const QImage normal = icon.pixmap(size * scale).toImage();
      const QImage disabled = icon.pixmap(size * scale, QIcon::Disabled).toImage();
      QCOMPARE(normal.size(), size * scale);
      int green = 0, transparent = 0, disabled_green = 0;
      for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
          const QColor c = normal.pixelColor(x, y);
          if (c.alpha() == 0) ++transparent;
          if (c.alpha() == 255 && c.green() > 100 && c.red() < 60 && c.blue() < 60) ++green;
          const QColor d = disabled.pixelColor(x, y);
          if (d.alpha() > 0 && d.green() > d.red() + 40) ++disabled_green;
        }
      }
      const int area = normal.width() * normal.height();
      QVERIFY2(green > area / 10, qPrintable(QString::number(green)));
      QVERIFY(transparent > area / 4);
      QCOMPARE(disabled_green, 0);
    }
  }
};

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
