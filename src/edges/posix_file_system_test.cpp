#include "edges/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace lotto49 {
namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lotto49-fs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }

  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  std::set<std::string> entries() {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }
  FailureKind kindOf(const std::function<void()>& op) {
    try {
      op();
    } catch (const IoError& e) {
      return e.kind;
    }
    ADD_FAILURE() << "no IoError";
    return FailureKind::unrecoverable;
  }

  // Runs `op` in a child process (as an unprivileged user when the tests run
  // as root, so that permissions apply) and returns the kind it failed with.
  // -1: no failure; -2: the child could not set itself up.
  int kindInChild(const std::function<void()>& op, bool dropPrivileges) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (dropPrivileges && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(254);
      try {
        op();
      } catch (const IoError& e) {
        _exit(static_cast<int>(e.kind));
      } catch (...) {
        _exit(253);
      }
      _exit(255);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return -2;
    const int code = WEXITSTATUS(status);
    return code == 255 ? -1 : code >= 253 ? -2 : code;
  }

  fs::path dir_;
};

TEST_F(PosixFileSystemTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  PosixFileSystem files(dir_.string());
  const std::string binary("a\0b\x1a\xff\r\n", 7);
  files.writeFile("fsa49.dat", "a much longer old content\r\n");
  files.writeFile("fsa49.dat", binary);
  EXPECT_EQ(get("fsa49.dat"), binary);
  EXPECT_EQ(files.readFile("fsa49.dat"), binary);
  files.writeFile("empty.dat", "");
  EXPECT_EQ(files.readFile("empty.dat"), "");
  EXPECT_EQ(entries(), (std::set<std::string>{"fsa49.dat", "empty.dat"}));
}

TEST_F(PosixFileSystemTest, RewriteKeepsTheFilesPermissions) {
  PosixFileSystem files(dir_.string());
  put("parma.dat", "old");
  fs::permissions(dir_ / "parma.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  files.writeFile("parma.dat", "new");
  EXPECT_EQ(fs::status(dir_ / "parma.dat").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PosixFileSystemTest, ExistsAndMissingFiles) {
  PosixFileSystem files(dir_.string());
  EXPECT_FALSE(files.exists("refa.dat"));
  EXPECT_EQ(kindOf([&] { files.readFile("refa.dat"); }), FailureKind::fileNotFound);
  put("refa.dat", "A,A,A,A\r\n");
  EXPECT_TRUE(files.exists("refa.dat"));
}

TEST_F(PosixFileSystemTest, ADirectoryInPlaceOfAFileDeniesAccessAndStaysIntact) {
  PosixFileSystem files(dir_.string());
  fs::create_directory(dir_ / "fsa49.dat");
  put("fsa49.dat/inside", "x");
  EXPECT_EQ(kindOf([&] { files.readFile("fsa49.dat"); }), FailureKind::writeProtected);
  EXPECT_EQ(kindOf([&] { files.writeFile("fsa49.dat", "data"); }), FailureKind::writeProtected);
  EXPECT_EQ(get("fsa49.dat/inside"), "x");
  EXPECT_EQ(entries(), (std::set<std::string>{"fsa49.dat"}));
}

TEST_F(PosixFileSystemTest, WorkingDirectoryThatIsAFileIsUnrecoverable) {
  put("plain", "x");
  PosixFileSystem files((dir_ / "plain").string());
  EXPECT_EQ(kindOf([&] { files.readFile("fsa49.dat"); }), FailureKind::unrecoverable);
  EXPECT_EQ(kindOf([&] { files.exists("fsa49.dat"); }), FailureKind::unrecoverable);
}

TEST_F(PosixFileSystemTest, WritingIntoAReadOnlyDirectoryIsWriteProtected) {
  put("datum.dat", "01-01-2000\r\n");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  PosixFileSystem files(dir_.string());
  EXPECT_EQ(kindInChild([&] { files.writeFile("datum.dat", "02-02-2000\r\n"); }, true),
            static_cast<int>(FailureKind::writeProtected));
  EXPECT_EQ(kindInChild([&] { files.writeFile("new.dat", "x"); }, true),
            static_cast<int>(FailureKind::writeProtected));
  EXPECT_EQ(get("datum.dat"), "01-01-2000\r\n");
}

TEST_F(PosixFileSystemTest, AReadOnlyFileIsNotReplacedBehindItsBack) {
  fs::permissions(dir_, fs::perms::all);
  put("parmb.dat", "old");
  fs::permissions(dir_ / "parmb.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  PosixFileSystem files(dir_.string());
  EXPECT_EQ(kindInChild([&] { files.writeFile("parmb.dat", "new"); }, true),
            static_cast<int>(FailureKind::writeProtected));
  EXPECT_EQ(get("parmb.dat"), "old");
  EXPECT_EQ(entries(), (std::set<std::string>{"parmb.dat"}));
}

TEST_F(PosixFileSystemTest, AFailedWriteKeepsTheOldFileAndRemovesItsTemporary) {
  put("fsa49.dat", " 1  2  3  4  5  6  7 \r\n");
  PosixFileSystem files(dir_.string());
  // A file size limit makes the write fail part-way, like a full disk.
  const int kind = kindInChild(
      [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(252);
        files.writeFile("fsa49.dat", std::string(5000, '7'));
      },
      false);
  EXPECT_EQ(kind, static_cast<int>(FailureKind::diskFull));
  EXPECT_EQ(get("fsa49.dat"), " 1  2  3  4  5  6  7 \r\n");
  EXPECT_EQ(entries(), (std::set<std::string>{"fsa49.dat"}));
}

TEST_F(PosixFileSystemTest, StaleTemporariesOfEndedProcessesAreRemoved) {
  const pid_t ended = ::fork();
  if (ended == 0) _exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended);
  const std::string self = std::to_string(::getpid());
  for (const auto& name : {".fsa49.dat.tmp-" + dead + "-1", ".parmb.dat.tmp-" + dead + "-17",
                           ".datum.dat.tmp-" + self + "-2", std::string("fsa49.dat"),
                           std::string(".hidden"), ".x.tmp-" + dead, std::string("a.tmp-1-2")}) {
    put(name, "x");
  }
  PosixFileSystem(dir_.string()).removeStaleTemporaries();
  EXPECT_EQ(entries(), (std::set<std::string>{".datum.dat.tmp-" + self + "-2", "fsa49.dat", ".hidden",
                                              ".x.tmp-" + dead, "a.tmp-1-2"}));
}

TEST_F(PosixFileSystemTest, AWriterKilledAtAnyPointLeavesTheOldOrTheNewFile) {
  const std::string a(300000, 'a');
  const std::string b(200000, 'b');
  put("fsa49.dat", a);
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = ::fork();
    if (writer == 0) {
      PosixFileSystem files(dir_.string());
      for (int i = 0;; ++i) files.writeFile("fsa49.dat", i % 2 == 0 ? b : a);
    }
    ::usleep(static_cast<useconds_t>(200 + round * 350));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const std::string now = get("fsa49.dat");
    ASSERT_TRUE(now == a || now == b) << "torn file of " << now.size() << " bytes in round " << round;
    PosixFileSystem(dir_.string()).removeStaleTemporaries();
    EXPECT_EQ(entries(), (std::set<std::string>{"fsa49.dat"})) << "round " << round;
  }
}

TEST(FailureKindForErrno, MapsErrnoOntoTheHandlersKinds) {
  const std::pair<int, FailureKind> cases[] = {
      {ENOENT, FailureKind::fileNotFound},    {ENOSPC, FailureKind::diskFull},
      {EDQUOT, FailureKind::diskFull},        {EROFS, FailureKind::writeProtected},
      {EACCES, FailureKind::writeProtected},  {EPERM, FailureKind::writeProtected},
      {EIO, FailureKind::driveNotReady},      {ENXIO, FailureKind::driveNotReady},
      {ENODEV, FailureKind::driveNotReady},   {EBUSY, FailureKind::driveNotReady},
      {ENOMEM, FailureKind::outOfMemory},     {EISDIR, FailureKind::writeProtected},
      {EMFILE, FailureKind::unrecoverable},   {ENOTDIR, FailureKind::unrecoverable},
  };
  for (const auto& [error, kind] : cases) EXPECT_EQ(failureKindForErrno(error), kind) << error;
}

}  // namespace
}  // namespace lotto49
