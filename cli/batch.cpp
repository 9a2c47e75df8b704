#include "batch.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "line_reader.h"
#include "output.h"
#include "quellar/calculator/wing_cg.h"

namespace quellar::cli {
namespace {

__extension__ using u128 = unsigned __int128;

constexpr std::size_t kFlushSize = std::size_t{1} << 16;

// Bit 7 of each byte of the result is set exactly where `word` holds a tab.
inline std::uint64_t TabBits(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  const std::uint64_t x = word ^ 0x0909090909090909u;  // tabs become zero bytes
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The places of the first two tabs of `line` into tabs[0] and tabs[1] when
// it holds exactly two. Domain: LineReader::kReadAhead bytes past the line
// may be read. Lines of up to 15 bytes, nearly all of them, are looked at as
// two words, with no branch that depends on where their tabs lie.
bool FindTwoTabs(std::string_view line, std::size_t tabs[2]) {
  if (line.size() < 16) {
    static_assert(LineReader::kReadAhead >= 16);
    std::uint64_t words[2];
    std::memcpy(words, line.data(), 16);
    const u128 within = (u128{1} << (8 * line.size())) - 1;
    const u128 bits = ((u128{TabBits(words[1])} << 64) | TabBits(words[0])) & within;
    // Exactly two bits: one left after clearing the lowest, none after two.
    const u128 after_first = bits & (bits - 1);
    if (after_first == 0 || (after_first & (after_first - 1)) != 0) return false;
    const auto place = [](u128 b) {
      const auto b_low = static_cast<std::uint64_t>(b);
      const auto b_high = static_cast<std::uint64_t>(b >> 64);
      return static_cast<std::size_t>(b_low != 0 ? std::countr_zero(b_low)
                                                 : 64 + std::countr_zero(b_high)) /
             8;
    };
    tabs[0] = place(bits);
    tabs[1] = place(after_first);
    return true;
  }
  // One pass for the tabs: lines are short, and a call per tab costs more.
  int tab_count = 0;
  for (std::size_t i = 0; i < line.size() && tab_count < 3; ++i) {
    if (line[i] == '\t') {
      if (tab_count < 2) tabs[tab_count] = i;
      ++tab_count;
    }
  }
  return tab_count == 2;
}

// Appends the answer to one line (without its "\n") to *out; true when the
// line was computed. *error is scratch space kept from line to line.
bool AnswerLine(std::string_view line, NumberFormat format, std::string* out, CgError* error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t tabs[2] = {};
  if (!FindTwoTabs(line, tabs)) {
    out->append("error\t").append(kFieldCountMessage).push_back('\n');
    return false;
  }
  const std::string_view root = line.substr(0, tabs[0]);
  const std::string_view tip = line.substr(tabs[0] + 1, tabs[1] - tabs[0] - 1);
  const std::string_view sweep = line.substr(tabs[1] + 1);
  if (TryAppendWingCG(root, tip, sweep, "\t", format, out, error)) {
    out->push_back('\n');
    return true;
  }
  out->append("error\t");
  AppendWithFinalPeriod(error->message, out);
  out->push_back('\n');
  // After a message that quoted a long field: give the memory back.
  if (error->message.capacity() > kFlushSize) std::string().swap(error->message);
  return false;
}

}  // namespace

int RunBatch(int in_fd, int out_fd, NumberFormat format) {
  std::string out;
  std::size_t answered = 0;  // the bytes of `out` that are whole answers
  try {
    out.reserve(2 * kFlushSize);
    // Answers go out in large writes, and before every read that may wait.
    auto flush = [&out, out_fd] {
      if (!WriteAll(out_fd, out)) return false;
      out.clear();
      if (out.capacity() > 8 * kFlushSize) {  // after a long answer: give the memory back
        std::string().swap(out);
        out.reserve(2 * kFlushSize);
      }
      return true;
    };
    LineReader reader(in_fd, flush);
    CgError error;
    bool all_computed = true;
    std::string_view line;
    for (;;) {
      answered = out.size();
      switch (reader.Next(&line)) {
        case LineReader::Status::kLine:
          all_computed &= AnswerLine(line, format, &out, &error);
          break;
        case LineReader::Status::kTooLong:
          out.append("error\t").append(kLineTooLongMessage).push_back('\n');
          all_computed = false;
          break;
        case LineReader::Status::kEnd:
          if (!flush()) {
            ComplainAboutErrno("cannot write to standard output");
            return 1;
          }
          return all_computed ? 0 : 1;
        case LineReader::Status::kReadError:
          ComplainAboutErrno("cannot read standard input");
          WriteAll(out_fd, out);
          return 1;
        case LineReader::Status::kStopped:
          ComplainAboutErrno("cannot write to standard output");
          return 1;
      }
      if (out.size() >= kFlushSize && !flush()) {
        ComplainAboutErrno("cannot write to standard output");
        return 1;
      }
    }
  } catch (const std::bad_alloc&) {
    // The answers before the line that could not be answered still go out.
    if (answered < out.size()) out.resize(answered);
    WriteAll(out_fd, out);
    ComplainOutOfMemory();
    return 1;
  }
}

}  // namespace quellar::cli
