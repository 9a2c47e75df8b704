#include "designer_settings.h"

namespace quellar::designer {

QSettings Settings() { return QSettings(QStringLiteral("Quellar"), QStringLiteral("quellar")); }

}  // namespace quellar::designer
