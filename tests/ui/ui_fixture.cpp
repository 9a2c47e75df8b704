#include "ui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace quellar::test {
namespace {
ui::Application* application = nullptr;
MainWindow* main_window = nullptr;
}  // namespace

ui::Application& App() { return *application; }
MainWindow* Main() { return main_window; }
AboutWindow* About() { return &main_window->About(); }

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QString();
}

// A window manager under a loaded machine (the test run starts many X
// sessions at once) can take seconds to hand a new window the focus; the
// wait ends as soon as it has.
bool BecomesActive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 20000);
}

void ActivateMain() {
  Main()->show();
  Main()->activateWindow();
  QVERIFY(BecomesActive(Main()));
}

std::optional<BoxSeen> AnswerErrorBox(const std::function<void()>& step) {
  std::optional<BoxSeen> seen;
  QWidget* active_before = QApplication::activeWindow();
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (!seen) {
      BoxSeen record;
      record.text = box->text();
      record.caption = box->windowTitle();
      record.icon = box->icon();
      for (QAbstractButton* button : box->buttons()) record.buttons << button->text();
      record.application_modal = box->windowModality() == Qt::ApplicationModal;
      record.over_active_window = box->parentWidget() == active_before;
      seen = record;
    }
    box->button(QMessageBox::Ok)->click();
  });
  watcher.start();
  step();
  watcher.stop();
  return seen;
}

void FillBoxes(const QStringList& texts) {
  const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
  for (qsizetype i = 0; i < texts.size() && i < 5; ++i)
    Find<QLineEdit>(names[i])->setText(texts[i]);
}

QStringList BoxTexts() {
  QStringList texts;
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) {
    texts << Find<QLineEdit>(name)->text();
  }
  return texts;
}

int RunWindowTests(int argc, char** argv, QObject* tests) {
  ui::Application app(argc, argv);
  application = &app;
  main_window = &app.CreateMainWindow<MainWindow>();
  main_window->show();
  main_window->activateWindow();
  if (!BecomesActive(main_window)) qWarning("the main window did not become active");
  const int code = QTest::qExec(tests, argc, argv);
  main_window = nullptr;
  application = nullptr;
  return code;
}

}  // namespace quellar::test
