/*
 * Runs PosixFileSystem against real files in a fresh temporary directory for each fixture test,
 * and checks failureKindForErrno on its own at the end. The tests plant files, links or leftovers,
 * call one operation, and compare contents and the complete list of directory entries, so a stray
 * temporary or journal fails a test as surely as wrong bytes do. Whatever needs another process
 * (dropped privileges, a resource limit, a killed writer, a competing lock holder) happens in a
 * forked child that reports through its exit status or a pipe. Crash states are mostly built by
 * hand from the journal functions, then handed to recoverInterruptedWrites as a new start would
 * find them.
 */
#include "edges/posix_file_system.h"

#include <fcntl.h>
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
#include <map>
#include <set>
#include <sstream>

#include "edges/write_journal.h"
#include "formats/file_names.h"

namespace lotto49 {
namespace {

namespace fs = std::filesystem;

// The state the tests share is dir_, a directory made anew by SetUp and removed by TearDown. Tests
// may replace everything inside it, but must leave TearDown able to delete it.
class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place with the name it made, so the pattern has to be a
    // writable string and serves as the result afterwards.
    std::string pattern = (fs::temp_directory_path() / "lotto49-fs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Some tests take the write permission off the directory; without giving it back first,
    // remove_all could not unlink the entries when the tests run as an ordinary user.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }

  // Writes straight to the file, without a temporary or a flush, and truncates what was there. The
  // name may contain a subdirectory, which must exist already.
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, just like an empty one. Where the difference matters,
  // a test has to ask fs::exists or entries() as well.
  std::string get(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Lists one level only, hidden names included and links under their own names, so temporaries,
  // journals and lock files all show up in a comparison.
  std::set<std::string> entries() {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }
  // Runs in the test process itself, so it suits failures that do not depend on the user. An
  // exception other than IoError passes through and fails the test in the framework.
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
    // The child leaves by _exit on every path below, so it does not return into the test framework
    // and run the remaining tests a second time or tear down the parent's directory.
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The group has to go first: once the user id is dropped, the process may no longer change
      // its group.
      if (dropPrivileges && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(254);
      try {
        op();
      } catch (const IoError& e) {
        // The kind travels as the exit status, which has eight bits. The values 253 to 255 are
        // taken by the markers used here, so a kind must stay below them.
        _exit(static_cast<int>(e.kind));
      } catch (...) {
        _exit(253);
      }
      _exit(255);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status to decode; it counts as a failed set-up and not
    // as a kind.
    if (!WIFEXITED(status)) return -2;
    const int code = WEXITSTATUS(status);
    // 255 becomes -1 and 253 or 254 become -2; anything lower is handed back as it is. A test can
    // therefore leave with a code of its own, such as 252, which comes back as 252 and matches no
    // expected kind.
    return code == 255 ? -1 : code >= 253 ? -2 : code;
  }

  fs::path dir_;
};

TEST_F(PosixFileSystemTest, WriteReplacesTheFileAndLeavesNoTemporary) {
  PosixFileSystem files(dir_.string());
  // The length is given because a string built from the bare literal would end at the NUL. The
  // seven bytes hold a NUL, 0x1a, 0xff and a CR LF pair, so any text conversion or early end shows
  // up.
  const std::string binary("a\0b\x1a\xff\r\n", 7);
  // The first content is longer than the second, so a write that went over the old file without
  // shortening it would leave a tail behind.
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
  // Mode 0640 is not what a newly created file usually gets, so a replacement that kept its
  // temporary's default mode would be noticed.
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

TEST_F(PosixFileSystemTest, AFileAsWorkingDirectoryIsUnrecoverable) {
  put("plain", "x");
  PosixFileSystem files((dir_ / "plain").string());
  // A path below a plain file fails with ENOTDIR, which has no kind of its own. exists() has to
  // throw here as well: answering false would pass off an unusable directory as a missing file.
  EXPECT_EQ(kindOf([&] { files.readFile("fsa49.dat"); }), FailureKind::unrecoverable);
  EXPECT_EQ(kindOf([&] { files.exists("fsa49.dat"); }), FailureKind::unrecoverable);
}

TEST_F(PosixFileSystemTest, AReadOnlyDirectoryIsWriteProtected) {
  put("datum.dat", "01-01-2000\r\n");
  // Mode 0555 includes the bits for others because the child may run under another user id than
  // the directory's owner, and must still be able to search the directory and fail only on
  // writing.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  PosixFileSystem files(dir_.string());
  EXPECT_EQ(kindInChild([&] { files.writeFile("datum.dat", "02-02-2000\r\n"); }, true),
            static_cast<int>(FailureKind::writeProtected));
  // Replacing an existing file and creating a new one both need an entry in the directory, so both
  // must be refused with the same kind.
  EXPECT_EQ(kindInChild([&] { files.writeFile("new.dat", "x"); }, true),
            static_cast<int>(FailureKind::writeProtected));
  EXPECT_EQ(get("datum.dat"), "01-01-2000\r\n");
}

TEST_F(PosixFileSystemTest, AReadOnlyFileIsNotReplacedBehindItsBack) {
  // The directory is open to everyone so that only the file's own mode stands in the way. A rename
  // needs write permission on the directory, not on the file it replaces, so the refusal has to
  // come from looking at the target itself.
  fs::permissions(dir_, fs::perms::all);
  put("parmb.dat", "old");
  fs::permissions(dir_ / "parmb.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  PosixFileSystem files(dir_.string());
  EXPECT_EQ(kindInChild([&] { files.writeFile("parmb.dat", "new"); }, true),
            static_cast<int>(FailureKind::writeProtected));
  EXPECT_EQ(get("parmb.dat"), "old");
  // The refusal leaves no temporary either, although this directory would have allowed one.
  EXPECT_EQ(entries(), (std::set<std::string>{"parmb.dat"}));
}

TEST_F(PosixFileSystemTest, FailedWriteKeepsTheOldFileAndNoTemporary) {
  put("fsa49.dat", " 1  2  3  4  5  6  7 \r\n");
  PosixFileSystem files(dir_.string());
  // A file size limit makes the write fail part-way, like a full disk.
  const int kind = kindInChild(
      [&] {
        // By default SIGXFSZ kills a process that goes over the limit. Ignored, it lets the write
        // return EFBIG, which is reported as disk full.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes against the 5000 written below makes the write stop part-way. The limit is set
        // in the child because the test process could not raise a lowered hard limit again without
        // privileges.
        rlimit limit{100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(252);
        files.writeFile("fsa49.dat", std::string(5000, '7'));
      },
      false);
  // A failed setrlimit would arrive here as 252 and fail this comparison, so the test cannot pass
  // without the limit in force.
  EXPECT_EQ(kind, static_cast<int>(FailureKind::diskFull));
  EXPECT_EQ(get("fsa49.dat"), " 1  2  3  4  5  6  7 \r\n");
  EXPECT_EQ(entries(), (std::set<std::string>{"fsa49.dat"}));
}

TEST_F(PosixFileSystemTest, TemporariesOfEndedProcessesAreRemoved) {
  // A child that ended and was waited for supplies a process number that was real but no longer
  // belongs to a running process.
  const pid_t ended = ::fork();
  if (ended == 0) _exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended);
  const std::string self = std::to_string(::getpid());
  // Of these seven names only the first two are complete temporaries of an ended process. The
  // third belongs to this running process, ".x.tmp-<pid>" lacks the counter, "a.tmp-1-2" lacks the
  // leading dot, and the other two are ordinary names; all five must stay.
  for (const auto& name :
       {".fsa49.dat.tmp-" + dead + "-1", ".parmb.dat.tmp-" + dead + "-17", ".datum.dat.tmp-" + self + "-2",
        std::string("fsa49.dat"), std::string(".hidden"), ".x.tmp-" + dead, std::string("a.tmp-1-2")}) {
    put(name, "x");
  }
  PosixFileSystem(dir_.string()).removeStaleTemporaries();
  EXPECT_EQ(entries(), (std::set<std::string>{".datum.dat.tmp-" + self + "-2", "fsa49.dat", ".hidden",
                                              ".x.tmp-" + dead, "a.tmp-1-2"}));
}

TEST_F(PosixFileSystemTest, KilledWriterLeavesTheOldOrTheNewFile) {
  // The two contents differ in length as well as in letters, so a mixture, a cut-off file and an
  // empty file are each unequal to both.
  const std::string a(300000, 'a');
  const std::string b(200000, 'b');
  put("fsa49.dat", a);
  // The delay before the kill grows from 200 to 6850 microseconds over the 20 rounds, so that the
  // writer is hit at different points of its work.
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = ::fork();
    if (writer == 0) {
      PosixFileSystem files(dir_.string());
      // The loop has no end; only the kill stops it. The contents alternate, so each round can
      // leave either one, and the next round starts from whichever it was.
      for (int i = 0;; ++i) files.writeFile("fsa49.dat", i % 2 == 0 ? b : a);
    }
    ::usleep(static_cast<useconds_t>(200 + round * 350));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const std::string now = get("fsa49.dat");
    ASSERT_TRUE(now == a || now == b) << "torn file of " << now.size() << " bytes in round " << round;
    // The writer has been waited for by now. Until then its process number would still exist, and
    // its temporary could pass for that of a running process.
    PosixFileSystem(dir_.string()).removeStaleTemporaries();
    EXPECT_EQ(entries(), (std::set<std::string>{"fsa49.dat"})) << "round " << round;
  }
}

// Anything but a plain file in a data file's place is refused by what it is,
// and nothing blocks on it: each case runs in a child that an alarm would
// end, so a regression fails instead of hanging the suite.
TEST_F(PosixFileSystemTest, NoPlainFileIsRefusedByKindAndNeverBlocks) {
  // make puts the object in the data file's place, and kind is the German text that the error must
  // carry as its detail.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* kind;
  };
  const Case cases[] = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "eine benannte Pipe (FIFO)"},
      {"directory", [](const fs::path& p) { fs::create_directory(p); }, "ein Verzeichnis"},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "eine Gerätedatei"},
      {"link to a fifo",
       [](const fs::path& p) {
         // The FIFO gets a name of its own beside the link, so the refusal has to describe what
         // the link leads to and not the link.
         ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0644), 0);
         fs::create_symlink(p.filename().string() + ".fifo", p);
       },
       "eine benannte Pipe (FIFO)"},
  };
  for (const Case& c : cases) {
    const std::string name = std::string("datum-") + c.name;
    c.make(dir_ / name);
    // Taken after make, so the planted object, and the FIFO behind the link, count as already
    // there.
    const std::set<std::string> before = entries();
    PosixFileSystem files(dir_.string());
    // The group puts a plain file ahead of the refused one: a.dat must not appear, nor its
    // temporary, which means the group is checked before anything stays written.
    for (const auto& op : std::vector<std::function<void()>>{
             [&] { files.readFile(name); }, [&] { files.writeFile(name, "x"); },
             [&] {
               files.writeFiles({{"a.dat", "a"}, {name, "x"}});
             }}) {
      const pid_t child = ::fork();
      if (child == 0) {
        ::alarm(5);
        // A blocked call is ended by SIGALRM after five seconds; WIFEXITED is then false and the
        // check below fails. Exit status 0 means the right refusal, 1 an IoError with a wrong
        // kind, name or detail, and 2 that the call succeeded.
        try {
          op();
        } catch (const IoError& e) {
          _exit(e.kind == FailureKind::notRegularFile && e.fileName == name && e.detail == c.kind ? 0 : 1);
        }
        _exit(2);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": status " << status;
    }
    // exists() answers whether something stands there at all, not whether it can be used as a data
    // file.
    EXPECT_TRUE(files.exists(name)) << c.name;
    EXPECT_EQ(entries(), before) << c.name << ": something was written beside it";
  }
}

TEST_F(PosixFileSystemTest, AFileOverTheReadLimitIsRefusedAsDamaged) {
  PosixFileSystem files(dir_.string());
  // The limit itself is still allowed: 65536 bytes are read, and one byte more is refused.
  put("parma.dat", std::string(64 * 1024, ' '));
  EXPECT_EQ(files.readFile("parma.dat").size(), 64u * 1024);
  put("parma.dat", std::string(64 * 1024 + 1, ' '));
  try {
    files.readFile("parma.dat");
    ADD_FAILURE() << "read";
  } catch (const IoError& e) {
    EXPECT_EQ(e.kind, FailureKind::malformed);
    EXPECT_EQ(e.detail, "größer als 64 KB");
  }
}

// The replace happens in the directory of the file a link points to, and the
// link stays; a link to a file not yet there creates it.
TEST_F(PosixFileSystemTest, WritesViaALinkReplaceItsTargetAndKeepIt) {
  fs::create_directory(dir_ / "real");
  put("real/fsa49.dat", "old");
  // A relative link counts from the directory the link is in, not from the process's working
  // directory, so this one leads to real/fsa49.dat.
  fs::create_symlink("real/fsa49.dat", dir_ / "fsa49.dat");
  fs::create_symlink(dir_ / "real" / "datum.dat", dir_ / "datum.dat");  // absolute, dangling
  fs::create_symlink("fsa49.dat", dir_ / "fsa49.bak");                  // a link to a link
  PosixFileSystem files(dir_.string());
  files.writeFile("fsa49.dat", "new");
  // fsa49.bak leads to fsa49.dat and on to real/fsa49.dat, so both steps have to be followed.
  // Stopping at the first would replace the link fsa49.dat with a plain file.
  files.writeFiles({{"datum.dat", "date"}, {"fsa49.bak", "newer"}});
  for (const char* link : {"fsa49.dat", "datum.dat", "fsa49.bak"}) {
    EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
  }
  EXPECT_EQ(get("real/fsa49.dat"), "newer");
  EXPECT_EQ(get("real/datum.dat"), "date");
  EXPECT_EQ(files.readFile("fsa49.dat"), "newer");
  EXPECT_EQ(entries(), (std::set<std::string>{"real", "fsa49.dat", "datum.dat", "fsa49.bak"}));
  std::set<std::string> inReal;
  for (const auto& e : fs::directory_iterator(dir_ / "real")) inReal.insert(e.path().filename().string());
  // The temporaries were made in this directory, beside the real files, so it is here that a
  // forgotten one would remain.
  EXPECT_EQ(inReal, (std::set<std::string>{"fsa49.dat", "datum.dat"}));
}

// The flushes a write asks of the disk: a group one for the temporaries of
// each file system, one for the journal and one per directory after the
// renames, whatever its size; a single file its temporary and its directory.
TEST_F(PosixFileSystemTest, AGroupFlushesOnceAStepWhateverItsSize) {
  PosixFileSystem files(dir_.string());
  // The counter belongs to the whole process and is never reset here, so only the difference
  // around one write says anything.
  const auto flushesOf = [](const std::function<void()>& write) {
    const long before = PosixFileSystem::flushCount();
    write();
    return PosixFileSystem::flushCount() - before;
  };
  EXPECT_EQ(flushesOf([&] { files.writeFile("parmab.dat", "p"); }), 2);
  EXPECT_EQ(flushesOf([&] { files.writeFiles({{"resu.dat", "r"}}); }), 3);
  const std::vector<FileBytes> six = {{"parmab.dat", "1"}, {"redu.dat", "2"}, {"parmb.dat", "3"},
                                      {"resu.dat", "4"},   {"comb.dat", "5"}, {"refe.dat", "6"}};
  EXPECT_EQ(flushesOf([&] { files.writeFiles(six); }), 3);
  for (const FileBytes& file : six) EXPECT_EQ(get(file.name), file.bytes) << file.name;
  // A member in a directory a link leads into, on the same file system: one
  // more directory to sync after the renames, no more for the temporaries.
  fs::create_directory(dir_ / "real");
  fs::create_symlink("real/fsa49.dat", dir_ / "fsa49.dat");
  // The four are one for the temporaries, one for the journal, and one each for dir_ and dir_/real
  // after the renames.
  EXPECT_EQ(flushesOf([&] { files.writeFiles({{"fsa49.dat", "draws"}, {"datum.dat", "date"}}); }), 4);
  EXPECT_EQ(get("real/fsa49.dat"), "draws");
  EXPECT_FALSE(fs::exists(dir_ / kWriteJournalFile));
}

// Every state a group write passes through, replayed by the next start: a
// journal that is not whole leaves every file old, a whole one makes every
// file new, however many renames were done.
TEST_F(PosixFileSystemTest, JournalIsReplayedFromEveryPartialState) {
  // fsa49.sz has no old version and its new content is empty, which covers a file that the group
  // creates and a member of zero bytes.
  const std::vector<FileBytes> group = {
      {"fsa49.dat", "draws, new"}, {"datum.dat", "date, new"}, {"fsa49.sz", ""}};
  const pid_t ended = ::fork();
  if (ended == 0) _exit(0);
  ::waitpid(ended, nullptr, 0);
  std::vector<JournalEntry> planned;
  for (std::size_t i = 0; i < group.size(); ++i) {
    // The temporaries carry an ended process's number and counters from 1, so they look like those
    // of a writer that died.
    planned.push_back({temporaryFileName(group[i].name, ended, i + 1), group[i].name, group[i].bytes.size(),
                       contentHash(group[i].bytes)});
  }
  const std::string journal = encodeJournal(planned);

  // One moment at which the writer may have died. The three counts follow the order of a group
  // write: all temporaries, then the journal, then the renames one by one.
  struct State {
    std::string label;
    std::size_t temporaries;    // written before the process died
    std::size_t journalLength;  // bytes of the journal on disk (npos: none)
    std::size_t renames;        // renames done
  };
  std::vector<State> states;
  // With three files this gives four states without a journal, from no temporary to all of them.
  // The next loop cuts the journal at every length from 0 to one byte short, and the last one does
  // 0 to 3 renames under a whole journal.
  for (std::size_t t = 0; t <= group.size(); ++t)
    states.push_back({"temporaries " + std::to_string(t), t, std::string::npos, 0});
  for (std::size_t length = 0; length < journal.size(); ++length)
    states.push_back({"journal torn at " + std::to_string(length), group.size(), length, 0});
  for (std::size_t r = 0; r <= group.size(); ++r)
    states.push_back({"renames " + std::to_string(r), group.size(), journal.size(), r});

  for (const State& state : states) {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    put("fsa49.dat", "draws, old");
    put("datum.dat", "date, old");
    put("parma.dat", "untouched");
    // Only the first so many are written, in the group's order.
    for (std::size_t i = 0; i < state.temporaries; ++i) put(planned[i].temporary, group[i].bytes);
    if (state.journalLength != std::string::npos)
      put(kWriteJournalFile, journal.substr(0, state.journalLength));
    // A member already renamed has no temporary left. The recovery has to take that as done and
    // not as a journal that does not fit.
    for (std::size_t i = 0; i < state.renames; ++i)
      fs::rename(dir_ / planned[i].temporary, dir_ / planned[i].target);

    PosixFileSystem(dir_.string()).recoverInterruptedWrites();
    // npos, the mark for no journal, never equals the size, so those states count as not whole and
    // must keep the old files.
    const bool whole = state.journalLength == journal.size();
    EXPECT_EQ(get("fsa49.dat"), whole ? "draws, new" : "draws, old") << state.label;
    EXPECT_EQ(get("datum.dat"), whole ? "date, new" : "date, old") << state.label;
    // get() would return an empty string for a missing file too, so existence is what tells old
    // from new here.
    EXPECT_EQ(fs::exists(dir_ / "fsa49.sz"), whole) << state.label;
    EXPECT_EQ(get("parma.dat"), "untouched") << state.label;
    std::set<std::string> expected{"fsa49.dat", "datum.dat", "parma.dat"};
    if (whole) expected.insert("fsa49.sz");
    // The exact set also shows that temporaries and journal are gone in every state, and that a
    // torn journal of the program's own is discarded and not set aside.
    EXPECT_EQ(entries(), expected) << state.label;
  }
}

// A journal names files of its own directory only by their own temporaries:
// a planted one can rename nothing else; it is set aside.
TEST_F(PosixFileSystemTest, AJournalRenamesOnlyAFilesOwnTemporary) {
  put("fsa49.dat", "old");
  put("parma.dat", "other");
  put("elsewhere", "x");
  // The first entry gives the true size and hash of parma.dat, so only its name, which is no
  // temporary of fsa49.dat, can refuse it. Had it been carried out, parma.dat would have vanished
  // and fsa49.dat would hold "other".
  const std::string journal = encodeJournal(
      {{"parma.dat", "fsa49.dat", 5, contentHash("other")}, {"../escape", "fsa49.dat", 1, contentHash("x")}});
  put(kWriteJournalFile, journal);
  PosixFileSystem(dir_.string()).recoverInterruptedWrites();
  EXPECT_EQ(get("fsa49.dat"), "old");
  EXPECT_EQ(get("parma.dat"), "other");
  EXPECT_EQ(entries(), (std::set<std::string>{"fsa49.dat", "parma.dat", "elsewhere", kSetAsideJournalFile}));
}

// What a tree holds, links and special files by their kind: the oracle of
// "nothing changed there".
std::map<std::string, std::string> treeOf(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(e.path(), root).string();
    // symlink_status looks at the entry itself, so a link is recorded by where it points. Only
    // regular files are opened below; opening a FIFO to read would wait for a writer.
    const fs::file_status status = fs::symlink_status(e.path());
    if (fs::is_symlink(status)) {
      tree[name] = "link to " + fs::read_symlink(e.path()).string();
    } else if (fs::is_regular_file(status)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream out;
      out << in.rdbuf();
      tree[name] = "file " + out.str();
    } else {
      tree[name] = fs::is_directory(status) ? "directory" : "special";
    }
  }
  return tree;
}

// Journals someone else left in a data directory, whole and torn, against a
// sandbox beside an "outside" directory: none changes anything outside or any
// file that is not the program's, none completes a group in part, and each is
// set aside and named, never followed.
TEST_F(PosixFileSystemTest, HostileOrTornJournalsChangeNothing) {
  const pid_t ended = ::fork();
  if (ended == 0) _exit(0);
  ::waitpid(ended, nullptr, 0);
  const auto temporary = [&](const std::string& name, unsigned long n = 1) {
    return temporaryFileName(name, ended, n);
  };
  // Size and hash are computed from the bytes given, so an entry matches its planted file exactly
  // unless a case passes different bytes on purpose.
  const auto entry = [](std::string temporaryPath, std::string target, const std::string& bytes) {
    return JournalEntry{std::move(temporaryPath), std::move(target), bytes.size(), contentHash(bytes)};
  };
  const std::string nul("\0", 1);
  // entries supplies the journal's content and plant the files around it. The loop writes the
  // journal before it calls plant, so that a case can move or replace the journal; an empty plant
  // is skipped.
  struct Case {
    std::string label;
    std::function<void(const fs::path& data, const fs::path& outside)> plant;
    std::function<std::vector<JournalEntry>(const fs::path& data, const fs::path& outside)> entries;
    bool whole = true;  // else cut before its end line
  };
  const auto pair = [&](const fs::path&, const fs::path&) {
    return std::vector<JournalEntry>{entry(temporary("fsa49.dat"), "fsa49.dat", "draws new"),
                                     entry(temporary("datum.dat", 2), "datum.dat", "date new")};
  };
  const auto plantPair = [&](const fs::path& data, const fs::path&) {
    std::ofstream(data / temporary("fsa49.dat"), std::ios::binary) << "draws new";
    std::ofstream(data / temporary("datum.dat", 2), std::ios::binary) << "date new";
  };
  const std::vector<Case> cases = {
      {"NUL in the target, torn", plantPair,
       [&](auto&, auto&) {
         // As a C path the target ends at the NUL and reads as plain "fsa49.dat", and so does the
         // temporary. Any rename or removal using the cut-off path would hit the real data file.
         return std::vector<JournalEntry>{
             entry("fsa49.dat" + nul + "/" + temporary("x"), "fsa49.dat" + nul + "/x", "")};
       },
       false},
      {"NUL in the target, whole", plantPair,
       [&](auto&, auto&) {
         // Cut at the NUL, the target would be a permitted name, and the planted temporary fits in
         // size and hash, so the name has to be judged at its full length.
         return std::vector<JournalEntry>{
             entry(temporary("fsa49.dat"), "fsa49.dat" + nul + "x", "draws new")};
       }},
      {"NUL in the temporary, torn", plantPair,
       [&](auto&, auto&) {
         return std::vector<JournalEntry>{
             entry(temporary("fsa49.dat") + nul + "x", "fsa49.dat", "draws new")};
       },
       false},
      {"NUL in the outside path, torn",
       {},
       [&](auto&, const fs::path& outside) {
         return std::vector<JournalEntry>{entry((outside / "victim").string() + nul + "/" + temporary("x"),
                                                (outside / "victim").string() + nul + "/x", "")};
       },
       false},
      {"dot-dot, whole",
       [&](auto&, const fs::path& outside) {
         std::ofstream(outside / temporary("victim"), std::ios::binary) << "planted";
       },
       [&](auto&, auto&) {
         // Temporary and target belong together and the content matches; only the place is wrong.
         return std::vector<JournalEntry>{
             entry("../outside/" + temporary("victim"), "../outside/victim", "planted")};
       }},
      {"dot-dot, torn",
       {},
       [&](auto&, auto&) {
         return std::vector<JournalEntry>{
             entry("../outside/" + temporary("victim"), "../outside/victim", "")};
       },
       false},
      {"absolute path, whole",
       [&](auto&, const fs::path& outside) {
         std::ofstream(outside / temporary("victim"), std::ios::binary) << "planted";
       },
       [&](auto&, const fs::path& outside) {
         return std::vector<JournalEntry>{
             entry((outside / temporary("victim")).string(), (outside / "victim").string(), "planted")};
       }},
      {"absolute path to a data file's name outside, whole",
       [&](auto&, const fs::path& outside) {
         std::ofstream(outside / temporary("fsa49.dat"), std::ios::binary) << "planted";
       },
       [&](auto&, const fs::path& outside) {
         // The last part of the path is a data file's name, but no link in the data directory
         // leads there, so the name alone must not admit it.
         return std::vector<JournalEntry>{
             entry((outside / temporary("fsa49.dat")).string(), (outside / "fsa49.dat").string(), "planted")};
       }},
      {"a file that is not the program's",
       [&](const fs::path& data, auto&) {
         std::ofstream(data / temporary("notes.txt"), std::ios::binary) << "planted";
       },
       [&](auto&, auto&) {
         return std::vector<JournalEntry>{entry(temporary("notes.txt"), "notes.txt", "planted")};
       }},
      {"a temporary that is not the target's",
       [&](const fs::path& data, auto&) {
         std::ofstream(data / temporary("datum.dat"), std::ios::binary) << "planted";
       },
       [&](auto&, auto&) {
         // The temporary is well formed and its content matches, but it was made for datum.dat and
         // not for the target it is paired with.
         return std::vector<JournalEntry>{entry(temporary("datum.dat"), "fsa49.dat", "planted")};
       }},
      {"a temporary that is a link",
       [&](const fs::path& data, const fs::path& outside) {
         fs::create_symlink(outside / "victim", data / temporary("fsa49.dat"));
       },
       [&](auto&, auto&) {
         // These are the very bytes of outside/victim, so size and hash would agree if the check
         // followed the link.
         return std::vector<JournalEntry>{entry(temporary("fsa49.dat"), "fsa49.dat", "outside old")};
       }},
      {"a temporary that is a FIFO",
       [&](const fs::path& data, auto&) { ::mkfifo((data / temporary("fsa49.dat")).c_str(), 0600); },
       [&](auto&, auto&) {
         // No bytes are claimed, so a size of zero would not give the FIFO away; opening it to
         // compute the hash could block.
         return std::vector<JournalEntry>{entry(temporary("fsa49.dat"), "fsa49.dat", "")};
       }},
      {"a temporary that is a directory",
       [&](const fs::path& data, auto&) { fs::create_directory(data / temporary("fsa49.dat")); },
       [&](auto&, auto&) {
         return std::vector<JournalEntry>{entry(temporary("fsa49.dat"), "fsa49.dat", "")};
       }},
      {"a wrong size", plantPair,
       [&](auto&, auto&) {
         // The entry claims 11 bytes, while the planted temporary has 9.
         return std::vector<JournalEntry>{entry(temporary("fsa49.dat"), "fsa49.dat", "draws newer")};
       }},
      {"a wrong hash", plantPair,
       [&](auto&, auto&) {
         // The length is the same, 9 bytes, so only the hash tells the two apart.
         return std::vector<JournalEntry>{entry(temporary("fsa49.dat"), "fsa49.dat", "draws NEW")};
       }},
      {"the second temporary missing",
       [&](const fs::path& data, auto&) {
         // The first member is complete and could be renamed, but doing so would finish half of
         // the group; the whole group has to be checked before the first rename.
         std::ofstream(data / temporary("fsa49.dat"), std::ios::binary) << "draws new";
       },
       pair},
      {"a directory as the target",
       [&](const fs::path& data, const fs::path& o) {
         plantPair(data, o);
         fs::remove(data / "datum.dat");
         // A file cannot be renamed over a directory. That has to be found out beforehand, since
         // fsa49.dat comes first and would already be replaced when the second rename failed.
         fs::create_directory(data / "datum.dat");
       },
       pair},
      {"a data file that is a link, named itself",
       [&](const fs::path& data, const fs::path& outside) {
         plantPair(data, outside);
         fs::create_symlink(outside / "victim", data / "fsa49.bak");
         std::ofstream(data / temporary("fsa49.bak"), std::ios::binary) << "draws new";
       },
       [&](auto&, auto&) {
         // The entry names the link itself and not the file behind it; the rename would put a
         // plain file in the link's place.
         return std::vector<JournalEntry>{entry(temporary("fsa49.bak"), "fsa49.bak", "draws new")};
       }},
      {"one target twice", plantPair,
       [&](auto&, auto&) {
         // The first rename would use up the temporary and leave the second entry without one.
         return std::vector<JournalEntry>{entry(temporary("fsa49.dat"), "fsa49.dat", "draws new"),
                                          entry(temporary("fsa49.dat"), "fsa49.dat", "draws new")};
       }},
      {"the journal is a link",
       [&](const fs::path& data, const fs::path& outside) {
         plantPair(data, outside);
         // The loop has already written the journal, so it can be moved out and a link left in its
         // place. Its content is a valid pair, so only its being a link speaks against it.
         fs::rename(data / kWriteJournalFile, outside / "journal");
         fs::create_symlink(outside / "journal", data / kWriteJournalFile);
       },
       pair},
      {"the journal is a FIFO",
       [&](const fs::path& data, const fs::path& outside) {
         plantPair(data, outside);
         // mkfifo fails on a name that exists, so the journal written by the loop has to go first.
         fs::remove(data / kWriteJournalFile);
         ::mkfifo((data / kWriteJournalFile).c_str(), 0600);
       },
       pair},
  };

  for (const Case& c : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    fs::create_directories(dir_ / "outside");
    const fs::path data = dir_ / "data";
    const fs::path outside = dir_ / "outside";
    put("data/fsa49.dat", "draws old");
    put("data/datum.dat", "date old");
    put("data/notes.txt", "mine");
    put("outside/victim", "outside old");
    put("outside/fsa49.dat", "outside draws");
    const std::string journal = encodeJournal(c.entries(data, outside));
    // Dropping the last five bytes damages the end of the journal while its entries stay readable.
    put("data/" + std::string(kWriteJournalFile), c.whole ? journal : journal.substr(0, journal.size() - 5));
    if (c.plant) c.plant(data, outside);
    // Both snapshots are taken after planting, so what the case itself put there does not count as
    // a change.
    const std::map<std::string, std::string> outsideBefore = treeOf(outside);
    std::map<std::string, std::string> dataBefore = treeOf(data);

    PosixFileSystem files(data.string());
    RecoveryReport report;
    ASSERT_NO_THROW(report = files.recoverInterruptedWrites()) << c.label;
    EXPECT_EQ(treeOf(outside), outsideBefore) << c.label;
    std::map<std::string, std::string> dataAfter = treeOf(data);
    for (const std::string name : {"fsa49.dat", "datum.dat", "notes.txt", "fsa49.bak"}) {
      // operator[] yields an empty string for a name that is not there, so a file absent before
      // and after compares equal; fsa49.bak exists in one case only.
      EXPECT_EQ(dataAfter[name], dataBefore[name]) << c.label << ": " << name;
    }
    EXPECT_TRUE(report.setAside()) << c.label;
    EXPECT_TRUE(report.filesUnchanged) << c.label;
    EXPECT_TRUE(report.completed.empty()) << c.label;
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / kWriteJournalFile))) << c.label;
    // symlink_status is needed because the journal may itself be a link or a FIFO: what was set
    // aside is the entry, whatever it is or leads to.
    EXPECT_TRUE(fs::exists(fs::symlink_status(data / kSetAsideJournalFile))) << c.label;
    const std::string message = setAsideMessage(report);
    EXPECT_NE(message.find(".lotto49.journal abgelehnt ("), std::string::npos) << message;
    EXPECT_NE(message.find("aufbewahrt als .lotto49.journal.abgelehnt"), std::string::npos) << message;
    // What is set aside is never replayed.
    EXPECT_FALSE(PosixFileSystem(data.string()).recoverInterruptedWrites().setAside()) << c.label;
    EXPECT_EQ(treeOf(outside), outsideBefore) << c.label;
  }
}

// The journal of a data file that is a link names the file the link leads
// to, by its real path: a start completes it there, and says what it did.
TEST_F(PosixFileSystemTest, AJournalThroughALinkCompletesThere) {
  fs::create_directories(dir_ / "data");
  fs::create_directories(dir_ / "shared");
  put("shared/fsa49.dat", "draws old");
  put("data/datum.dat", "date old");
  fs::create_symlink("../shared/fsa49.dat", dir_ / "data" / "fsa49.dat");
  const pid_t ended = ::fork();
  if (ended == 0) _exit(0);
  ::waitpid(ended, nullptr, 0);
  // The temporary directory's path may itself run through a link, so the real path is taken, as
  // the journal uses it for places outside its own directory.
  const std::string shared = fs::canonical(dir_ / "shared").string();
  const std::string temporary = shared + "/" + temporaryFileName("fsa49.dat", ended, 1);
  put("shared/" + temporaryFileName("fsa49.dat", ended, 1), "draws new");
  put("data/" + temporaryFileName("datum.dat", ended, 2), "date new");
  // Both forms of a path appear together: the linked file by its absolute real path, datum.dat
  // relative to the journal's directory. The sizes 9 and 8 are the lengths of the two new
  // contents.
  put("data/" + std::string(kWriteJournalFile),
      encodeJournal({{temporary, shared + "/fsa49.dat", 9, contentHash("draws new")},
                     {temporaryFileName("datum.dat", ended, 2), "datum.dat", 8, contentHash("date new")}}));
  const RecoveryReport report = PosixFileSystem((dir_ / "data").string()).recoverInterruptedWrites();
  EXPECT_FALSE(report.setAside()) << report.setAsideReason;
  // The linked file is reported by its plain name, not by its path in the shared directory.
  EXPECT_EQ(report.completed, (std::vector<std::string>{"fsa49.dat", "datum.dat"}));
  EXPECT_EQ(get("shared/fsa49.dat"), "draws new");
  EXPECT_EQ(get("data/datum.dat"), "date new");
  EXPECT_TRUE(fs::is_symlink(dir_ / "data" / "fsa49.dat"));
  EXPECT_FALSE(fs::exists(dir_ / "data" / kWriteJournalFile));
}

// The lock, with two real processes: the second is refused and told who
// holds it; the lock goes with its holder, however it ends, and a program
// the holder started does not keep it.
TEST_F(PosixFileSystemTest, OneProcessAtATimeHoldsTheDirectory) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    PosixFileSystem files(dir_.string());
    const bool taken = files.lockDirectory("lotto49-import").taken;
    // A child of the holder (as a print command is) that outlives it; the
    // holder goes on once the child runs the new program.
    int started[2];
    // The pipe closes itself on exec, so its end tells the holder that the child now runs the new
    // program, without the child having to write anything.
    if (::pipe2(started, O_CLOEXEC) != 0) _exit(1);
    if (::fork() == 0) {
      ::execlp("sleep", "sleep", "3", static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(started[1]);
    // The holder closed its own write end first; otherwise this read would never see the end of
    // the pipe. Nothing is ever written, so the loop ends at the first return of 0.
    char none = 0;
    while (::read(started[0], &none, 1) > 0) {
    }
    const char answer = taken ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    // The holder keeps the lock until it is killed, so its destructor never runs and the release
    // has to come from the process ending.
    for (;;) ::pause();
  }
  char answer = 0;
  // Blocks until the holder has tried for the lock and started its child, so the attempt below
  // cannot come too early.
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');

  PosixFileSystem second(dir_.string());
  const DirectoryLock refused = second.lockDirectory("lotto49");
  EXPECT_FALSE(refused.taken);
  EXPECT_EQ(refused.holder.pid, holder);
  EXPECT_EQ(refused.holder.program, "lotto49-import");
  EXPECT_EQ(refused.directory, fs::canonical(dir_).string());
  const std::string message = directoryBusyMessage("lotto49", refused);
  EXPECT_NE(message.find(fs::canonical(dir_).string()), std::string::npos) << message;
  EXPECT_NE(message.find("lotto49-import, Prozess " + std::to_string(holder)), std::string::npos) << message;

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // The holder's child still sleeps at this point. If it had inherited the lock's descriptor, the
  // lock would still be held and this would be refused.
  EXPECT_TRUE(second.lockDirectory("lotto49").taken);
  // The new text is shorter than the former holder's, so the lock file has to be emptied before it
  // is written, or the old tail would remain.
  EXPECT_EQ(get(kLockFile), std::to_string(::getpid()) + " lotto49\n");
  ::close(ready[0]);
  ::close(ready[1]);
}

// Two directories whose data files are links to one history: a process in
// each, and the second is refused by the lock where the data live, naming
// that directory; a directory linked elsewhere is not held by it.
TEST_F(PosixFileSystemTest, TwoDirectoriesLinkedToOneHistory) {
  for (const char* d : {"first", "second", "shared", "other"}) fs::create_directory(dir_ / d);
  put("shared/fsa49.dat", "draws");
  put("other/datum.dat", "date");
  fs::create_symlink("../shared/fsa49.dat", dir_ / "first" / "fsa49.dat");
  // "first" uses a relative link and "second" an absolute one; both must come down to the same
  // real directory for the lock to exclude them.
  fs::create_symlink(dir_ / "shared" / "fsa49.dat", dir_ / "second" / "fsa49.dat");
  fs::create_symlink("../other/datum.dat", dir_ / "second" / "datum.dat");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    PosixFileSystem files((dir_ / "first").string());
    const char answer = files.lockDirectory("lotto49").taken ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    for (;;) ::pause();
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');

  PosixFileSystem second((dir_ / "second").string());
  const DirectoryLock refused = second.lockDirectory("lotto49");
  EXPECT_FALSE(refused.taken);
  EXPECT_EQ(refused.holder.pid, holder);
  EXPECT_EQ(refused.directory, fs::canonical(dir_ / "shared").string());
  // Refused, it holds nothing: a third process may take "other".
  fs::create_directory(dir_ / "third");
  fs::create_symlink("../other/datum.dat", dir_ / "third" / "datum.dat");
  // The object lives only for this statement, and its destructor must let "other" go again, since
  // the second directory needs that lock further down.
  EXPECT_TRUE(PosixFileSystem((dir_ / "third").string()).lockDirectory("lotto49").taken);

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // Succeeds only when second, shared and other can all be locked, so the earlier refusal must not
  // have left this object in a half-locked state.
  EXPECT_TRUE(second.lockDirectory("lotto49").taken);
  EXPECT_EQ(get("shared/" + std::string(kLockFile)), std::to_string(::getpid()) + " lotto49\n");
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(PosixFileSystemTest, ADirectoryNobodyMayChangeNeedsNoLock) {
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  PosixFileSystem files(dir_.string());
  // kindInChild turns exit status 255 into -1, so the lock counts as taken although the child
  // cannot create a lock file here. A refusal would come back as 1 and an IoError as its kind.
  EXPECT_EQ(kindInChild([&] { _exit(files.lockDirectory("lotto49").taken ? 255 : 1); }, true), -1);
}

TEST(FailureKindForErrno, MapsErrnoOntoTheHandlersKinds) {
  // EMFILE and ENOTDIR stand for the errors without a kind of their own, which fall through to
  // unrecoverable.
  const std::pair<int, FailureKind> cases[] = {
      {ENOENT, FailureKind::fileNotFound},   {ENOSPC, FailureKind::diskFull},
      {EDQUOT, FailureKind::diskFull},       {EROFS, FailureKind::writeProtected},
      {EACCES, FailureKind::writeProtected}, {EPERM, FailureKind::writeProtected},
      {EIO, FailureKind::driveNotReady},     {ENXIO, FailureKind::driveNotReady},
      {ENODEV, FailureKind::driveNotReady},  {EBUSY, FailureKind::driveNotReady},
      {ENOMEM, FailureKind::outOfMemory},    {EISDIR, FailureKind::notRegularFile},
      {EMFILE, FailureKind::unrecoverable},  {ENOTDIR, FailureKind::unrecoverable},
  };
  for (const auto& [error, kind] : cases) EXPECT_EQ(failureKindForErrno(error), kind) << error;
}

}  // namespace
}  // namespace lotto49
