/*
 * Derives a worker count from the scheduler's affinity mask and the CPU quotas of the control
 * groups. controlGroupLimit takes the group paths from /proc/self/cgroup, limitOnPath reads the
 * limits along each path, and workerCount combines the lowest one with the mask. An empty optional
 * means "no limit" throughout, so a file that is absent or does not parse lowers nothing.
 */
#include "cpus/allowed_cpus.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace lotto49 {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<long long> wholeNumber(std::string_view text) {
  text = trimmed(text);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "max" fails at once, "100 x" stops early, and a value
  // too large for long long reports an error. All of them give none.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ratio(std::optional<long long> quota, std::optional<long long> period) {
  // A v1 quota of -1 stands for no limit and ends here. The test of the period also rules out a
  // division by zero.
  if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;
  return static_cast<double>(*quota) / static_cast<double>(*period);
}

std::optional<std::string> fileText(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<double> lower(std::optional<double> a, std::optional<double> b) {
  // Plain std::min on the optionals would be wrong: an empty one compares less than any value, so
  // "no limit" would win.
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// The limits of the group at `path` (below the mount point `root`) and of
// every group above it; `limitAt` reads one group's directory.
template <class LimitAt>
std::optional<double> limitOnPath(const std::string& root, std::string path, LimitAt limitAt) {
  std::optional<double> limit = limitAt(root);  // the mount point: a container's own group
  // For "/a/b" this reads root/a/b, then root/a, and ends on the empty path, as the root was read
  // above. The groups above count because a parent's quota also binds its children.
  while (!path.empty() && path != "/") {
    limit = lower(limit, limitAt(root + path));
    const auto slash = path.rfind('/');
    path = slash == std::string::npos ? std::string() : path.substr(0, slash);
  }
  return limit;
}

// The CPU limit of the process's control groups, v2 and v1.
std::optional<double> controlGroupLimit() {
  const std::optional<std::string> groups = fileText("/proc/self/cgroup");
  if (!groups) return std::nullopt;
  std::optional<double> limit;
  std::istringstream lines(*groups);
  for (std::string line; std::getline(lines, line);) {
    // "hierarchy:controllers:path"; v2 has hierarchy 0 and no controllers.
    const auto first = line.find(':');
    // If there is no first colon, first + 1 wraps to 0; the result does not matter, as the next
    // line skips such a line.
    const auto second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    // Takes everything after the second colon, so a path may itself contain colons.
    const std::string path = line.substr(second + 1);
    if (controllers.empty()) {
      limit = lower(limit, limitOnPath("/sys/fs/cgroup", path, [](const std::string& dir) {
                      // The top group of a v2 hierarchy has no cpu.max; that reads as no limit.
                      const auto text = fileText(dir + "/cpu.max");
                      return text ? cpuMaxLimit(*text) : std::nullopt;
                    }));
      continue;
    }
    std::istringstream names(controllers);
    for (std::string name; std::getline(names, name, ',');) {
      // Compares whole names, so "cpuset" and "cpuacct" do not match. The directory below is named
      // after the complete list, such as "cpu,cpuacct".
      if (name != "cpu") continue;
      limit = lower(limit, limitOnPath("/sys/fs/cgroup/" + controllers, path, [](const std::string& dir) {
                      const auto quota = fileText(dir + "/cpu.cfs_quota_us");
                      const auto period = fileText(dir + "/cpu.cfs_period_us");
                      return quota && period ? cfsQuotaLimit(*quota, *period) : std::nullopt;
                    }));
    }
  }
  return limit;
}

int affinityCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // hardware_concurrency may return 0 when the number is unknown; workerCount raises that to 1.
  if (sched_getaffinity(0, sizeof set, &set) != 0)
    return static_cast<int>(std::thread::hardware_concurrency());
  return CPU_COUNT(&set);
}

}  // namespace

std::optional<double> cpuMaxLimit(std::string_view cpuMax) {
  // Trimmed first, because a leading blank would otherwise be taken for the one between quota and
  // period.
  cpuMax = trimmed(cpuMax);
  const auto space = cpuMax.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  return ratio(wholeNumber(cpuMax.substr(0, space)), wholeNumber(cpuMax.substr(space + 1)));
}

std::optional<double> cfsQuotaLimit(std::string_view quota, std::string_view period) {
  return ratio(wholeNumber(quota), wholeNumber(period));
}

int workerCount(int affinityCpus, std::optional<double> limit) {
  int count = std::max(affinityCpus, 1);
  // The 1e-9 keeps rounding noise just above a whole number from costing an extra worker:
  // 2.0000000001 gives 2, while 1.5 still gives 2 and 0.25 gives 1.
  if (limit && *limit > 0) count = std::min(count, static_cast<int>(std::ceil(*limit - 1e-9)));
  return std::max(count, 1);
}

int allowedCpuCount() {
  // Initialised once, even if several threads call at the same time. Later changes to the mask or
  // the quotas are not seen.
  static const int count = workerCount(affinityCpus(), controlGroupLimit());
  return count;
}

}  // namespace lotto49
