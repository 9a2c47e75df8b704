#include "designer_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <memory>

namespace quellar::test {

std::unique_ptr<designer::DesignerWindow> Show(const Design& design, NumberFormat format) {
  auto window = std::make_unique<designer::DesignerWindow>(design, format);
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get(), 20000))
    qWarning("the designer did not become active");
  return window;
}

void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

Design KnownWing() {
  Design design;
  design.name = "Asa de teste";
  design.planform.root_chord = 300;
  design.planform.panels = {{500, 150, 200}};
  return design;
}

bool HasColourNear(const QImage& image, QPointF at, const QColor& colour, int radius,
                   int tolerance) {
  const int cx = qRound(at.x());
  const int cy = qRound(at.y());
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      if (!image.valid(x, y)) continue;
      const QColor seen = image.pixelColor(x, y);
      if (std::abs(seen.red() - colour.red()) <= tolerance &&
          std::abs(seen.green() - colour.green()) <= tolerance &&
          std::abs(seen.blue() - colour.blue()) <= tolerance) {
        return true;
      }
    }
  }
  return false;
}

QList<BoxSeen> AnswerBoxes(const std::function<void()>& step, const QString& answer) {
  QList<BoxSeen> seen;
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    BoxSeen record{box->text(), box->informativeText(), {}};
    QAbstractButton* chosen = box->defaultButton();
    for (QAbstractButton* button : box->buttons()) {
      QString text = button->text();
      text.remove(QLatin1Char('&'));
      record.buttons << text;
      if (!answer.isEmpty() && text == answer) chosen = button;
    }
    seen << record;
    if (chosen == nullptr) chosen = box->buttons().value(0);
    chosen->click();
  });
  watcher.start();
  step();
  watcher.stop();
  return seen;
}

namespace {
std::unique_ptr<QTemporaryDir> scratch_root;
int scratch_count = 0;
}  // namespace

QString ScratchDir() {
  const QString path = scratch_root->filePath(QString::number(++scratch_count));
  QDir().mkpath(path);
  return path;
}

int RunDesignerTests(int argc, char** argv, QObject* tests, const char* locale) {
  scratch_root = std::make_unique<QTemporaryDir>();
  // Settings (window size, recent files) never touch the user's own.
  qputenv("XDG_CONFIG_HOME", scratch_root->filePath(QStringLiteral("config")).toUtf8());
  QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
  QApplication application(argc, argv);
  const int result = QTest::qExec(tests, argc, argv);
  scratch_root.reset();
  return result;
}

}  // namespace quellar::test
