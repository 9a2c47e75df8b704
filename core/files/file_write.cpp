#include "quellar/files/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace quellar {
namespace {

FileError WhyUnwritable(int error) {
  switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return {"o disco está cheio ou o arquivo ficou grande demais"};
    case EACCES:
    case EPERM:
      return {"sem permissão para gravar nesta pasta"};
    case ENOENT:
      return {"a pasta não existe"};
    case ENOTDIR:
      return {"parte do caminho não é uma pasta"};
    case EROFS:
      return {"o sistema de arquivos é somente leitura"};
    case EISDIR:
      return {"é uma pasta, não um arquivo"};
    case ENAMETOOLONG:
      return {"o nome do arquivo é longo demais"};
    case EIO:
      return {"erro de leitura ou gravação no disco"};
    default:
      return {std::string("não foi possível gravar o arquivo (") + std::strerror(error) + ")"};
  }
}

// The folder that holds the last component of `path`.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Where the bytes go: `path`, or the existing file a symbolic link at
// `path` leads to.
std::string TargetOf(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

// SplitMix64: spreads a counter over 64 well-mixed bits.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

// Creates a new file in `folder` under a name no file had, open for
// writing with `mode` (less the umask); its name goes to `name`. -1 and
// errno on failure.
int CreateTemporary(const std::string& folder, mode_t mode, std::string& name) {
  static std::atomic<std::uint64_t> counter{0};
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::uint64_t seed = (static_cast<std::uint64_t>(::getpid()) << 40) ^
                             static_cast<std::uint64_t>(now.tv_sec) * 1000000000u ^
                             static_cast<std::uint64_t>(now.tv_nsec);
  static constexpr char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint64_t bits = Mix(seed + counter.fetch_add(1));
    std::string letters(8, '0');
    for (char& letter : letters) {
      letter = kLetters[bits % 36];
      bits /= 36;
    }
    name = folder + "/.quellar-" + letters + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno is EEXIST
}

// Makes a rename in `folder` last through a crash, where the system can.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return WhyUnwritable(ENOENT);
  const std::string target = TargetOf(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return WhyUnwritable(EISDIR);
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    if (errno == EACCES) return FileError{"sem permissão para gravar o arquivo"};
    if (errno == EROFS) return WhyUnwritable(EROFS);
  }

  const std::string folder = FolderOf(target);
  std::string temporary;
  int fd = CreateTemporary(folder, exists ? (old.st_mode & 0777) : 0666, temporary);
  if (fd < 0) return WhyUnwritable(errno);
  const auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return WhyUnwritable(error);
  };
  // The umask must not narrow an existing file's permissions.
  if (exists) ::fchmod(fd, old.st_mode & 0777);

  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return fail(errno);
    if (put == 0) return fail(ENOSPC);
    done += static_cast<std::size_t>(put);
  }
  int synced;
  do synced = ::fsync(fd);
  while (synced != 0 && errno == EINTR);
  if (synced != 0) return fail(errno);
  const int closed = ::close(fd);
  fd = -1;  // closed even when close reports an error
  if (closed != 0 && errno != EINTR) return fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
  SyncFolder(folder);
  return std::nullopt;
}

}  // namespace quellar
