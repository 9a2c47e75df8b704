// Lines from a file descriptor, read in large blocks.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace quellar::cli {

class LineReader {
 public:
  enum class Status { kLine, kEnd, kReadError, kStopped };

  // Reads from `fd`, which stays open and owned by the caller. `before_read`
  // runs before every read that may wait for input (a writer flushes its
  // answers there, so that a partner waiting for them gets them); when it
  // returns false, reading stops.
  LineReader(int fd, std::function<bool()> before_read);

  // The next line without its "\n" (a last line without one counts too),
  // valid until the next call; kEnd at the end of input; kReadError, with
  // errno set, when reading fails; kStopped when before_read said so. The
  // buffer holds one block plus the longest line met, and shrinks back after
  // a long line.
  Status Next(std::string_view* line);

 private:
  // Moves the unread bytes to the front and reads one more block, growing
  // the buffer when a single line fills it. False, with the reason in
  // *failure, when reading fails or stops.
  bool Refill(Status* failure);

  int fd_;
  std::function<bool()> before_read_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // first unread byte
  std::size_t scanned_ = 0;  // bytes from begin_ known to hold no "\n"
  std::size_t end_ = 0;      // end of the bytes read
  bool at_end_ = false;
};

}  // namespace quellar::cli
