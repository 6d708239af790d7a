#pragma once
// How many processors the process may keep busy: the CPUs of its affinity
// mask (taskset, a container's cpuset), lowered to the CPU time its control
// group grants (cgroup v2 "cpu.max", v1 "cpu.cfs_quota_us" over
// "cpu.cfs_period_us"), rounded up. std::thread::hardware_concurrency sees
// neither.
#include <optional>
#include <string_view>

namespace lotto49 {

// The processors a cgroup v2 "cpu.max" text grants ("150000 100000": 1.5),
// or none for "max ..." (no limit) and for text that is no limit.
std::optional<double> cpuMaxLimit(std::string_view cpuMax);

// The processors a cgroup v1 quota and period grant, or none for a quota of
// -1 (no limit) and for text that is no limit.
std::optional<double> cfsQuotaLimit(std::string_view quota, std::string_view period);

// The worker count for `affinityCpus` CPUs under `limit` processors: at
// least 1, at most the affinity, the limit rounded up.
int workerCount(int affinityCpus, std::optional<double> limit);

// The worker count of this process, read once and kept (the affinity and
// the limits of its control group and of the groups above it).
int allowedCpuCount();

}  // namespace lotto49
