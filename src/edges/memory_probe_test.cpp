/*
 * Checks that the system probe reports free memory and respects an address-space limit, which is
 * set in a forked child that answers through its exit code.
 */
#include "edges/memory_probe.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace lotto49 {
namespace {

long long vmSizeBytes() {
  std::ifstream in("/proc/self/status");
  std::string key;
  long long kb = 0;
  std::string rest;
  // Reads the first word of a line and discards the rest until VmSize turns up.
  while (in >> key) {
    if (key == "VmSize:" && in >> kb) return kb * 1024;
    std::getline(in, rest);
  }
  return -1;
}

TEST(SystemMemoryProbe, ReportsFreeMemory) { EXPECT_GT(SystemMemoryProbe().freeBytes(), 0); }

TEST(SystemMemoryProbe, AnAddressSpaceLimitCapsWhatIsFree) {
  const long long size = vmSizeBytes();
  if (size < 0) GTEST_SKIP() << "no /proc/self/status";
  // In a child, so the limit does not reach the other tests.
  const pid_t pid = ::fork();
  if (pid == 0) {
    constexpr long long kHeadroom = 100LL << 20;
    rlimit limit{};
    // The limit lies 100 MiB above the child's current size, so the probe may report at most that
    // much.
    limit.rlim_cur = static_cast<rlim_t>(vmSizeBytes() + kHeadroom);
    limit.rlim_max = RLIM_INFINITY;
    if (::setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    const long long free = SystemMemoryProbe().freeBytes();
    // Exit code 1 means a value out of range, 2 that the limit could not be set. _exit ends the
    // child without running the parent's exit handlers a second time.
    _exit(free >= 0 && free <= kHeadroom ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace lotto49
