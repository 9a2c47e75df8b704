// The one way the programs write a file: whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quellar/files/file_error.h"

namespace quellar {

// Replaces the file at `path` (a name as the system takes it) with `bytes`,
// atomically: the bytes go to a new hidden file in the same folder
// (".quellar-XXXXXXXX.tmp"), which is written in full (short writes and
// interruptions are resumed), flushed to the disk (fsync) and then renamed
// over `path`. A reader sees the old file or the new one, never a part.
//
// The new file gets the permissions of a newly created file (0666 less the
// umask); when `path` already holds a file, its permission bits are kept.
// When `path` is a symbolic link to an existing file, that file is replaced
// and the link kept.
//
// Returns nothing on success. On failure nothing at `path` has changed, the
// temporary file is removed, and the Portuguese reason is returned:
//   ENOSPC, EFBIG, EDQUOT or a write that takes no byte:
//       "o disco está cheio ou o arquivo ficou grande demais"
//   a file that may not be written, or a folder that may not be changed:
//       "sem permissão para gravar o arquivo" / "sem permissão para gravar
//       nesta pasta"
//   ENOENT "a pasta não existe", ENOTDIR "parte do caminho não é uma pasta",
//   EROFS "o sistema de arquivos é somente leitura", EISDIR "é uma pasta,
//   não um arquivo", ENAMETOOLONG "o nome do arquivo é longo demais", EIO
//   "erro de leitura ou gravação no disco"; otherwise
//   "não foi possível gravar o arquivo (SYSTEM TEXT)".
// Never throws but std::bad_alloc.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace quellar
