// The main window driven as a user would: focus, keys, Calculate, Clear and
// the error box.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

#include "quellar/numbers/errors.h"
#include "quellar/numbers/number_format.h"
#include "toolkit/panel.h"
#include "toolkit/shell_errors.h"
#include "toolkit/startup.h"
#include "ui_fixture.h"

using quellar::test::About;
using quellar::test::ActivateMain;
using quellar::test::AnswerErrorBox;
using quellar::test::App;
using quellar::test::BecomesActive;
using quellar::test::BoxTexts;
using quellar::test::FillBoxes;
using quellar::test::Find;
using quellar::test::FocusName;
using quellar::test::Main;

namespace {

// 'text' with the text between FSI and PDI, as the error box quotes an input.
QString Isolated(const QString& text) {
  return QStringLiteral("'") + QChar(0x2068) + text + QChar(0x2069) + QStringLiteral("'");
}

// Whether the words after the quoted input are laid out left to right, in
// reading order, as a left-to-right paragraph in the application's font.
bool WordsKeepTheirOrder(const QString& message) {
  const qsizetype tail = message.lastIndexOf(QLatin1Char('\'')) + 1;
  QTextLayout layout(message, QApplication::font());
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  qreal previous = line.cursorToX(int(tail));
  for (qsizetype i = tail + 1; i < message.size(); ++i) {
    if (message[i - 1] != QLatin1Char(' ')) continue;
    const qreal x = line.cursorToX(int(i));
    if (x <= previous) return false;
    previous = x;
  }
  return true;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs first: nothing has moved the focus yet.
  void startsWithFocusInNormalResult() {
    QCOMPARE(FocusName(), QStringLiteral("Edit4"));
    QTest::keyClick(Main()->windowHandle(), Qt::Key_1);
    QTest::keyClick(Main()->windowHandle(), Qt::Key_2);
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
    // The quoted input is isolated (FSI ... PDI); the message is otherwise
    // the calculation's own.
    QTest::newRow("a blank is not empty") << QStringList{"300", " ", "500"} << kept << "BitBtn1"
                                          << Isolated(" ") + " is not a valid integer value.";
    QTest::newRow("root not a number") << QStringList{"abc", "200", "500"} << kept << "BitBtn1"
                                       << Isolated("abc") + " is not a valid integer value.";
    QTest::newRow("markup stays text") << QStringList{"<b>1</b>", "2", "3"} << kept << "BitBtn1"
                                       << Isolated("<b>1</b>") + " is not a valid integer value.";
    QTest::newRow("right-to-left override")
        << QStringList{"300", QString::fromUtf8("300\u202E"), "500"} << kept << "BitBtn1"
        << Isolated(QString::fromUtf8("300\u202E")) + " is not a valid integer value.";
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
      QVERIFY2(WordsKeepTheirOrder(box->text), qPrintable(box->text));
      QCOMPARE(box->caption, QCoreApplication::applicationName());
      QCOMPARE(box->icon, QMessageBox::Critical);
      QCOMPARE(box->buttons, QStringList{"OK"});
      QVERIFY(box->application_modal);
      QVERIFY(box->over_active_window);
      QVERIFY(BecomesActive(Main()));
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
    const auto box = AnswerErrorBox(
        [&] { App().Guard([&] { throw quellar::EConvertError(message.toStdString()); }); });
    QVERIFY(box);
    QCOMPARE(box->text, shown);
    QVERIFY(BecomesActive(Main()));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Main()));
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    QCOMPARE(Find<QLineEdit>("Edit2")->cursorPosition(), 1);
    QCOMPARE(BoxTexts(), (QStringList{"1", "22", "333", "4", "5"}));
  }

  // Any error first closes an open pop-up (a menu would otherwise keep the
  // mouse); the silent kind then shows nothing, every other kind its box.
  // Either way the boxes and the focus stay as they were.
  void errorClosesPopupAndOnlySilentKindShowsNothing_data() {
    QTest::addColumn<bool>("silent");
    QTest::newRow("EAbort") << true;
    QTest::newRow("EConvertError") << false;
  }
  void errorClosesPopupAndOnlySilentKindShowsNothing() {
    QFETCH(bool, silent);
    FillBoxes({"1", "2", "3", "4", "5"});
    Find("Edit3")->setFocus();
    QMenu* drop_down = Find<QAction>("Sair1")->menu();
    drop_down->popup(Main()->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(QApplication::activePopupWidget() == drop_down);
    const auto box = AnswerErrorBox([&] {
      App().Guard([&] {
        if (silent) throw quellar::ui::EAbort();
        throw quellar::EConvertError("Stop");
      });
    });
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(!drop_down->isVisible());
    QCOMPARE(box.has_value(), !silent);
    QVERIFY(BecomesActive(Main()));
    QCOMPARE(FocusName(), QStringLiteral("Edit3"));
    QCOMPARE(BoxTexts(), (QStringList{"1", "2", "3", "4", "5"}));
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
    QVERIFY(Main()->isVisible());
    const auto buttons = Main()->findChildren<QPushButton*>();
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
    const QWidget* client = Main()->findChild<QWidget*>(QStringLiteral("ClientArea"));
    const auto* bar = Find<QMenuBar>("MainMenu1");
    QCOMPARE(client->size(), QSize(627, 471));
    QCOMPARE(client->y(), bar->geometry().bottom() + 1);
    QCOMPARE(Main()->minimumSize(), Main()->maximumSize());
    QCOMPARE(Main()->height(), bar->height() + 471);
    QCOMPARE(Main()->pos(), QPoint(206, 117));
    const Qt::WindowFlags flags = Main()->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(Main()->windowTitle(), QStringLiteral("VU Vav QUELLAR"));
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

  // Every text fits its box in the fonts the program resolved (which face
  // stood in for "Arial" depends on the fonts installed): a label's up to
  // the next control on its row or its parent's bevel, a panel's caption
  // and a button's icon and caption inside their bevels. Both windows.
  void everyTextFitsItsBox() {
    QStringList cut;
    const auto report = [&](const QWidget* widget, const QString& text, int width, int room) {
      if (width <= room) return;
      cut << QStringLiteral("%1 \"%2\" in %3: %4 px for %5 px")
                 .arg(widget->objectName(), text, QFontInfo(widget->font()).family())
                 .arg(width)
                 .arg(room);
    };
    for (const QLabel* label : Main()->findChildren<QLabel*>()) {
      const QWidget* parent = label->parentWidget();
      const QRect box = label->geometry();
      int right = parent->width() - 1;  // the parent panel's bevel
      for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (sibling == label || other.x() < box.x()) continue;
        if (other.bottom() < box.top() || other.top() > box.bottom()) continue;
        right = std::min(right, other.x());
      }
      report(label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
             right - box.x());
    }
    for (const quellar::ui::Panel* panel : Main()->findChildren<quellar::ui::Panel*>()) {
      const QString caption = panel->accessibleName();
      if (caption.isEmpty()) continue;
      report(panel, caption, panel->fontMetrics().horizontalAdvance(caption), panel->width() - 2);
      report(panel, caption + QStringLiteral(" (height)"), panel->fontMetrics().height(),
             panel->height() - 2);
    }
    for (const QPushButton* button : Main()->findChildren<QPushButton*>()) {
      const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      report(
          button, button->text(),
          button->iconSize().width() + 4 + button->fontMetrics().horizontalAdvance(button->text()),
          button->width() - 2 * margin);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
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
    QCOMPARE(drop_down->actions(),
             (QList<QAction*>{Find<QAction>("ProjetoDaAsa1"), Find<QAction>("Sair2")}));
    QCOMPARE(Find<QAction>("ProjetoDaAsa1")->text(), QStringLiteral("&Projeto da asa…"));
    QCOMPARE(Find<QAction>("ProjetoDaAsa1")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    QCOMPARE(Find<QAction>("Sair2")->text(), QStringLiteral("&Sair"));
    QCOMPARE(Find<QAction>("Sair2")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
  }

  // A single-line box never takes a line break: what arrives with line
  // breaks keeps the text before the first, however it arrives.
  void lineBreaksNeverEnterABox_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");  // -1: the whole text selected
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor_after");
    QTest::newRow("spreadsheet cell") << "paste"
                                      << "" << 0 << "300\n"
                                      << "300" << 3;
    QTest::newRow("CRLF") << "paste"
                          << "" << 0 << "300\r\n"
                          << "300" << 3;
    QTest::newRow("into the middle") << "paste"
                                     << "ab" << 1 << "1\n2"
                                     << "a1b" << 2;
    QTest::newRow("over a selection") << "paste"
                                      << "999" << -1 << "12\n34\n"
                                      << "12" << 2;
    QTest::newRow("break first") << "paste"
                                 << "77" << 2 << "\n5"
                                 << "77" << 2;
    QTest::newRow("paragraph separator") << "paste"
                                         << "" << 0 << QString::fromUtf8("4\u20295") << "4" << 1;
    QTest::newRow("blank before the break stays") << "paste"
                                                  << "" << 0 << " 3\n"
                                                  << " 3" << 2;
    QTest::newRow("dropped") << "drop"
                             << "ab" << 2 << "5\n6"
                             << "ab5" << 3;
    QTest::newRow("set by the program") << "set"
                                        << "ab" << 0 << "7\n8"
                                        << "7" << 1;
  }
  void lineBreaksNeverEnterABox() {
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, arriving);
    QFETCH(QString, after);
    QFETCH(int, cursor_after);
    auto* box = Find<QLineEdit>("Edit1");
    box->setFocus();
    box->setText(before);
    if (cursor < 0) {
      box->selectAll();
    } else {
      box->setCursorPosition(cursor);
    }
    if (how == "paste") {
      QGuiApplication::clipboard()->setText(arriving);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "drop") {
      QMimeData data;
      data.setText(arriving);
      const QPointF end(box->width() - 4, box->height() / 2.0);
      QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
      QCoreApplication::sendEvent(box, &enter);
      QDragMoveEvent move(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
      QCoreApplication::sendEvent(box, &move);
      QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
      QCoreApplication::sendEvent(box, &drop);
    } else {
      box->setText(arriving);
    }
    QCOMPARE(box->text(), after);
    QCOMPARE(box->cursorPosition(), cursor_after);
  }

  // The separator is read from the environment when the program starts,
  // before Qt announces any locale change. (Also run with LC_ALL=pt_BR.UTF-8.)
  void separatorAtStartUpFollowsTheEnvironment() {
    const char expected = quellar::NumberFormatFromEnvironment().decimal_separator;
    QCOMPARE(App().Format().decimal_separator, expected);
    FillBoxes({"300", "200", "500"});
    QTest::mouseClick(Find("BitBtn1"), Qt::LeftButton);
    QCOMPARE(BoxTexts()[3], expected == ',' ? QStringLiteral("296,666666666667")
                                            : QStringLiteral("296.666666666667"));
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
    QCOMPARE(App().Format().decimal_separator, '.');
  }
};

QUELLAR_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
