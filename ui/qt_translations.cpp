#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quellar {

QString MessagesLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) continue;
    value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (value == QLatin1String("C") || value == QLatin1String("POSIX")) return {};
    return value;
  }
  return {};
}

bool InstallQtTranslations(QCoreApplication& application) {
  const QString name = MessagesLocaleName();
  if (name.isEmpty()) return false;
  auto* translator = new QTranslator(&application);
  // "qt_pt_BR.qm", else "qt_pt.qm": the catalogue of every Qt module's words.
  if (!translator->load(QLocale(name), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace quellar
