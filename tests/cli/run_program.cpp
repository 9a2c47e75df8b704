#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace quellar::testing {
namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& locale) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    if (text.starts_with("LC_ALL=") || text.starts_with("LC_NUMERIC=") ||
        text.starts_with("LANG=")) {
      continue;
    }
    env.emplace_back(text);
  }
  env.insert(env.end(), locale.begin(), locale.end());
  return env;
}

// A field of the child's /proc status in KiB ("VmHWM", "VmSize"), 0 once it
// has exited.
long StatusKib(pid_t pid, const char* field) {
  const std::string path = "/proc/" + std::to_string(pid) + "/status";
  const std::string format = std::string(field) + ": %ld kB";
  FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (std::sscanf(line, format.c_str(), &kib) == 1) break;
  }
  std::fclose(file);
  return kib;
}

// The child's peak resident memory so far.
long PeakResidentKib(pid_t pid) { return StatusKib(pid, "VmHWM"); }

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

ChildProcess SpawnChild(const std::string& path, const std::vector<std::string>& args,
                        const ProgramOptions& options) {
  int in_pipe[2], out_pipe[2], err_pipe[2];
  Check(pipe2(in_pipe, O_CLOEXEC) == 0 && pipe2(out_pipe, O_CLOEXEC) == 0 &&
            pipe2(err_pipe, O_CLOEXEC) == 0,
        "pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.stdin_path.empty()) {
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, options.stdin_path.c_str(), O_RDONLY, 0);
  }
  if (options.stdout_path.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, options.stdout_path.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);

  std::vector<std::string> argv_texts{path};
  argv_texts.insert(argv_texts.end(), args.begin(), args.end());
  std::vector<std::string> env_texts = ChildEnvironment(options.locale);
  std::vector<char*> argv = Pointers(argv_texts);
  std::vector<char*> envp = Pointers(env_texts);

  // A child that stops reading must not kill the test with SIGPIPE; the
  // child itself keeps the default disposition.
  signal(SIGPIPE, SIG_IGN);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t default_signals;
  sigemptyset(&default_signals);
  sigaddset(&default_signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &default_signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  ChildProcess child;
  const int spawned =
      posix_spawn(&child.pid, path.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  errno = spawned;
  Check(spawned == 0, "posix_spawn");
  child.in = in_pipe[1];
  child.out = out_pipe[0];
  child.err = err_pipe[0];
  return child;
}

int WaitForChild(pid_t pid, int* signal_number) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) Check(errno == EINTR, "waitpid");
  *signal_number = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const ProgramOptions& options) {
  const ChildProcess child = SpawnChild(path, args, options);
  const pid_t pid = child.pid;
  // Feed the input and drain both outputs at once, so that neither side
  // blocks on a full pipe.
  ProgramRun run;
  fcntl(child.in, F_SETFL, O_NONBLOCK);
  std::size_t fed = 0;
  int in_fd = child.in;
  if (options.input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  int out_fd = child.out, err_fd = child.err;
  char block[1 << 16];
  while (in_fd >= 0 || out_fd >= 0 || err_fd >= 0) {
    // rusage would count the test's own memory, which the child shared
    // until it started the program; the high-water mark of its own is read
    // while it runs.
    run.max_rss_kib = std::max(run.max_rss_kib, PeakResidentKib(pid));
    pollfd fds[3] = {{in_fd, POLLOUT, 0}, {out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    if (poll(fds, 3, -1) < 0) {
      Check(errno == EINTR, "poll");
      continue;
    }
    if (in_fd >= 0 && fds[0].revents != 0) {
      const ssize_t n = write(in_fd, options.input.data() + fed, options.input.size() - fed);
      if (n > 0) fed += static_cast<std::size_t>(n);
      if (n < 0 && errno != EAGAIN && errno != EINTR) fed = options.input.size();  // child gone
      if (fed == options.input.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
    int* readers[2] = {&out_fd, &err_fd};
    std::string* sinks[2] = {&run.out, &run.err};
    for (int i = 0; i < 2; ++i) {
      if (*readers[i] < 0 || fds[i + 1].revents == 0) continue;
      const ssize_t n = read(*readers[i], block, sizeof block);
      if (n > 0) {
        sinks[i]->append(block, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(*readers[i]);
        *readers[i] = -1;
      }
    }
  }

  run.exit_code = WaitForChild(pid, &run.signal);
  return run;
}

Conversation::Conversation(const std::string& path, const std::vector<std::string>& args,
                           const ProgramOptions& options)
    : child_(SpawnChild(path, args, options)) {}

Conversation::~Conversation() {
  if (child_.pid > 0) Finish();
}

bool Conversation::Send(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(child_.in, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) return false;
    Check(n > 0, "write to the child");
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool Conversation::LimitAddressSpace(long bytes) {
  const long size_kib = StatusKib(child_.pid, "VmSize");
  if (size_kib == 0) return false;
  rlimit limit{};
  limit.rlim_cur = static_cast<rlim_t>(size_kib * 1024 + bytes);
  limit.rlim_max = limit.rlim_cur;
  return prlimit(child_.pid, RLIMIT_AS, &limit, nullptr) == 0;
}

std::optional<std::string> Conversation::ReceiveLine(int timeout_ms) {
  for (;;) {
    if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    if (child_.out < 0) return std::nullopt;
    pollfd fd = {child_.out, POLLIN, 0};
    const int ready = poll(&fd, 1, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char block[4096];
    const ssize_t n = read(child_.out, block, sizeof block);
    if (n <= 0) return std::nullopt;
    pending_.append(block, static_cast<std::size_t>(n));
  }
}

int Conversation::Finish() {
  close(child_.in);
  char block[4096];
  for (;;) {
    const ssize_t n = read(child_.out, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending_.append(block, static_cast<std::size_t>(n));
  }
  close(child_.out);
  for (;;) {
    const ssize_t n = read(child_.err, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    errors_.append(block, static_cast<std::size_t>(n));
  }
  close(child_.err);
  child_.out = -1;
  int signal_number = 0;
  const int exit_code = WaitForChild(child_.pid, &signal_number);
  child_.pid = 0;
  return exit_code;
}

}  // namespace quellar::testing
