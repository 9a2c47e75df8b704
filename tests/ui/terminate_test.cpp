// Every way out ends the event loop with exit code 0, without a question,
// ending a modal show or an error box first.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "quellar/numbers/errors.h"
#include "ui_fixture.h"

using quellar::test::About;
using quellar::test::ActivateMain;
using quellar::test::App;
using quellar::test::Find;
using quellar::test::Main;

class TerminateTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void endsWithExitCodeZero_data() {
    QTest::addColumn<QString>("way");
    for (const char* way :
         {"menu Sair", "Alt+F4", "close button", "about window open", "error box open"}) {
      QTest::newRow(way) << way;
    }
  }
  void endsWithExitCodeZero() {
    QFETCH(QString, way);
    ActivateMain();
    bool step_returned = false;
    QTimer::singleShot(0, [&] {
      if (way == "menu Sair") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
      } else if (way == "Alt+F4") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
      } else if (way == "close button") {
        Main()->close();
      } else {
        // The request comes while a nested loop runs; that loop ends first.
        QTimer::singleShot(50, [] { App().Terminate(); });
        if (way == "about window open") {
          Find<QAction>("Sobre1")->trigger();
          QVERIFY(!About()->isVisible());
        } else {
          App().Guard([] { throw quellar::EZeroDivide("boom"); });
        }
      }
      step_returned = true;
    });
    const int code = App().Run();
    QCOMPARE(code, 0);
    QVERIFY(step_returned);
    QVERIFY(App().Terminated());
    // No question was asked, and the main window stays until the end.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(Main()->isVisible());
  }
};

QUELLAR_UI_TEST_MAIN(TerminateTest)
#include "terminate_test.moc"
