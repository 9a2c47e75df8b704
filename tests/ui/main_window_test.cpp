// The main window driven as a user would: focus, keys, Calculate, Clear and
// the error box.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "quellar/errors.h"
#include "quellar/number_format.h"
#include "toolkit/shell_errors.h"
#include "toolkit/startup.h"
#include "ui_fixture.h"

using quellar::Form1;
using quellar::Form2;
using quellar::test::ActivateMain;
using quellar::test::AnswerErrorBox;
using quellar::test::BecomesActive;
using quellar::test::BoxTexts;
using quellar::test::FillBoxes;
using quellar::test::Find;
using quellar::test::FocusName;

class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs first: nothing has moved the focus yet.
  void startsWithFocusInNormalResult() {
    QCOMPARE(FocusName(), QStringLiteral("Edit4"));
    QTest::keyClick(Form1->windowHandle(), Qt::Key_1);
    QTest::keyClick(Form1->windowHandle(), Qt::Key_2);
    QCOMPARE(Find<QLineEdit>("Edit4")->text(), QStringLiteral("12"));
  }

  void init() {
    ActivateMain();
    FillBoxes({"", "", "", "", ""});
  }

  void tabRingWrapsBothWays_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("visits");
    const QStringList ring{"Edit4", "Edit5", "Edit1", "Edit2", "Edit3", "BitBtn1", "BitBtn2"};
    QStringList back;
    for (qsizetype i = ring.size() - 1; i >= 0; --i) back << ring[i];
    QTest::newRow("Tab") << int(Qt::Key_Tab) << (ring.mid(1) << "Edit4");
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << back;
  }
  void tabRingWrapsBothWays() {
    QFETCH(int, key);
    QFETCH(QStringList, visits);
    Find("Edit4")->setFocus();
    QStringList seen;
    for (qsizetype i = 0; i < visits.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                      key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      seen << FocusName();
    }
    QCOMPARE(seen, visits);
  }

  void editSelectsAllUnlessClicked_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Tab") << "tab" << true;
    QTest::newRow("Shift+Tab") << "backtab" << true;
    QTest::newRow("moved by the program") << "program" << true;
    QTest::newRow("mouse click") << "click" << false;
  }
  void editSelectsAllUnlessClicked() {
    QFETCH(QString, how);
    QFETCH(bool, selected);
    auto* edit2 = Find<QLineEdit>("Edit2");
    edit2->setText(QStringLiteral("1234"));
    if (how == "tab") {
      Find("Edit1")->setFocus();
      QTest::keyClick(Find("Edit1"), Qt::Key_Tab);
    } else if (how == "backtab") {
      Find("Edit3")->setFocus();
      QTest::keyClick(Find("Edit3"), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == "program") {
      Find("Edit1")->setFocus();
      edit2->setFocus();
    } else {
      Find("Edit1")->setFocus();
      QTest::mouseClick(edit2, Qt::LeftButton, {}, QPoint(4, edit2->height() / 2));
    }
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    QCOMPARE(edit2->selectedText(), selected ? QStringLiteral("1234") : QString());
    // Typing replaces a selected text and adds to one that is not.
    QTest::keyClicks(edit2, QStringLiteral("9"));
    QCOMPARE(edit2->text().size(), selected ? 1 : 5);
  }

  void calculate_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("error");
    const QStringList kept{"keep4", "keep5"};
    QTest::newRow("all empty") << QStringList{"", "", ""} << kept << "Edit1"
                               << "";
    QTest::newRow("tip empty") << QStringList{"300", "", ""} << kept << "Edit2"
                               << "";
    QTest::newRow("sweep empty") << QStringList{"300", "200", ""} << kept << "Edit3"
                                 << "";
    QTest::newRow("valid") << QStringList{"300", "200", "500"}
                           << QStringList{"296.666666666667", "267"} << "BitBtn1"
                           << "";
    QTest::newRow("a blank is not empty") << QStringList{"300", " ", "500"} << kept << "BitBtn1"
                                          << "' ' is not a valid integer value.";
    QTest::newRow("root not a number") << QStringList{"abc", "200", "500"} << kept << "BitBtn1"
                                       << "'abc' is not a valid integer value.";
    QTest::newRow("markup stays text") << QStringList{"<b>1</b>", "2", "3"} << kept << "BitBtn1"
                                       << "'<b>1</b>' is not a valid integer value.";
    QTest::newRow("zero over zero") << QStringList{"0", "0", "1"} << kept << "BitBtn1"
                                    << "Invalid floating point operation.";
    QTest::newRow("division by zero") << QStringList{"100", "-100", "1"} << kept << "BitBtn1"
                                      << "Floating point division by zero.";
  }
  void calculate() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QString, focus);
    QFETCH(QString, error);
    FillBoxes(inputs + QStringList{"keep4", "keep5"});
    const auto box = AnswerErrorBox([] { QTest::mouseClick(Find("BitBtn1"), Qt::LeftButton); });
    QCOMPARE(box.has_value(), !error.isEmpty());
    if (box) {
      QCOMPARE(box->text, error);
      QCOMPARE(box->caption, quellar::ui::Application->Title());
      QCOMPARE(box->icon, QMessageBox::Critical);
      QCOMPARE(box->buttons, QStringList{"OK"});
      QVERIFY(box->application_modal);
      QVERIFY(box->over_active_window);
      QVERIFY(BecomesActive(Form1));
    }
    QCOMPARE(BoxTexts(), inputs + results);
    QCOMPARE(FocusName(), focus);
  }

  void calculationWorksAfterAnError() {
    FillBoxes({"0", "0", "1"});
    QVERIFY(AnswerErrorBox([] { QTest::mouseClick(Find("BitBtn1"), Qt::LeftButton); }));
    FillBoxes({"300", "200", "500"});
    QVERIFY(!AnswerErrorBox([] { QTest::mouseClick(Find("BitBtn1"), Qt::LeftButton); }));
    QCOMPARE(BoxTexts().mid(3), (QStringList{"296.666666666667", "267"}));
  }

  // An error from any handler: the message with the period rule, then the
  // focus and every box as before.
  void errorBoxRestoresFocusAndBoxes_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("gets a period") << "Disk full"
                                   << "Disk full.";
    QTest::newRow("has one") << "Done."
                             << "Done.";
    QTest::newRow("ends in !") << "Stop!"
                               << "Stop!";
    QTest::newRow("ends in )") << "(see above)"
                               << "(see above)";
    QTest::newRow("empty") << ""
                           << "";
  }
  void errorBoxRestoresFocusAndBoxes() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    FillBoxes({"1", "22", "333", "4", "5"});
    Find("Edit2")->setFocus();
    Find<QLineEdit>("Edit2")->setCursorPosition(1);
    const auto box = AnswerErrorBox([&] {
      quellar::ui::Application->Guard([&] { throw quellar::EConvertError(message.toStdString()); });
    });
    QVERIFY(box);
    QCOMPARE(box->text, shown);
    QVERIFY(BecomesActive(Form1));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    QCOMPARE(Find<QLineEdit>("Edit2")->cursorPosition(), 1);
    QCOMPARE(BoxTexts(), (QStringList{"1", "22", "333", "4", "5"}));
  }

  void silentErrorShowsNothing() {
    bool after = false;
    const auto box = AnswerErrorBox([&] {
      quellar::ui::Application->Guard([&] {
        throw quellar::ui::EAbort();
        after = true;
      });
    });
    QVERIFY(!box);
    QVERIFY(!after);
  }

  // An error before the event loop: the "Application Error" box and exit
  // code 1 (the same text also goes to standard error).
  void startupFailureBox() {
    int code = 0;
    const auto box = AnswerErrorBox([&] {
      code = quellar::ui::ReportStartupFailure(
          std::make_exception_ptr(quellar::EConvertError("Broken window")), "quellar");
    });
    QCOMPARE(code, 1);
    QVERIFY(box);
    QCOMPARE(box->caption, QStringLiteral("Application Error"));
    QCOMPARE(
        box->text,
        QStringLiteral("Exception EConvertError in module quellar at 00000000.\nBroken window."));
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->buttons, QStringList{"OK"});
  }

  void enterOnFocusedButtonPressesIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Calcular") << "BitBtn1"
                              << QStringList{"300", "200", "500", "296.666666666667", "267"}
                              << "BitBtn1";
    QTest::newRow("Limpar") << "BitBtn2" << QStringList{"", "", "", "", ""} << "Edit1";
  }
  void enterOnFocusedButtonPressesIt() {
    QFETCH(QString, button);
    QFETCH(QStringList, after);
    QFETCH(QString, focus);
    FillBoxes({"300", "200", "500", "x", "y"});
    QWidget* target = Find(button.toLatin1().constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(BoxTexts(), after);
    QCOMPARE(FocusName(), focus);
  }

  void clearWithEmptyBoxesMovesFocusOnly() {
    Find("Edit5")->setFocus();
    QTest::mouseClick(Find("BitBtn2"), Qt::LeftButton);
    QCOMPARE(BoxTexts(), (QStringList{"", "", "", "", ""}));
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));
  }

  // Neither Enter nor Esc presses a button from a box, and Esc does nothing
  // on a button either: there is no default or cancel button.
  void enterAndEscapeDoNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "BitBtn1", "BitBtn2"}) {
      QTest::addRow("Esc in %s", name) << name << int(Qt::Key_Escape);
      if (name[0] == 'E') QTest::addRow("Enter in %s", name) << name << int(Qt::Key_Return);
    }
  }
  void enterAndEscapeDoNothing() {
    QFETCH(QString, control);
    QFETCH(int, key);
    FillBoxes({"300", "200", "500", "", ""});
    QWidget* target = Find(control.toLatin1().constData());
    target->setFocus();
    const auto box = AnswerErrorBox([&] { QTest::keyClick(target, Qt::Key(key)); });
    QVERIFY(!box);
    QCOMPARE(BoxTexts(), (QStringList{"300", "200", "500", "", ""}));
    QCOMPARE(FocusName(), control);
    QVERIFY(Form1->isVisible());
    const auto buttons = Form1->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) QVERIFY(!button->isDefault() && !button->autoDefault());
  }

  void boxesCarryTheirLabelsAsAccessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Edit1") << "Edit1"
                           << "Raiz (mm)";
    QTest::newRow("Edit2") << "Edit2"
                           << "Ponta (mm)";
    QTest::newRow("Edit3") << "Edit3"
                           << "Tamanho (mm)";
    QTest::newRow("Edit4") << "Edit4"
                           << "CG Normal (mm)";
    QTest::newRow("Edit5") << "Edit5"
                           << "CG Adiantado (mm)";
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "Calcular";
    QTest::newRow("BitBtn2") << "BitBtn2"
                             << "Limpar";
  }
  void boxesCarryTheirLabelsAsAccessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Find(control.toLatin1().constData()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
  }

  void windowGeometry() {
    const QWidget* client = Form1->findChild<QWidget*>(QStringLiteral("ClientArea"));
    const auto* bar = Find<QMenuBar>("MainMenu1");
    QCOMPARE(client->size(), QSize(627, 471));
    QCOMPARE(client->y(), bar->geometry().bottom() + 1);
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QCOMPARE(Form1->height(), bar->height() + 471);
    QCOMPARE(Form1->pos(), QPoint(206, 117));
    const Qt::WindowFlags flags = Form1->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("VU Vav QUELLAR"));
  }

  // Labels are sized to their texts in the fonts at hand: none may run into
  // a neighbour, whatever face stood in for a missing one.
  void noTwoControlsOverlap() {
    for (const char* container : {"Panel1", "Panel4"}) {
      const auto children = Find(container)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype j = i + 1; j < children.size(); ++j) {
          QVERIFY2(
              !children[i]->geometry().intersects(children[j]->geometry()),
              qPrintable(children[i]->objectName() + " overlaps " + children[j]->objectName()));
        }
      }
    }
  }

  void menu() {
    const auto* bar = Find<QMenuBar>("MainMenu1");
    const QList<QAction*> top = bar->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0], Find<QAction>("Sair1"));
    QCOMPARE(top[0]->text(), QStringLiteral("&Menu"));
    QCOMPARE(top[1], Find<QAction>("Sobre1"));
    QCOMPARE(top[1]->text(), QStringLiteral("&Sobre"));
    QVERIFY(top[1]->menu() == nullptr);
    QMenu* drop_down = top[0]->menu();
    QVERIFY(drop_down != nullptr);
    QCOMPARE(drop_down->actions(), QList<QAction*>{Find<QAction>("Sair2")});
    QCOMPARE(Find<QAction>("Sair2")->text(), QStringLiteral("&Sair"));
    QCOMPARE(Find<QAction>("Sair2")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
  }

  // A locale change that Qt announces sets the separator for later results;
  // the results on screen stay as they are.
  void localeChangeRefreshesSeparator() {
    if (quellar::DecimalSeparatorOfLocale("pt_BR.UTF-8") != ',') {
      QSKIP("the pt_BR.UTF-8 locale is not installed");
    }
    FillBoxes({"300", "200", "500"});
    QTest::mouseClick(Find("BitBtn1"), Qt::LeftButton);
    QCOMPARE(BoxTexts()[3], QStringLiteral("296.666666666667"));
    qputenv("LC_ALL", "pt_BR.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(BoxTexts()[3], QStringLiteral("296.666666666667"));
    Find<QLineEdit>("Edit4")->clear();
    QTest::mouseClick(Find("BitBtn1"), Qt::LeftButton);
    QCOMPARE(BoxTexts()[3], QStringLiteral("296,666666666667"));
    qputenv("LC_ALL", "C");
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(quellar::ui::Application->Format().decimal_separator, '.');
  }
};

QUELLAR_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
