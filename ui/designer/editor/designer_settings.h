// Where the designer keeps its window, its recent files and its export
// choices.
#pragma once

#include <QSettings>

namespace quellar::designer {

// The program's settings.
QSettings Settings();

}  // namespace quellar::designer
