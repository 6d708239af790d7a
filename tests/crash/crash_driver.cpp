// One scripted session of the whole program on the real file system in the
// current directory, for the crash-consistency test: argv[1] names the
// session, the keys are fixed, the clock stands still. It takes the
// directory's lock as the program does. Prints the number of draws the
// program holds at its end; exits with the program's status, 3 when the keys
// ran out before the program ended (a wrong script), 4 when another process
// holds the directory. Two sessions are no program: "recover-only" does what
// a start does first (take the lock, replay a leftover journal) and ends;
// "hold" takes the lock and keeps it until it is killed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/fake_terminal.h"
#include "edges/clock.h"
#include "edges/fake_printer.h"
#include "edges/memory_probe.h"
#include "edges/posix_file_system.h"
#include "frame/app.h"

namespace {

// "N", the seven numbers and the date of a draw, each field ended with Enter.
std::string drawEntry(const std::vector<int>& numbers, int day, int month) {
  std::string keys = "N";
  for (int n : numbers) keys += std::to_string(n) + "\r";
  return keys + std::to_string(day) + "\r" + std::to_string(month) + "\r";
}

struct Session {
  std::string commandTail;
  std::string keys;  // the first key is discarded at start-up
};

const std::map<std::string, Session>& sessions() {
  static const std::map<std::string, Session> all = {
      // Choice 3: a new REDUKTIONSFEHLER and AUSWERTEBEREICH, confirmed.
      {"reduction", {"", "x3N2\r300\rJ\r6"}},
      // Choice 2: five games, tested down to pairs among the newest 20
      // draws, so that exclusion combinations are recorded.
      {"generation", {"", "x2N5\r\r2\r20\r\r\r\r\r\r\rBJ\r6"}},
      // Choice 1: reduction and generation in one run.
      {"combined", {"", "x1N2\r300\r5\r\r2\r20\r\r\r\r\r\r\rBJ\r6"}},
      // Choice 1 with other values, to leave older result files behind.
      {"prepare", {"", "x1N1\r200\r3\r\r\r\r\r\r\rBJ\r6"}},
      // Choice 4: two draws stored (the backup pair first, then two appends).
      {"draws",
       {"", "x4" + drawEntry({40, 3, 17, 22, 8, 31, 12}, 12, 12) + "J\rM" + "4J" +
                drawEntry({1, 9, 14, 27, 33, 45, 2}, 19, 12) + "J\rM6"}},
      // Choice 8: one ticket typed in and stored.
      {"ticket", {"", "x8NA\r\r\r\r\r\r1 2 3 4 5 6\r\rM6"}},
      {"restore-backup", {"R", "x6"}},
      {"restore-initial", {"I", "x6"}},
      // No evaluation file beside its date file: start-up restores it from
      // the backup pair once Enter agrees.
      {"startup-only", {"", "\rx6"}},
      {"recover-only", {"", ""}},
      {"hold", {"", ""}},
  };
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || sessions().count(argv[1]) == 0) {
    std::fprintf(stderr, "usage: crash_driver SESSION\n");
    return 2;
  }
  const Session& session = sessions().at(argv[1]);

  lotto49::PosixFileSystem fs(".");
  lotto49::DirectoryLock lock;
  try {
    lock = fs.lockDirectory("crash_driver");
  } catch (const lotto49::IoError& error) {  // as the program refuses
    std::fputs(("crash_driver: " + lotto49::germanDescription(error) + "\n").c_str(), stderr);
    return 5;
  }
  if (!lock.taken) {
    std::fputs(lotto49::directoryBusyMessage("crash_driver", lock).c_str(), stderr);
    return 4;
  }
  if (std::string(argv[1]) == "recover-only") {
    fs.recoverInterruptedWrites();
    return 0;
  }
  if (std::string(argv[1]) == "hold") {
    for (;;) ::pause();
  }

  lotto49::FakeTerminal terminal;
  lotto49::Console console(terminal);
  lotto49::FixedClock clock({2026, 12, 22, 14, 30, 5});
  lotto49::FakePrinter printer;
  lotto49::FixedMemoryProbe memory(1LL << 30);
  lotto49::App app{console, fs, clock, printer, memory, session.commandTail, {}};
  terminal.type(session.keys);

  int status = 3;
  std::string report;
  try {
    status = lotto49::runProgram(app, &report);
  } catch (const lotto49::SessionEnd&) {
    std::fprintf(stderr, "crash_driver: the keys ran out\n");
  }
  if (std::getenv("LOTTO49_CRASH_SCREEN") != nullptr)
    for (int r = 1; r <= 25; ++r) std::fprintf(stderr, "%2d|%s|\n", r, console.screen().rowUtf8(r).c_str());
  if (!report.empty()) std::fputs(report.c_str(), stderr);
  std::printf("draws %d\n", app.state.drawCount());
  return status;
}
