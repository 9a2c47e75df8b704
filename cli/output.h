// Writing to file descriptors, and the tool's complaints on standard error.
#pragma once

#include <cstddef>
#include <string_view>

namespace quellar::cli {

// Writes all of `data` to `fd`, retrying after interruptions and short
// writes. False, with errno set, when the descriptor fails.
bool WriteAll(int fd, std::string_view data) noexcept;

// Writes all of `data` to standard output; when that fails, complains
// "cannot write to standard output: <strerror(errno)>." and returns false.
bool WriteStandardOutput(std::string_view data) noexcept;

// Writes "quellar-cg: <message>\n" to standard error.
void Complain(std::string_view message) noexcept;

// Complains "<what>: <strerror(errno)>." about a failed read or write.
void ComplainAboutErrno(std::string_view what) noexcept;

// Complains "out of memory." without needing any memory to do so.
void ComplainOutOfMemory() noexcept;

}  // namespace quellar::cli
