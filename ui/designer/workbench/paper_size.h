// The paper a template goes on by default: Letter where the locale's paper
// is Letter, A4 everywhere else.
#pragma once

#include <QPageSize>
#include <QString>

namespace quellar::designer {

// The paper of the named POSIX locale ("en_US.UTF-8", "pt_BR"): the C
// library's LC_PAPER data when that locale is installed, otherwise its
// territory (the Americas' Letter countries); A4 for "C", "POSIX", an empty
// or unknown name. Only A4 or Letter is ever returned.
QPageSize::PageSizeId PaperSizeOfLocale(const QString& locale_name);

// The paper of the locale the environment names for paper: LC_ALL, then
// LC_PAPER, then LANG (the first that is set and not empty).
QPageSize::PageSizeId DefaultPaperSize();

}  // namespace quellar::designer
