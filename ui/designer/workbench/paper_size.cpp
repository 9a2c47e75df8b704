#include "paper_size.h"

#include <langinfo.h>
#include <locale.h>

#include <QByteArray>
#include <cstdlib>

#include "quellar/workshop/paper.h"

namespace quellar::designer {
namespace {

#if defined(__GLIBC__)
// The paper width in millimetres that the installed locale states; 0 when it
// is not installed.
int InstalledPaperWidth(const QByteArray& name) {
  locale_t locale = newlocale(LC_PAPER_MASK, name.constData(), static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return 0;
  // glibc hands the number back in the pointer's place.
  union {
    const char* string;
    unsigned int word;
  } value{};
  value.string = nl_langinfo_l(_NL_PAPER_WIDTH, locale);
  const unsigned int width = value.word;
  freelocale(locale);
  return static_cast<int>(width);
}
#else
int InstalledPaperWidth(const QByteArray&) { return 0; }
#endif

}  // namespace

QPageSize::PageSizeId PaperSizeOfLocale(const QString& locale_name) {
  if (locale_name.isEmpty() || locale_name == QLatin1String("C") ||
      locale_name == QLatin1String("POSIX") || locale_name.startsWith(QLatin1String("C."))) {
    return QPageSize::A4;
  }
  const int width = InstalledPaperWidth(locale_name.toLocal8Bit());
  if (width != 0) return std::abs(width - 216) <= 1 ? QPageSize::Letter : QPageSize::A4;
  const Paper paper = PaperOfTerritory(TerritoryOfLocale(locale_name.toStdString()));
  return paper == Paper::kLetter ? QPageSize::Letter : QPageSize::A4;
}

QPageSize::PageSizeId DefaultPaperSize() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return PaperSizeOfLocale(QString::fromLocal8Bit(value));
  }
  return QPageSize::A4;
}

}  // namespace quellar::designer
