// How many flushes each menu job asks of the disk, on the fake file system
// (which counts them as the real one makes them). On a busy disk every flush
// waits for the drive, so each job stays within its budget of them.
#include <gtest/gtest.h>

#include <string>

#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// A short history with its backups, and one of each result file.
void seed(TestApp& t) {
  std::string history;
  for (int i = 0; i < 12; ++i) {
    for (int k = 0; k < 7; ++k) {
      const int number = (i * 5 + k * 7) % 49 + 1;
      history += (number < 10 ? " " : "") + std::to_string(number) + " ";
    }
    history += "\r\n";
  }
  testing::putHistoryWithBackups(t.fs, history);
  t.fs.put("resu.dat", "  3  8 12 17 22 31 \r\n  0  0  0  0  0  0 \r\n");
  t.fs.put("comb.dat", "  3  8 17 22 31  0 \r\n  0  0  0  0  0  0 \r\n");
}

struct Counted {
  int flushes = 0;
  std::vector<std::string> log;
};

Counted run(const std::string& keys) {
  TestApp t;
  seed(t);
  t.terminal.type("x" + keys);
  testing::runSession(t.app);
  return {t.fs.flushCount(), t.fs.log()};
}

struct Job {
  const char* name;
  std::string keys;
  int budget;
  const char* written;  // a file the job must have written, so it surely ran
};

TEST(FlushBudget, EveryJobStaysWithinItsFlushes) {
  // Choice 4: "N", the seven numbers and 7 March, stored with J and Enter
  // (the first store of a session makes the backup pair first).
  const std::string store = "4N40\r3\r17\r22\r8\r31\r12\r7\r3\rJ\r";
  const Job jobs[] = {
      {"choice 1", "1J", 6, "write:redu.dat"},
      {"choice 2", "2J", 5, "write:resu.dat"},
      {"choice 3", "3J", 5, "write:redu.dat"},
      {"stored draw", store, 6, "write:fsa49.dat"},
  };
  const Counted start = run("");
  for (const Job& job : jobs) {
    const Counted counted = run(job.keys);
    EXPECT_NE(std::find(counted.log.begin(), counted.log.end(), job.written), counted.log.end()) << job.name;
    const int flushes = counted.flushes - start.flushes;
    EXPECT_LE(flushes, job.budget) << job.name;
    std::cout << job.name << ": " << flushes << " flushes\n";
  }
}

}  // namespace
}  // namespace lotto49
