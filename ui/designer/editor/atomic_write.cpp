#include "atomic_write.h"

#include <QFile>
#include <string_view>

#include "quellar/files/file_write.h"

namespace quellar::designer {

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  const auto error = quellar::WriteFileAtomically(
      QFile::encodeName(path).toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return error ? QString::fromStdString(error->message) : QString();
}

}  // namespace quellar::designer
