// Reading a file within a bound, and writing one whole or not at all: the
// bytes, the permissions, and the Portuguese reason of every failure, with
// nothing left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "quellar/files/file_read.h"
#include "quellar/files/file_write.h"

namespace quellar {
namespace {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = ::testing::TempDir() + "quellar-file-io-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = name;
  }
  ~ScratchFolder() {
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(path_);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }
  // The names of everything in the folder, hidden ones too.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::string path_;
};

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Under node (the WebAssembly build's tests) files are made with node's
// own umask and no file size limit holds: the tests of those skip there.
constexpr bool kNodeFileSystem =
#ifdef __EMSCRIPTEN__
    true;
#else
    false;
#endif

TEST(WriteFileAtomically, WritesANewFileWithTheUmasksPermissions) {
  if (kNodeFileSystem) GTEST_SKIP() << "node's file system keeps its own umask";
  ScratchFolder folder;
  const mode_t saved = ::umask(027);
  const auto error = WriteFileAtomically(folder / "asa.quellar", "{ \"nova\": true }\n");
  ::umask(saved);
  ASSERT_FALSE(error) << error->message;
  EXPECT_EQ(Contents(folder / "asa.quellar"), "{ \"nova\": true }\n");
  EXPECT_EQ(ModeOf(folder / "asa.quellar"), 0640u);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"asa.quellar"});
}

TEST(WriteFileAtomically, ReplacesAFileKeepingItsPermissions) {
  ScratchFolder folder;
  const std::string path = folder / "asa.quellar";
  Put(path, std::string(100000, 'x'));
  ::chmod(path.c_str(), 0600);
  const mode_t saved = ::umask(077);
  for (const std::string& bytes :
       {std::string("curto\n"), std::string(200000, 'y'), std::string()}) {
    const auto error = WriteFileAtomically(path, bytes);
    ASSERT_FALSE(error) << error->message;
    EXPECT_EQ(Contents(path), bytes);
  }
  ::chmod(path.c_str(), 0664);
  EXPECT_FALSE(WriteFileAtomically(path, "again"));
  ::umask(saved);
  EXPECT_EQ(ModeOf(path), 0664u);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"asa.quellar"});
}

TEST(WriteFileAtomically, ReplacesTheFileALinkLeadsTo) {
  ScratchFolder folder;
  Put(folder / "real.quellar", "old");
  fs::create_symlink("real.quellar", folder / "link.quellar");
  ASSERT_FALSE(WriteFileAtomically(folder / "link.quellar", "new"));
  EXPECT_TRUE(fs::is_symlink(folder / "link.quellar"));
  EXPECT_EQ(Contents(folder / "real.quellar"), "new");
}

struct FailedWrite {
  const char* what;
  const char* reason;
  bool needs_permission_checks;  // cannot fail as root
};

// Every failure: the reason, the old file (or folder) as it was, and no
// temporary file left in the folder.
TEST(WriteFileAtomically, AFailureLeavesEverythingAsItWas) {
  const FailedWrite cases[] = {
      {"missing folder", "a pasta não existe", false},
      {"path is a folder", "é uma pasta, não um arquivo", false},
      {"folder is a file", "parte do caminho não é uma pasta", false},
      {"full disk", "o disco está cheio ou o arquivo ficou grande demais", false},
      {"read-only folder", "sem permissão para gravar nesta pasta", true},
      {"read-only file", "sem permissão para gravar o arquivo", true},
  };
  const std::string old = "{ \"old\": true }\n";
  const std::string bytes(65536, 'n');  // more than the full disk takes
  for (const FailedWrite& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_permission_checks && ::geteuid() == 0) continue;
    // No file size limit to fill under node.
    if (kNodeFileSystem && std::string(c.what) == "full disk") continue;
    ScratchFolder folder;
    std::string path = folder / "asa.quellar";
    Put(path, old);
    const std::string what = c.what;
    if (what == "missing folder") path = folder / "no/such/folder/asa.quellar";
    if (what == "folder is a file") path = folder / "asa.quellar/asa.quellar";
    if (what == "path is a folder") path = folder.path();
    if (what == "read-only folder") ::chmod(folder.path().c_str(), 0500);
    if (what == "read-only file") ::chmod(path.c_str(), 0444);
    rlimit saved_limit{};
    ::getrlimit(RLIMIT_FSIZE, &saved_limit);
    const auto saved_signal = ::signal(SIGXFSZ, SIG_IGN);
    if (what == "full disk") {
      const rlimit small{8, saved_limit.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
    const auto error = WriteFileAtomically(path, bytes);
    ::setrlimit(RLIMIT_FSIZE, &saved_limit);
    ::signal(SIGXFSZ, saved_signal);
    ::chmod(folder.path().c_str(), 0700);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, c.reason);
    EXPECT_EQ(Contents(folder / "asa.quellar"), old);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"asa.quellar"});
  }
}

struct ReadCase {
  const char* what;
  std::optional<std::string> bytes;  // the file's; none: nothing there
  std::string expected;              // the bytes read, or the reason
};

TEST(ReadFileUpTo, ReadsAtMostOneBytePastTheLimitOrSaysWhy) {
  const std::size_t limit = 100000;
  const std::string full(limit, 'a');
  const ReadCase cases[] = {
      {"empty", std::string(), ""},
      {"at the limit", full, full},
      {"past the limit", full + "bcd", full + "b"},
      {"missing", std::nullopt, "o arquivo não existe"},
  };
  ScratchFolder folder;
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder / c.what;
    if (c.bytes) Put(path, *c.bytes);
    const auto read = ReadFileUpTo(path, limit);
    if (c.bytes) {
      ASSERT_TRUE(std::holds_alternative<std::string>(read)) << std::get<FileError>(read).message;
      EXPECT_EQ(std::get<std::string>(read), c.expected);
    } else {
      ASSERT_TRUE(std::holds_alternative<FileError>(read));
      EXPECT_EQ(std::get<FileError>(read).message, c.expected);
    }
  }
  const auto folder_read = ReadFileUpTo(folder.path(), limit);
  ASSERT_TRUE(std::holds_alternative<FileError>(folder_read));
  EXPECT_EQ(std::get<FileError>(folder_read).message, "é uma pasta, não um arquivo");
  if (::geteuid() != 0) {
    Put(folder / "secret", "x");
    ::chmod((folder / "secret").c_str(), 0);
    const auto secret = ReadFileUpTo(folder / "secret", limit);
    ASSERT_TRUE(std::holds_alternative<FileError>(secret));
    EXPECT_EQ(std::get<FileError>(secret).message, "sem permissão para ler o arquivo");
  }
}

}  // namespace
}  // namespace quellar
