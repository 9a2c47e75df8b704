#include "batch.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "cg_line.h"
#include "line_reader.h"
#include "output.h"

namespace quellar::cli {
namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 16;

// Appends the answer to one line (without its "\n") to *out; true when the
// line was computed.
bool AnswerLine(std::string_view line, std::string* out, std::string* message) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t first_tab = line.find('\t');
  const std::size_t second_tab =
      first_tab == std::string_view::npos ? first_tab : line.find('\t', first_tab + 1);
  if (second_tab == std::string_view::npos ||
      line.find('\t', second_tab + 1) != std::string_view::npos) {
    out->append("error\t").append(kFieldCountMessage).push_back('\n');
    return false;
  }
  const std::string_view root = line.substr(0, first_tab);
  const std::string_view tip = line.substr(first_tab + 1, second_tab - first_tab - 1);
  const std::string_view sweep = line.substr(second_tab + 1);
  if (AppendWingCG(root, tip, sweep, "\t", out, message)) {
    out->push_back('\n');
    return true;
  }
  out->append("error\t").append(*message).push_back('\n');
  return false;
}

}  // namespace

int RunBatch(int in_fd, int out_fd) {
  std::string out;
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
  std::string message;
  bool all_computed = true;
  std::string_view line;
  for (;;) {
    switch (reader.Next(&line)) {
      case LineReader::Status::kLine:
        all_computed &= AnswerLine(line, &out, &message);
        if (out.size() >= kFlushSize && !flush()) {
          ComplainAboutErrno("cannot write to standard output");
          return 1;
        }
        continue;
      case LineReader::Status::kEnd:
        if (!flush()) {
          ComplainAboutErrno("cannot write to standard output");
          return 1;
        }
        return all_computed ? 0 : 1;
      case LineReader::Status::kReadError:
        ComplainAboutErrno("cannot read standard input");
        flush();
        return 1;
      case LineReader::Status::kStopped:
        ComplainAboutErrno("cannot write to standard output");
        return 1;
    }
  }
}

}  // namespace quellar::cli
