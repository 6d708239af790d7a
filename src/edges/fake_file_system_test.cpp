/*
 * Checks the in-memory file system in two ways: which operations its faults hit, and what is left
 * in files() once a write has been interrupted. Each case starts from a fresh FakeFileSystem,
 * plants contents directly, runs the operations and compares contents, log or report. Planting is
 * not counted, so it never shifts the position of a fault. Group writes and journal replays are
 * judged by their end state, after recovery or a second write.
 */
#include "edges/fake_file_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "edges/write_journal.h"
#include "formats/file_names.h"

namespace lotto49 {
namespace {

// Runs five operations and returns which of them failed, as "-" or the kind's
// first letter: d(iskFull), w(riteProtected), n(ot found) ...
std::string failures(FakeFileSystem& fs) {
  // The order fixes the columns of the pattern: writes at 1 and 4, reads of a.dat at 2 and 5, and
  // b.dat touched at 3 and 4.
  const std::function<void()> ops[] = {
      [&] { fs.writeFile("a.dat", "1"); }, [&] { fs.readFile("a.dat"); }, [&] { fs.exists("b.dat"); },
      [&] { fs.writeFile("b.dat", "2"); }, [&] { fs.readFile("a.dat"); },
  };
  std::string pattern;
  for (const auto& op : ops) {
    try {
      op();
      pattern += '-';
    } catch (const IoError& e) {
      pattern += e.kind == FailureKind::diskFull ? 'd' : e.kind == FailureKind::writeProtected ? 'w' : '?';
    }
  }
  return pattern;
}

TEST(FakeFileSystem, FaultsHitTheChosenOperations) {
  struct Case {
    const char* name;
    std::function<void(FakeFileSystem&)> arm;
    const char* pattern;
  };
  const Case cases[] = {
      {"none", [](FakeFileSystem&) {}, "-----"},
      {"third operation", [](FakeFileSystem& fs) { fs.failOperation(3, FailureKind::diskFull); }, "--d--"},
      {"every write",
       [](FakeFileSystem& fs) {
         // 99 exceeds the two writes among the five operations, so the fault never runs out.
         fs.addFault({FakeFileSystem::Op::write, std::nullopt, FailureKind::writeProtected, 99});
       },
       "w--w-"},
      {"second read of a.dat",
       [](FakeFileSystem& fs) {
         // The read at position 2 uses up the skip of 1, and the read at 5 fails; operations that
         // do not match use up neither number.
         fs.addFault({FakeFileSystem::Op::read, std::string("a.dat"), FailureKind::diskFull, 1, 1});
       },
       "----d"},
      {"b.dat twice",
       [](FakeFileSystem& fs) {
         // Without an Op the name alone decides, so both the exists at 3 and the write at 4 fail.
         fs.addFault({{}, std::string("b.dat"), FailureKind::diskFull, 2});
       },
       "--dd-"},
  };
  for (const auto& c : cases) {
    FakeFileSystem fs;
    // When every write fails, the reads still need a file to find, or they would add a '?' to the
    // pattern.
    fs.put("a.dat", "0");
    c.arm(fs);
    EXPECT_EQ(failures(fs), c.pattern) << c.name;
    EXPECT_EQ(fs.operationCount(), 5) << c.name;
  }
}

TEST(FakeFileSystem, FailedWriteChangesNothingAndMissingIsNotFound) {
  FakeFileSystem fs;
  fs.put("fsa49.dat", "old");
  // This fault is spent on the write, so the later read fails only because datum.dat is absent.
  fs.failOperation(1, FailureKind::diskFull);
  EXPECT_THROW(fs.writeFile("fsa49.dat", "new"), IoError);
  EXPECT_EQ(fs.get("fsa49.dat"), "old");
  try {
    fs.readFile("datum.dat");
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_EQ(e.kind, FailureKind::fileNotFound);
    EXPECT_EQ(e.fileName, "datum.dat");
  }
  EXPECT_EQ(fs.log(), (std::vector<std::string>{"write:fsa49.dat", "read:datum.dat"}));
}

// A group write fails at each of its steps: up to the journal nothing
// changes; from the first rename on the group counts as written, and the
// next start (or the repeated write) makes every file new.
TEST(FakeFileSystem, AGroupWriteIsWhollyOldOrNewWhereverItFails) {
  const std::vector<FileBytes> group = {{"fsa49.dat", "new draws"}, {"datum.dat", "new date"}};
  const std::map<std::string, std::string> oldFiles = {{"fsa49.dat", "old draws"}, {"datum.dat", "old date"}};
  const std::map<std::string, std::string> newFiles = {{"fsa49.dat", "new draws"}, {"datum.dat", "new date"}};
  struct Case {
    int step;
    const char* operation;
    bool written;
  };
  // Two members make 2 + 1 + 2 = 5 operations. At step 5 fsa49.dat is already new and datum.dat
  // still old, a mixed state that the journal has to resolve.
  const Case cases[] = {{1, "write:fsa49.dat", false},
                        {2, "write:datum.dat", false},
                        {3, "journal:.lotto49.journal", false},
                        {4, "rename:fsa49.dat", true},
                        {5, "rename:datum.dat", true}};
  for (const Case& c : cases) {
    for (const bool repeat : {false, true}) {
      FakeFileSystem fs;
      fs.files() = oldFiles;
      fs.failOperation(c.step, FailureKind::driveNotReady);
      EXPECT_THROW(fs.writeFiles(group), IoError) << c.operation;
      // Checked before the repeat or the recovery can add to the log: nothing counted was tried
      // after the failed step.
      EXPECT_EQ(fs.log().back(), c.operation);
      if (repeat) {
        fs.writeFiles(group);
      } else {
        fs.recoverInterruptedWrites();
      }
      // The whole map is compared, so a leftover temporary or journal fails the test too. A
      // repeated write ends new even after steps 1 to 3, since the single fault is spent.
      EXPECT_EQ(fs.files(), c.written || repeat ? newFiles : oldFiles)
          << c.operation << (repeat ? ", repeated" : "");
    }
  }
}

// The fake replays a journal by the real one's rules: a group is completed
// whole or not at all, and a journal naming anything else is set aside.
TEST(FakeFileSystem, AJournalIsCompletedWholeOrSetAside) {
  const std::string draws = temporaryFileName("fsa49.dat", 7, 1);
  const std::string date = temporaryFileName("datum.dat", 7, 2);
  // Sizes and hashes describe the new contents: 3 bytes for "new", 5 for "newer".
  const std::vector<JournalEntry> pair = {{draws, "fsa49.dat", 3, contentHash("new")},
                                          {date, "datum.dat", 5, contentHash("newer")}};
  struct Case {
    const char* name;
    std::function<void(FakeFileSystem&)> plant;
    std::vector<JournalEntry> entries;
    bool completed;
  };
  const Case cases[] = {
      {"whole",
       [&](FakeFileSystem& fs) {
         fs.put(draws, "new");
         fs.put(date, "newer");
       },
       pair, true},
      {"one renamed already",
       [&](FakeFileSystem& fs) {
         // The state between the two renames: this target is new and its temporary gone, so only
         // datum.dat is pending.
         fs.put("fsa49.dat", "new");
         fs.put(date, "newer");
       },
       pair, true},
      {"second temporary missing", [&](FakeFileSystem& fs) { fs.put(draws, "new"); }, pair, false},
      {"a temporary that is no plain file",
       [&](FakeFileSystem& fs) {
         // This temporary is usable, yet fsa49.dat must stay old because its partner cannot be
         // completed.
         fs.put(draws, "new");
         fs.putSpecial(date, "eine benannte Pipe (FIFO)");
       },
       pair, false},
      {"a file that is not the program's",
       [&](FakeFileSystem& fs) { fs.put(temporaryFileName("notes.txt", 7, 1), "new"); },
       {{temporaryFileName("notes.txt", 7, 1), "notes.txt", 3, contentHash("new")}},
       false},
  };
  for (const Case& c : cases) {
    FakeFileSystem fs;
    fs.put("fsa49.dat", "old");
    fs.put("datum.dat", "old");
    fs.put("notes.txt", "mine");
    // Must follow the old contents, because a case may overwrite one of them.
    c.plant(fs);
    fs.put(kWriteJournalFile, encodeJournal(c.entries));
    const RecoveryReport report = fs.recoverInterruptedWrites();
    EXPECT_EQ(fs.get("fsa49.dat"), c.completed ? "new" : "old") << c.name;
    EXPECT_EQ(fs.get("datum.dat"), c.completed ? "newer" : "old") << c.name;
    EXPECT_EQ(fs.get("notes.txt"), "mine") << c.name;
    EXPECT_EQ(report.setAside(), !c.completed) << c.name;
    EXPECT_EQ(fs.has(kSetAsideJournalFile), !c.completed) << c.name;
    EXPECT_FALSE(fs.has(kWriteJournalFile)) << c.name;
  }
}

}  // namespace
}  // namespace lotto49
