// Runs a program as a child process with given input and environment, and
// collects everything it writes.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellar::testing {

struct ProgramRun {
  int exit_code = -1;    // the exit status, or -1 when a signal ended it
  int signal = 0;        // the signal that ended it, 0 when it exited
  std::string out;       // standard output
  std::string err;       // standard error
  long max_rss_kib = 0;  // the child's peak resident memory, sampled while it runs
};

struct ProgramOptions {
  std::string input;                // fed to standard input, then closed
  std::vector<std::string> locale;  // e.g. {"LC_ALL=C"}; LC_ALL, LC_NUMERIC and LANG
                                    // are removed from the environment first
  std::string stdout_path;          // when set, standard output goes to this file
  std::string stdin_path;           // when set, standard input comes from this file
};

// Runs `path` with `args` (not counting the program name) and waits for it.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const ProgramOptions& options = {});

// The ends of a started child's standard streams.
struct ChildProcess {
  pid_t pid = 0;
  int in = -1, out = -1, err = -1;
};

// A child whose standard input the test writes piece by piece while reading
// its answers, as a co-process would. `options.input` is not used.
class Conversation {
 public:
  Conversation(const std::string& path, const std::vector<std::string>& args,
               const ProgramOptions& options);
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;
  ~Conversation();

  // Writes to the child's standard input; false when the child has closed
  // it (ended, say).
  bool Send(std::string_view text);
  // The next line of standard output without its "\n"; nothing when none
  // arrives within timeout_ms.
  std::optional<std::string> ReceiveLine(int timeout_ms);
  // Closes standard input, keeps what the child still writes for
  // ReceiveLine and what it wrote to standard error for Errors, and
  // waits; the exit code, -1 after a signal.
  int Finish();
  // What the child wrote to standard error, once finished.
  const std::string& Errors() const { return errors_; }
  // Lets the running child's address space grow by at most `bytes` beyond
  // its present size (RLIMIT_AS). False when that cannot be set.
  bool LimitAddressSpace(long bytes);

 private:
  ChildProcess child_;
  std::string pending_;
  std::string errors_;
};

}  // namespace quellar::testing
