// Lines from a file descriptor, read in large blocks, each at most
// LineReader::kMaxLineLength bytes long.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace quellar::cli {

class LineReader {
 public:
  enum class Status { kLine, kTooLong, kEnd, kReadError, kStopped };

  // The most bytes a line may hold before its "\n": 1 MiB.
  static constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;
  // How many bytes past the end of every line Next returns may be read
  // (their values are unspecified), so that short lines can be scanned a
  // word at a time.
  static constexpr std::size_t kReadAhead = 16;

  // Reads from `fd`, which stays open and owned by the caller. `before_read`
  // runs before every read that may wait for input (a writer flushes its
  // answers there, so that a partner waiting for them gets them); when it
  // returns false, reading stops.
  LineReader(int fd, std::function<bool()> before_read);

  // The next line without its "\n" (a last line without one counts too),
  // valid until the next call; kTooLong for a line of more than
  // kMaxLineLength bytes, which is passed over to its end without being
  // held, the next call going on after it; kEnd at the end of input;
  // kReadError, with errno set, when reading fails; kStopped when
  // before_read said so. The buffer holds at most one block plus
  // kMaxLineLength bytes, and shrinks back to a block after a long line.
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
  bool skipping_ = false;  // within a line too long to hold
};

}  // namespace quellar::cli
