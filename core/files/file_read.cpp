#include "quellar/files/file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quellar {
namespace {

FileError WhyUnreadable(int error) {
  switch (error) {
    case ENOENT:
      return {"o arquivo não existe"};
    case EACCES:
      return {"sem permissão para ler o arquivo"};
    case EISDIR:
      return {"é uma pasta, não um arquivo"};
    default:
      return {std::string("não foi possível ler o arquivo (") + std::strerror(error) + ")"};
  }
}

}  // namespace

std::variant<std::string, FileError> ReadFileUpTo(const std::string& path, std::size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return WhyUnreadable(errno);
  std::string bytes;
  char block[65536];
  while (bytes.size() <= limit) {
    const std::size_t wanted = std::min(sizeof block, limit + 1 - bytes.size());
    const ssize_t got = ::read(fd, block, wanted);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return WhyUnreadable(error);
    }
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

}  // namespace quellar
