// Runs a program as a child process with given input and environment, and
// collects everything it writes.
#pragma once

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
};

// Runs `path` with `args` (not counting the program name) and waits for it.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const ProgramOptions& options = {});

}  // namespace quellar::testing
