// A window's main menu: MenuBar is its bar, MenuItem one entry. An item
// with sub-items opens a drop-down; one without is a command, also when it
// stands directly on the bar. A shortcut shows at the item's right.
#pragma once

#include <QAction>
#include <QMenuBar>

namespace quellar::ui {

class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent) : QMenuBar(parent) {}
};

class MenuItem : public QAction {
  Q_OBJECT

 public:
  explicit MenuItem(QObject* parent) : QAction(parent) {}
};

}  // namespace quellar::ui
