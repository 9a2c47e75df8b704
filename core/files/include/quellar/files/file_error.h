// Why a file could not be read or written, for the user.
#pragma once

#include <string>

namespace quellar {

// A short Portuguese reason without the file's name ("o arquivo não
// existe"), for the caller to put after the name.
struct FileError {
  std::string message;
};

}  // namespace quellar
