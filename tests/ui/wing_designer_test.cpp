// The calculator's "Projeto da asa…": one designer per program, made on
// first use from the calculator's boxes (or the sample wing), independent of
// the calculator, and writing numbers as the calculator does. (Ending the
// program with unsaved work is asked about: tests/e2e/designer_e2e.sh.)
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "designer_window.h"
#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "ui_fixture.h"
#include "wing_designer.h"

using quellar::designer::DesignerWindow;
using quellar::test::ActivateMain;
using quellar::test::App;
using quellar::test::FillBoxes;
using quellar::test::Find;
using quellar::test::Main;

namespace {

DesignerWindow* Designer() { return App().FindWindow<DesignerWindow>(); }

void OpenFromMenu() { Find<QAction>("ProjetoDaAsa1")->trigger(); }

// Closes the designer without saving and waits until it is destroyed.
void CloseDesigner() {
  if (DesignerWindow* window = Designer()) {
    window->document().undo_stack()->setClean();
    QVERIFY(window->close());
    QTRY_VERIFY(Designer() == nullptr);
  }
}

}  // namespace

class WingDesignerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    CloseDesigner();
    ActivateMain();
    FillBoxes({"", "", "", "", ""});
  }
  void cleanupTestCase() { CloseDesigner(); }

  // What the calculator's boxes hold decides the first design.
  void startsFromTheCalculatorsBoxes_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("from_boxes");
    QTest::newRow("valid") << QStringList{"300", "200", "500"} << true;
    QTest::newRow("hexadecimal, as the calculator reads it")
        << QStringList{"$12C", "200", "-50"} << true;
    QTest::newRow("empty") << QStringList{"", "", ""} << false;
    QTest::newRow("not a number") << QStringList{"300", "abc", "500"} << false;
    QTest::newRow("zero tip") << QStringList{"300", "0", "500"} << false;
  }
  void startsFromTheCalculatorsBoxes() {
    QFETCH(QStringList, boxes);
    QFETCH(bool, from_boxes);
    FillBoxes(boxes);
    OpenFromMenu();
    DesignerWindow* window = Designer();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(window->parentWidget() == nullptr);
    const quellar::Design& design = window->document().design();
    if (from_boxes) {
      QCOMPARE(design.planform.panels.size(), std::size_t{1});
      QCOMPARE(design.planform.panels[0].span, 500.0);
      QCOMPARE(design.planform.root_chord, 300.0);  // $12C too
      QCOMPARE(design.planform.panels[0].tip_chord, 200.0);
      QCOMPARE(design.planform.panels[0].sweep, boxes[2].toDouble());
      // The span cell is open for typing, its text selected.
      QVERIFY(quellar::test::BecomesActive(window));
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      QVERIFY(editor != nullptr && window->isAncestorOf(editor));
      QCOMPARE(editor->selectedText(), QStringLiteral("500"));
    } else {
      QCOMPARE(design.name, std::string("Asa de exemplo"));
    }
  }

  // Opened from the calculator's 250/150/150, the results say where the
  // calculator's two CGs fall against the designer's band, in words: the
  // normal one behind the NP (unstable), the forward one short of the band.
  // A designer opened without the calculator's numbers says nothing of it.
  void placesTheCalculatorsCgsAgainstTheBand() {
    FillBoxes({"250", "150", "150"});
    OpenFromMenu();
    DesignerWindow* window = Designer();
    QVERIFY(window != nullptr);
    const auto shown = [](const char* name) {
      auto* label = Designer()->findChild<QLabel*>(QString::fromLatin1(name));
      return label != nullptr ? label->text() : QString();
    };
    const QString normal = shown("resultCalculatorCg");
    QVERIFY2(normal.endsWith(QStringLiteral("fica atrás do ponto neutro: instável")),
             qPrintable(normal));
    QVERIFY2(normal.startsWith(QStringLiteral("119")), qPrintable(normal));
    const QString forward = shown("resultCalculatorCg1");
    QVERIFY2(forward.endsWith(QStringLiteral("fica entre o ponto neutro e a faixa: pouco estável")),
             qPrintable(forward));
    CloseDesigner();
    FillBoxes({"", "", ""});
    OpenFromMenu();
    QVERIFY(Designer() != nullptr);
    QCOMPARE(shown("resultCalculatorCg"), QString());
  }

  // Asked for again, the same window comes to the front, even minimised;
  // the calculator minimised or hidden leaves it alone.
  void oneDesignerIndependentOfTheCalculator() {
    OpenFromMenu();
    DesignerWindow* first = Designer();
    first->showMinimized();
    ActivateMain();
    OpenFromMenu();
    QCOMPARE(Designer(), first);
    QVERIFY(!first->isMinimized());
    QVERIFY(quellar::test::BecomesActive(first));
    Main()->showMinimized();
    QVERIFY(first->isVisible() && !first->isMinimized());
    Main()->showNormal();
  }

  // The designer writes numbers as the calculator does: the application's
  // format, also after a locale change while it is open.
  void followsTheProgramsNumberFormat() {
    if (quellar::DecimalSeparatorOfLocale("pt_BR.UTF-8") != ',') {
      QSKIP("the pt_BR.UTF-8 locale is not installed");
    }
    const char separator = App().Format().decimal_separator;
    OpenFromMenu();
    DesignerWindow* window = Designer();
    QVERIFY(window != nullptr);
    QCOMPARE(window->presenter().number_format().decimal_separator, separator);
    const QByteArray before = qgetenv("LC_ALL");
    qputenv("LC_ALL", separator == ',' ? "C" : "pt_BR.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    const char other = separator == ',' ? '.' : ',';
    QCOMPARE(App().Format().decimal_separator, other);
    QCOMPARE(window->presenter().number_format().decimal_separator, other);
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("resultMac"))
                ->text()
                .contains(QLatin1Char(other)));
    qputenv("LC_ALL", before);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(window->presenter().number_format().decimal_separator, separator);
  }
};

QUELLAR_UI_TEST_MAIN(WingDesignerTest)
#include "wing_designer_test.moc"
