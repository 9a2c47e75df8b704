#include "batch.h"

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include "line_reader.h"
#include "output.h"
#include "quellar/wing_cg.h"

namespace quellar::cli {
namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 16;

// Appends the answer to one line (without its "\n") to *out; true when the
// line was computed. *error is scratch space kept from line to line.
bool AnswerLine(std::string_view line, NumberFormat format, std::string* out, CgError* error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // One pass for the tabs: lines are short, and a call per tab costs more.
  std::size_t tabs[2] = {};
  int tab_count = 0;
  for (std::size_t i = 0; i < line.size() && tab_count < 3; ++i) {
    if (line[i] == '\t') {
      if (tab_count < 2) tabs[tab_count] = i;
      ++tab_count;
    }
  }
  if (tab_count != 2) {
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
