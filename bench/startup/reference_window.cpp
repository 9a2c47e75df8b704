// The yardstick for the desktop program's start-up: a minimal Qt Widgets
// window with a menu bar, a few labels, edit boxes and buttons, and nothing
// else. Shown at once; the event loop runs until the window is closed.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Reference window"));
  window.setFixedSize(627, 490);
  auto* menu_bar = new QMenuBar(&window);
  menu_bar->addMenu(QStringLiteral("&Menu"))
      ->addAction(QStringLiteral("&Sair"), &app, &QApplication::quit);
  menu_bar->addAction(QStringLiteral("&Sobre"));
  const char* labels[] = {"Raiz (mm)", "Ponta (mm)", "Tamanho (mm)"};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QString::fromLatin1(labels[i]), &window);
    label->move(40, 150 + 40 * i);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(152, 150 + 40 * i, 121, 21);
  }
  for (int i = 0; i < 2; ++i) (new QLineEdit(&window))->setGeometry(16 + 152 * i, 420, 129, 21);
  (new QPushButton(QStringLiteral("Calcular"), &window))->setGeometry(40, 284, 129, 33);
  (new QPushButton(QStringLiteral("Limpar"), &window))->setGeometry(192, 284, 129, 33);
  window.show();
  return app.exec();
}
