#include "line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quellar::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 18;

}  // namespace

LineReader::LineReader(int fd, std::function<bool()> before_read)
    : fd_(fd), before_read_(std::move(before_read)), buffer_(kBlockSize + kReadAhead) {}

LineReader::Status LineReader::Next(std::string_view* line) {
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    if (const void* newline = std::memchr(start + scanned_, '\n', available - scanned_)) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
      begin_ += length + 1;
      scanned_ = 0;
      if (skipping_) {  // the end of a line too long to hold
        skipping_ = false;
        continue;
      }
      if (length > kMaxLineLength) return Status::kTooLong;
      *line = std::string_view(start, length);
      return Status::kLine;
    }
    if (skipping_ || available > kMaxLineLength) {
      // Too long: what has come of it is dropped, and so is the rest up to
      // its "\n". It is reported once, when first found too long.
      const bool found_now = !skipping_;
      skipping_ = true;
      begin_ = end_;
      scanned_ = 0;
      if (found_now) return Status::kTooLong;
      if (at_end_) return Status::kEnd;
    } else {
      scanned_ = available;
      if (at_end_) {
        if (available == 0) return Status::kEnd;
        *line = std::string_view(start, available);
        begin_ = end_;
        scanned_ = 0;
        return Status::kLine;
      }
    }
    Status failure;
    if (!Refill(&failure)) return failure;
  }
}

bool LineReader::Refill(Status* failure) {
  const std::size_t kept = end_ - begin_;
  const std::size_t room = buffer_.size() - kReadAhead;
  if (kept + kBlockSize <= room / 2 && room > kBlockSize) {
    // After a long line: give the memory back.
    std::vector<char> smaller(kept + kBlockSize + kReadAhead);
    std::memcpy(smaller.data(), buffer_.data() + begin_, kept);
    buffer_.swap(smaller);
  } else {
    if (begin_ != 0) std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    // A line fills the buffer: room for it to reach one byte past the limit.
    if (kept == room) {
      buffer_.resize(std::min(2 * room, kMaxLineLength + kBlockSize) + kReadAhead);
    }
  }
  begin_ = 0;
  end_ = kept;
  if (!before_read_()) {
    *failure = Status::kStopped;
    return false;
  }
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - kReadAhead - end_);
    if (got < 0) {
      if (errno == EINTR) continue;
      *failure = Status::kReadError;
      return false;
    }
    if (got == 0) at_end_ = true;
    end_ += static_cast<std::size_t>(got);
    return true;
  }
}

}  // namespace quellar::cli
