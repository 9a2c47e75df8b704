// Shared by the GUI tests: the running program's windows, widgets found by
// object name, and a watcher that answers the error boxes a step opens.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>

#include "about_window.h"
#include "main_window.h"
#include "toolkit/application.h"

namespace quellar::test {

// The program's application object and its two windows, as RunWindowTests
// made them.
ui::Application& App();
MainWindow* Main();
AboutWindow* About();

// The widget or action of the main or about window named `name` (the about
// window is a child of the main window); fails the test when there is none.
template <class T = QWidget>
T* Find(const char* name) {
  if (Main()->objectName() == QLatin1String(name)) return qobject_cast<T*>(Main());
  if (T* found = Main()->findChild<T*>(QString::fromLatin1(name))) return found;
  qFatal("no control named %s", name);
}

// The object name of the widget that has the keyboard focus ("" for none).
QString FocusName();

// Makes the main window active with no box or modal window open.
void ActivateMain();

// Waits up to five seconds for `window` to be the application's active
// window itself (a window counts as active in Qt while one of its transient
// children is, which is not what these tests ask).
bool BecomesActive(QWidget* window);

// What an error box showed.
struct BoxSeen {
  QString text;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool application_modal = false;
  bool over_active_window = false;  // parented to the window that was active
};

// Runs `step`; every message box that opens meanwhile is recorded and
// dismissed with its OK button. Returns the first one seen, if any.
std::optional<BoxSeen> AnswerErrorBox(const std::function<void()>& step);

// Sets the texts of Edit1..Edit5 in that order.
void FillBoxes(const QStringList& texts);
// The texts of Edit1..Edit5.
QStringList BoxTexts();

// Runs the QObject test class T with the program's application object and
// its main window (with the about window) in place, the main window shown
// and active.
int RunWindowTests(int argc, char** argv, QObject* tests);

}  // namespace quellar::test

#define QUELLAR_UI_TEST_MAIN(TestClass)                       \
  int main(int argc, char** argv) {                           \
    TestClass tests;                                          \
    return quellar::test::RunWindowTests(argc, argv, &tests); \
  }
