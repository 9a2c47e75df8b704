#include "output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quellar::cli {

bool WriteAll(int fd, std::string_view data) noexcept {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteStandardOutput(std::string_view data) noexcept {
  if (WriteAll(STDOUT_FILENO, data)) return true;
  ComplainAboutErrno("cannot write to standard output");
  return false;
}

void ComplainOutOfMemory() noexcept { WriteAll(STDERR_FILENO, "quellar-cg: out of memory.\n"); }

void Complain(std::string_view message) noexcept {
  try {
    std::string line = "quellar-cg: ";
    line.append(message).push_back('\n');
    WriteAll(STDERR_FILENO, line);
  } catch (...) {
    // Out of memory for the line itself: say what can be said.
    ComplainOutOfMemory();
  }
}

void ComplainAboutErrno(std::string_view what) noexcept {
  const int error = errno;
  try {
    std::string message(what);
    message.append(": ").append(std::strerror(error)).push_back('.');
    Complain(message);
  } catch (...) {
    Complain(what);
  }
}

}  // namespace quellar::cli
