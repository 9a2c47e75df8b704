// The mouse wheel over a combo box, spin box or slider that does not have
// the focus scrolls the page around it rather than changing the value, so
// that scrolling a long page never changes the design by accident (as KDE
// programs do). A control takes the wheel once it has the focus (a click or
// Tab gives it); the wheel alone no longer gives it the focus.
#pragma once

#include <QObject>

class QApplication;

namespace quellar::designer {

// Installs the guard on `application` (one event filter for every window:
// the designer and its dialogs); a second call does nothing. The guard is a
// child of the application and ends with it.
void InstallWheelGuard(QApplication& application);

}  // namespace quellar::designer
