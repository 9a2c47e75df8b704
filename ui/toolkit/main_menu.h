// A window's main menu: TMainMenu is its bar, TMenuItem one entry. An item
// with sub-items opens a drop-down; one without is a command, also when it
// stands directly on the bar. A shortcut shows at the item's right.
#pragma once

#include <QAction>
#include <QMenuBar>

namespace quellar::ui {

class TMainMenu : public QMenuBar {
 public:
  explicit TMainMenu(QWidget* parent) : QMenuBar(parent) {}
};

class TMenuItem : public QAction {
 public:
  explicit TMenuItem(QObject* parent) : QAction(parent) {}
};

}  // namespace quellar::ui
