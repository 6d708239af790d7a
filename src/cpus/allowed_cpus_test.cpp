// The worker count from the affinity and the control group's CPU limit, and
// the limit texts of cgroup v2 and v1 as the kernel writes them.
#include "cpus/allowed_cpus.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace lotto49 {
namespace {

TEST(AllowedCpus, ReadsTheCpuMaxTextOfCgroupV2) {
  struct Case {
    const char* text;
    std::optional<double> limit;
  };
  const Case cases[] = {
      {"max 100000\n", std::nullopt},  // no limit
      {"100000 100000\n", 1.0},       {"150000 100000\n", 1.5},
      {"50000 100000", 0.5},          {"  200000 50000  \n", 4.0},
      {"max", std::nullopt},          {"", std::nullopt},
      {"abc 100000\n", std::nullopt},  // no number: no limit, never a crash
      {"100000 0\n", std::nullopt},   {"-5 100000\n", std::nullopt},
      {"100000\n", std::nullopt},  // the period is missing
  };
  for (const Case& c : cases) EXPECT_EQ(cpuMaxLimit(c.text), c.limit) << '"' << c.text << '"';
}

TEST(AllowedCpus, ReadsTheQuotaAndPeriodOfCgroupV1) {
  EXPECT_EQ(cfsQuotaLimit("-1\n", "100000\n"), std::nullopt);
  EXPECT_EQ(cfsQuotaLimit("300000\n", "100000\n"), 3.0);
  EXPECT_EQ(cfsQuotaLimit("25000\n", "100000\n"), 0.25);
  EXPECT_EQ(cfsQuotaLimit("", "100000"), std::nullopt);
}

TEST(AllowedCpus, WorkersAreTheAffinityLoweredToTheLimit) {
  struct Case {
    int affinity;
    std::optional<double> limit;
    int workers;
  };
  const Case cases[] = {{15, std::nullopt, 15}, {15, 1.0, 1}, {15, 1.5, 2},
                        {15, 0.25, 1},          {4, 8.0, 4},  {1, 1.5, 1},
                        {0, std::nullopt, 1}};
  for (const Case& c : cases) EXPECT_EQ(workerCount(c.affinity, c.limit), c.workers) << c.affinity;
}

TEST(AllowedCpus, TheProcessGetsNoMoreWorkersThanItsAffinityHolds) {
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  EXPECT_GE(allowedCpuCount(), 1);
  EXPECT_LE(allowedCpuCount(), CPU_COUNT(&set));
}

}  // namespace
}  // namespace lotto49
