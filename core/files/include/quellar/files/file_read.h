// Reading a whole file, bounded, with Portuguese reasons.
#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "quellar/files/file_error.h"

namespace quellar {

// The bytes of the file at `path` (a name as the system takes it): all of
// them when it holds at most `limit` bytes, otherwise only its first
// limit + 1, so that the caller can tell it is too long without holding
// more. Or why it cannot be read: "o arquivo não existe", "sem permissão
// para ler o arquivo", "é uma pasta, não um arquivo", or
// "não foi possível ler o arquivo (SYSTEM TEXT)" for anything else.
// Interrupted reads are resumed. Never throws but std::bad_alloc.
std::variant<std::string, FileError> ReadFileUpTo(const std::string& path, std::size_t limit);

}  // namespace quellar
