#include "ui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace quellar::test {

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QString();
}

bool BecomesActive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

void ActivateMain() {
  Form1->show();
  Form1->activateWindow();
  QVERIFY(BecomesActive(Form1));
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
  ui::TApplication application(argc, argv);
  application.CreateForm(Form1);
  application.CreateForm(Form2);
  Form1->show();
  Form1->activateWindow();
  if (!BecomesActive(Form1)) qWarning("the main window did not become active");
  return QTest::qExec(tests, argc, argv);
}

}  // namespace quellar::test
