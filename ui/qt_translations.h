// Qt's own words in the user's language: the file and print dialogs, the
// standard buttons and the text boxes' menus, from the translations Qt
// ships (Debian's qt6-translations-l10n), as KDE programs load them. The
// program's own words are Portuguese already and are not translated.
#pragma once

#include <QString>

class QCoreApplication;

namespace quellar {

// The locale whose messages the environment asks for: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, without its encoding
// ("pt_BR.UTF-8" gives "pt_BR"); "" when none is (or it is "C" or "POSIX").
QString MessagesLocaleName();

// Installs Qt's translation for MessagesLocaleName() on `application` (a
// translator owned by it), when Qt has one for that locale or its language;
// true when one was installed. Call before any window is made.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace quellar
