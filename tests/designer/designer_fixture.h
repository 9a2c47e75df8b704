// Shared by the designer's GUI tests: a known wing, the application set up
// for offscreen tests (its own settings folder, a chosen locale), pixels of
// a drawing, and a watcher that answers the message boxes a step opens.
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "designer_window.h"
#include "planform_painter.h"
#include "quellar/wing/design.h"

namespace quellar::test {

// Root 300 mm; one panel, half span 500 mm, tip 150 mm, sweep 200 mm.
Design KnownWing();

// Whether `image` holds a pixel within `radius` of `at` whose colour is
// within `tolerance` (per channel) of `colour`.
bool HasColourNear(const QImage& image, QPointF at, const QColor& colour, int radius = 1,
                   int tolerance = 40);

// What a message box showed, and the button that answered it.
struct BoxSeen {
  QString text;
  QString informative;
  QStringList buttons;
};

// Runs `step`; every message box that opens meanwhile is recorded and
// answered with the button whose text (mnemonics removed) is `answer`
// (or its default button when `answer` is empty). The boxes seen, in order.
QList<BoxSeen> AnswerBoxes(const std::function<void()>& step, const QString& answer = {});

// A designer window for `design` writing numbers in `format`, shown and
// active.
std::unique_ptr<designer::DesignerWindow> Show(const Design& design, NumberFormat format = {});

// The child of `parent` named `name`; ends the test run when there is none.
template <class T = QWidget>
T* Child(QWidget& parent, const char* name) {
  T* found = parent.findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) qFatal("no child named %s", name);
  return found;
}

// Replaces the box's text key by key, as typed.
void Type(QLineEdit* edit, const QString& text);

// A fresh empty folder for the test's files, removed at exit.
QString ScratchDir();

// Runs the QObject test class with an application object whose settings
// live in a scratch folder and whose locale is `locale` (e.g. "pt_BR").
int RunDesignerTests(int argc, char** argv, QObject* tests, const char* locale = "C");

}  // namespace quellar::test

#define QUELLAR_DESIGNER_TEST_MAIN(TestClass, locale)                   \
  int main(int argc, char** argv) {                                     \
    TestClass tests;                                                    \
    return quellar::test::RunDesignerTests(argc, argv, &tests, locale); \
  }
