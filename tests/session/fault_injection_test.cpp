// Every file and printer operation of every menu job is made to fail once with
// each failure kind its edge can raise. A fault-free run of the same key script
// on the same directory is the reference: a failure the user clears with Enter
// must end in exactly the reference's files; Esc and the failures that end the
// program must leave every file as it was when the failing operation started,
// and once the next start has replayed an interrupted group write, the files
// must be a state the reference passed through (no group half written). The
// steps of a group write (temporaries, journal, renames) are operations of
// their own here.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/keys.h"
#include "formats/io_error.h"
#include "session/fault_harness.h"
#include "session/session_runner.h"
#include "support/test_app.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

using faults::FaultApp;
using faults::Files;

// ---------------------------------------------------------------------------
// The fixture directory: a short history with its backups, and one of each
// result file so that choices 4 and 5 have something to read.

std::string historyOf(int draws) {
  std::string bytes;
  for (int i = 0; i < draws; ++i) {
    // Seven distinct numbers per draw, in the file's fixed-width columns.
    for (int k = 0; k < 7; ++k) {
      const int number = (i * 5 + k * 7) % 49 + 1;
      bytes += (number < 10 ? " " : "") + std::to_string(number) + " ";
    }
    bytes += "\r\n";
  }
  return bytes;
}

void seedDirectory(FaultApp& t) {
  testing::putHistoryWithBackups(t.fs, historyOf(12));
  t.fs.put("resu.dat", "  3  8 12 17 22 31 \r\n  4  9 17 22 31 40 \r\n  0  0  0  0  0  0 \r\n");
  t.fs.put("comb.dat", "  3  8 17 22 31  0 \r\n  9 10  0  0  0  0 \r\n  0  0  0  0  0  0 \r\n");
  t.fs.put("redu.dat", " 7 36 37 99  0 \r\n");
  t.fs.put("refe.dat", " AUSWERTE-ZEITRAUM \r\n \r\n" + std::string(80, ' ') + "\r\n");
}

// ---------------------------------------------------------------------------
// One session of the program.

enum class Device { file, printer };

struct Fault {
  Device device;
  int operation;  // 1-based index among that device's operations
  FailureKind kind;
  std::optional<Key> answer;
};

struct Run {
  bool ended = false;
  bool strayException = false;
  int exitCode = -1;
  Files files;
  std::string printed;
  bool printerOpen = false;
  // Captured when the failing operation started.
  bool faulted = false;
  Files filesAtFault;
  bool handlerOn = true;
  std::optional<Screen> firstWait;   // the screen at the first key wait after the fault
  std::optional<Screen> secondWait;  // ... and at the one after it
  std::vector<Screen> presented;     // every screen shown after the fault
};

Run runSession(const std::string& keys, const std::optional<Fault>& fault) {
  FaultApp t;
  seedDirectory(t);
  t.terminal.step(keys);
  Run run;
  if (fault) {
    auto onFault = [&] {
      run.faulted = true;
      run.filesAtFault = t.fs.files();
      run.handlerOn = t.app.state.errorHandlerEnabled;
      t.watch.watchFromHere(fault->answer);
    };
    if (fault->device == Device::file) {
      t.fs.failAt(fault->operation, fault->kind, onFault);
    } else {
      t.printer.failAt(fault->operation, fault->kind, onFault);
    }
  }
  try {
    const testing::SessionOutcome o = testing::runSession(t.app);
    run.ended = o.ended;
    run.exitCode = o.exitCode;
  } catch (...) {
    run.strayException = true;
  }
  run.files = t.fs.files();
  run.printed = t.printer.bytes();
  run.printerOpen = t.printer.isOpen();
  run.firstWait = t.watch.promptScreen();
  run.secondWait = t.watch.afterPromptScreen();
  run.presented = t.watch.presentedSinceWatch();
  return run;
}

struct Reference {
  Run run;
  std::vector<std::string> fileLog;
  int printerOperations = 0;
  // The files before the first write and after each whole write.
  std::vector<Files> states;
};

Reference referenceRun(const std::string& keys) {
  FaultApp t;
  seedDirectory(t);
  t.fs.seeded();
  t.terminal.step(keys);
  Reference ref;
  const testing::SessionOutcome o = testing::runSession(t.app);
  ref.run.ended = o.ended;
  ref.run.exitCode = o.exitCode;
  ref.run.files = t.fs.files();
  ref.run.printed = t.printer.bytes();
  ref.fileLog = t.fs.log();
  ref.printerOperations = t.printer.operationCount();
  ref.states = t.fs.states();
  return ref;
}

// How many file operations the start-up makes before the first main menu.
int startUpOperations() {
  FaultApp t;
  seedDirectory(t);
  testing::runSession(t.app);
  return t.fs.operationCount();
}

// ---------------------------------------------------------------------------
// What the screen must show.

// A UTF-8 text padded with blanks to 80 characters, as a status row reads.
std::string statusRow(const std::string& text) {
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return text + std::string(characters < 80 ? 80 - characters : 0, ' ');
}

const std::string kContinueKeys = statusRow(" <ESC> = Abbruch / <RETURN> = Weiter, wenn Fehler behoben  !");
const std::string kCompletedLaterKeys =
    statusRow(" Wird beim nächsten Start abgeschlossen: <ESC> = Ende / <RETURN> = Wiederholen");

// The row-24 message of a kind that asks Enter or Esc, for a failure of `name`.
std::optional<std::string> promptMessage(FailureKind kind, const std::string& name) {
  switch (kind) {
    case FailureKind::notRegularFile:
      return statusRow(" Datei " + name + " ist keine normale Datei !");
    case FailureKind::driveNotReady:
      return statusRow(" Angefordertes Laufwerk (Diskette/Festplatte) nicht bereit ! ");
    case FailureKind::writeProtected:
      return statusRow(" Angeforderter Datenträger ist schreibgeschützt ! ");
    case FailureKind::diskFull:
      return statusRow(" Angeforderter Datenträger ist voll ! ");
    case FailureKind::deviceUnavailable:
      return statusRow(" Angefordertes Gerät nicht verfügbar ! ");
    case FailureKind::printerOutOfPaper:
    case FailureKind::deviceFault:
      return statusRow(" Drucker nicht betriebsbereit ! ");
    case FailureKind::deviceTimeout:
      return statusRow(" Angefordertes Gerät nicht angeschlossen ! ");
    default:
      return std::nullopt;
  }
}

// `length` characters of row r from column c, as UTF-8.
std::string textAt(const Screen& screen, int r, int c, int length) {
  return toUtf8(screen.rowText(r).substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(length)));
}

bool shownAnywhere(const std::vector<Screen>& screens, const std::string& text) {
  for (const Screen& screen : screens)
    for (int r = 1; r <= 25; ++r)
      if (screen.rowUtf8(r).find(text) != std::string::npos) return true;
  return false;
}

bool showsSettingsForm(const Screen& screen) {
  return screen.rowUtf8(4).rfind("   BILDSCHIRM      --->", 0) == 0 &&
         screen.rowUtf8(23).rfind("   PARAMETER OK? --->", 0) == 0;
}

const std::string kClosingNotice = " P r o g r a m m  wird beendet..!!! ";

// Files that differ, by name, for a readable failure message.
std::string fileDifferences(const Files& actual, const Files& expected) {
  std::string out;
  for (const auto& [name, bytes] : expected) {
    auto it = actual.find(name);
    if (it == actual.end()) {
      out += " missing:" + name;
    } else if (it->second != bytes) {
      out += " changed:" + name;
    }
  }
  for (const auto& [name, bytes] : actual)
    if (!expected.count(name)) out += " extra:" + name;
  return out;
}

// What the next start makes of the files a run left: the journal replayed,
// the temporaries gone.
Files afterNextStart(const Files& files) {
  FakeFileSystem next;
  next.files() = files;
  next.recoverInterruptedWrites();
  return next.files();
}

Files withoutEndTags(Files files) {
  files.erase("refa.dat");  // written by choice 6 at the end of every script
  return files;
}

bool isParameterFile(const std::string& name) {
  return name == "parma.dat" || name == "parmab.dat" || name == "parmb.dat" || name == "refa.dat";
}
bool isResultFile(const std::string& name) {
  return name == "resu.dat" || name == "comb.dat" || name == "refe.dat" || name == "redu.dat";
}

// The player's tickets and what they are checked with.
bool isTicketFile(const std::string& name) {
  return name == "scheine.dat" || name == "quoten.dat" || name == "fsa49.zd";
}

// ---------------------------------------------------------------------------
// The checks of one faulted operation.

struct Operation {
  Device device;
  int index;
  std::string what;  // "read:parma.dat", "printer:7"
  std::string name() const { return what.substr(what.find(':') + 1); }
  bool isRead() const { return what.rfind("read:", 0) == 0; }
};

// The kinds each edge raises: the file system maps errno onto these, the
// printer only the four device kinds. A damaged file is reported by the
// readers, so it is injected at reads.
std::vector<FailureKind> kindsFor(const Operation& op) {
  if (op.device == Device::printer)
    return {FailureKind::deviceUnavailable, FailureKind::printerOutOfPaper, FailureKind::deviceFault,
            FailureKind::deviceTimeout};
  std::vector<FailureKind> kinds{FailureKind::driveNotReady,  FailureKind::diskFull,
                                 FailureKind::writeProtected, FailureKind::notRegularFile,
                                 FailureKind::outOfMemory,    FailureKind::outOfTextMemory,
                                 FailureKind::unrecoverable};
  if (op.isRead()) {
    kinds.push_back(FailureKind::fileNotFound);
    kinds.push_back(FailureKind::malformed);
  }
  return kinds;
}

class FaultCheck {
 public:
  FaultCheck(const Reference& ref, const std::string& keys) : ref_(ref), keys_(keys) {}

  int pairsTried() const { return pairs_; }

  void tryAll(const Operation& op) {
    for (FailureKind kind : kindsFor(op)) {
      ++pairs_;
      context_ = op.what + " (#" + std::to_string(op.index) + ") failing with " + failureKindName(kind);
      tryOne(op, kind);
    }
  }

 private:
  Run faulted(const Operation& op, FailureKind kind, std::optional<Key> answer) {
    Run run = runSession(keys_, Fault{op.device, op.index, kind, std::move(answer)});
    EXPECT_TRUE(run.faulted) << context_ << ": the operation was not reached";
    EXPECT_FALSE(run.strayException) << context_ << ": an exception left the program";
    return run;
  }

  // The program ended at once and changed nothing after the failure began;
  // once the next start has replayed what it left, the files are as the
  // fault-free run had them at some point: no group is half written.
  void expectEndedUntouched(const Run& run, const std::string& how) {
    EXPECT_TRUE(run.ended) << context_ << how;
    EXPECT_NE(run.exitCode, 0) << context_ << how;
    const Files next = afterNextStart(run.files);
    EXPECT_EQ(next, afterNextStart(run.filesAtFault))
        << context_ << how << ":" << fileDifferences(next, afterNextStart(run.filesAtFault));
    EXPECT_NE(std::find(ref_.states.begin(), ref_.states.end(), next), ref_.states.end())
        << context_ << how << ": the files are in no state of the fault-free run";
    EXPECT_FALSE(run.printerOpen) << context_ << how;
  }

  // The job completed as in the fault-free run.
  void expectCompleted(const Run& run, const std::string& how) {
    EXPECT_TRUE(run.ended) << context_ << how;
    EXPECT_EQ(run.exitCode, 0) << context_ << how;
    EXPECT_EQ(run.files, ref_.run.files)
        << context_ << how << ":" << fileDifferences(run.files, ref_.run.files);
  }

  void expectPrompt(const Run& run, const std::string& message, const std::string& keyLine) {
    ASSERT_TRUE(run.firstWait) << context_;
    EXPECT_EQ(run.firstWait->rowUtf8(24), message) << context_;
    EXPECT_EQ(run.firstWait->rowUtf8(25), keyLine) << context_;
  }

  void tryOne(const Operation& op, FailureKind kind) {
    const std::string name = op.name();
    const std::optional<std::string> message = promptMessage(kind, name);

    // The computations run with the handler switched off: any failure ends
    // the program with a short report and no prompt.
    {
      const Run probe = faulted(op, kind, std::nullopt);
      if (!probe.handlerOn) {
        expectEndedUntouched(probe, " (handler off)");
        EXPECT_TRUE(shownAnywhere(probe.presented, " Programm wird beendet !")) << context_;
        return;
      }
    }

    if (message) {
      const Run enter = faulted(op, kind, keys::kEnter);
      if (op.what.rfind("rename:", 0) == 0) {
        // After the journal: the store will happen, and the prompt says so.
        expectPrompt(enter, statusRow(" " + name + ": " + failureKindText(kind) + " !"), kCompletedLaterKeys);
      } else {
        expectPrompt(enter, *message, kContinueKeys);
      }
      expectCompleted(enter, " then Enter");
      EXPECT_EQ(enter.printed, ref_.run.printed) << context_ << " then Enter: printout differs";

      const Run esc = faulted(op, kind, keys::kEscape);
      if (op.device == Device::printer) {
        // The output is given up; its settings form is shown again and the
        // rest of the script runs on from there.
        ASSERT_TRUE(esc.secondWait) << context_;
        EXPECT_TRUE(showsSettingsForm(*esc.secondWait)) << context_ << " then Esc";
        EXPECT_EQ(esc.secondWait->rowUtf8(24), std::string(80, ' ')) << context_;
        expectCompleted(esc, " then Esc");
      } else {
        expectEndedUntouched(esc, " then Esc");
        EXPECT_TRUE(shownAnywhere(esc.presented, kClosingNotice)) << context_;
      }
      return;
    }

    switch (kind) {
      case FailureKind::outOfMemory:
      case FailureKind::outOfTextMemory:
      case FailureKind::unrecoverable: {
        const Run run = faulted(op, kind, std::nullopt);
        expectEndedUntouched(run, "");
        const char* notice = kind == FailureKind::unrecoverable ? "...nicht behebbarer Programmfehler! "
                                                                : "...Speicherplatz reicht nicht aus ! ";
        EXPECT_TRUE(shownAnywhere(run.presented, notice)) << context_;
        EXPECT_TRUE(shownAnywhere(run.presented, kClosingNotice)) << context_;
        return;
      }
      case FailureKind::fileNotFound:
        checkMissing(op, name);
        return;
      case FailureKind::malformed:
        checkDamaged(op, name);
        return;
      default:
        ADD_FAILURE() << context_ << ": no expectation for this kind";
    }
  }

  // A file missing at a read: history and parameter files are put back from
  // memory or the backups and the read is repeated, so the job completes as
  // in the fault-free run; a missing result file is reported in the corner
  // and the user chooses again.
  void checkMissing(const Operation& op, const std::string& name) {
    const Run run = faulted(op, FailureKind::fileNotFound, std::nullopt);
    if (run.firstWait && run.firstWait->rowUtf8(24).find(
                             "Auswertedatei aus der Sicherungskopie wiederherstellen") != std::string::npos) {
      // The evaluation file missing at start-up beside its date file: the
      // backup takes its place only when the user agrees.
      EXPECT_EQ(name, "fsa49.dat") << context_;
      expectCompleted(faulted(op, FailureKind::fileNotFound, keys::kEnter), " (asked, then Enter)");
      return;
    }
    if (isResultFile(name)) {
      ASSERT_TRUE(run.firstWait) << context_;
      EXPECT_EQ(textAt(*run.firstWait, 1, 62, 16), "Datei:  " + name) << context_;
      EXPECT_EQ(textAt(*run.firstWait, 2, 62, 16), "nicht vorhanden!") << context_;
      // Nothing is written on the way back; the rest of the script ends the program.
      EXPECT_TRUE(run.ended) << context_;
      EXPECT_EQ(run.exitCode, 0) << context_;
      EXPECT_EQ(withoutEndTags(run.files), withoutEndTags(ref_.run.files))
          << context_ << ":" << fileDifferences(run.files, ref_.run.files);
      return;
    }
    expectCompleted(run, " (put back)");
  }

  void checkDamaged(const Operation& op, const std::string& name) {
    if (isParameterFile(name)) {
      const std::string message = statusRow(" Datei " + name + " ist fehlerhaft !");
      const std::string keyLine =
          statusRow(" <ESC> = Abbruch / <RETURN> = Datei mit aktuellen Werten neu anlegen");
      // Enter writes the file anew from the values in memory and reads again.
      const Run enter = faulted(op, FailureKind::malformed, keys::kEnter);
      expectPrompt(enter, message, keyLine);
      expectCompleted(enter, " then Enter");
      // Esc goes back to the main menu with nothing written.
      const Run esc = faulted(op, FailureKind::malformed, keys::kEscape);
      expectPrompt(esc, message, keyLine);
      ASSERT_TRUE(esc.secondWait) << context_;
      EXPECT_EQ(textAt(*esc.secondWait, 23, 11, 9), "AUSWAHL >") << context_;
      EXPECT_EQ(withoutEndTags(esc.files), withoutEndTags(esc.filesAtFault))
          << context_ << " then Esc:" << fileDifferences(esc.files, esc.filesAtFault);
      return;
    }
    const Run run = faulted(op, FailureKind::malformed, std::nullopt);
    if (isResultFile(name)) {
      ASSERT_TRUE(run.firstWait) << context_;
      EXPECT_EQ(textAt(*run.firstWait, 2, 62, 11), "beschädigt!") << context_;
      EXPECT_EQ(run.firstWait->rowUtf8(24),
                statusRow(" Datei " + name + " ist beschädigt und wird nicht gelesen !"))
          << context_;
      EXPECT_TRUE(run.ended) << context_;
      EXPECT_EQ(withoutEndTags(run.files), withoutEndTags(ref_.run.files))
          << context_ << ":" << fileDifferences(run.files, ref_.run.files);
      return;
    }
    if (isTicketFile(name)) {
      // The job is given up at once, says why, and nothing is written after it.
      EXPECT_TRUE(shownAnywhere(run.presented,
                                statusRow(" Datei " + name + " ist beschädigt und wird nicht gelesen !")))
          << context_;
      EXPECT_TRUE(run.ended) << context_;
      EXPECT_EQ(withoutEndTags(run.files), withoutEndTags(run.filesAtFault))
          << context_ << ":" << fileDifferences(run.files, run.filesAtFault);
      return;
    }
    // A damaged history ends the program before anything is changed.
    expectEndedUntouched(run, "");
    EXPECT_TRUE(shownAnywhere(run.presented, " ...Fehler in Auswertedatei !   ")) << context_;
    EXPECT_TRUE(shownAnywhere(run.presented,
                              statusRow(" Datei " + name + " ist fehlerhaft; es wurde nichts geändert.")))
        << context_;
  }

  const Reference& ref_;
  std::string keys_;
  std::string context_;
  int pairs_ = 0;
};

// ---------------------------------------------------------------------------
// The jobs.

// A drawn set entered in choice 4: "N", seven numbers, day and month.
const std::string kDrawEntry = "N40\r3\r17\r22\r8\r31\r12\r7\r3\r";
// Choice 5 for one output: screen N, printer J, the rest as it is; J prints;
// M at the form goes back to the output menu.
std::string printOutput(char choice) { return std::string(1, choice) + "NNJ\r\r\rJM"; }

struct Job {
  const char* name;
  std::string keys;  // every script ends with choice 6
  bool includesStartUp;
};

std::vector<Job> jobs() {
  return {
      {"StartUpAndChoice6", "6", true},
      {"Choice1", "1J6", false},
      {"Choice2", "2J6", false},
      {"Choice3", "3J6", false},
      {"Choice4", "4" + kDrawEntry + "J\rM6", false},
      {"Choice5",
       "5" + printOutput('S') + printOutput('R') + printOutput('P') + printOutput('A') + printOutput('K') +
           "M6",
       false},
      // Choice 8: one ticket typed in and stored, the book shown once more.
      {"Choice8", "8NA\r\r\r\r\r\r1 2 3 4 5 6\r\rM6", false},
  };
}

void PrintTo(const Job& job, std::ostream* out) { *out << job.name; }

class EveryOperation : public ::testing::TestWithParam<Job> {
 public:
  static void TearDownTestSuite() { std::cout << "(operation, kind) pairs tried: " << totalPairs_ << "\n"; }

 protected:
  static inline int totalPairs_ = 0;
};

TEST_P(EveryOperation, FailsOnceWithEachKind) {
  const Job& job = GetParam();
  const Reference ref = referenceRun(job.keys);
  ASSERT_TRUE(ref.run.ended) << "the fault-free run did not reach the end";
  ASSERT_EQ(ref.run.exitCode, 0);

  // The start-up's operations are tried once, in its own job; the other jobs
  // begin at their menu choice and stop before the tags written at the end.
  const int startUp = startUpOperations();
  const int endOperations = 1;
  const int first = job.includesStartUp ? 1 : startUp + 1;
  const int last = static_cast<int>(ref.fileLog.size()) - (job.includesStartUp ? 0 : endOperations);
  ASSERT_LT(first, last) << "the job made no file operation";
  ASSERT_EQ(ref.fileLog.back(), "write:refa.dat");

  FaultCheck check(ref, job.keys);
  for (int i = first; i <= last; ++i)
    check.tryAll(Operation{Device::file, i, ref.fileLog[static_cast<std::size_t>(i - 1)]});
  for (int i = 1; i <= ref.printerOperations; ++i)
    check.tryAll(Operation{Device::printer, i, "printer:" + std::to_string(i)});

  std::cout << job.name << ": " << (last - first + 1) << " file and " << ref.printerOperations
            << " printer operations, " << check.pairsTried() << " (operation, kind) pairs\n";
  totalPairs_ += check.pairsTried();
}

INSTANTIATE_TEST_SUITE_P(Jobs, EveryOperation, ::testing::ValuesIn(jobs()),
                         [](const ::testing::TestParamInfo<Job>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lotto49
