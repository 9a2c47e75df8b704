// The core's atomic file writer for Qt callers.
#pragma once

#include <QByteArray>
#include <QString>

namespace quellar::designer {

// Replaces the file at `path` with `bytes` as quellar::WriteFileAtomically
// does (whole or not at all; on failure the old file is left as it was).
// Returns an empty text, or why it could not be written, in Portuguese.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace quellar::designer
