#include "edges/memory_probe.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <limits>
#include <string>

namespace lotto49 {

namespace {

// The value of a "Key:   1234 kB" line of a /proc file, in bytes; -1 when absent.
long long procKilobytes(const char* file, const std::string& key) {
  std::ifstream in(file);
  const std::string prefix = key + ":";
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    try {
      return std::stoll(line.substr(prefix.size())) * 1024;
    } catch (const std::exception&) {
      return -1;
    }
  }
  return -1;
}

// What is left under a soft resource limit, given what is used of it.
long long leftUnder(int resource, long long used) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return std::numeric_limits<long long>::max();
  }
  const auto cap = static_cast<long long>(
      std::min<rlim_t>(limit.rlim_cur, static_cast<rlim_t>(std::numeric_limits<long long>::max())));
  return std::max(0LL, cap - std::max(0LL, used));
}

}  // namespace

long long SystemMemoryProbe::freeBytes() {
  long long available = procKilobytes("/proc/meminfo", "MemAvailable");
  if (available < 0) {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    available = (pages > 0 && pageSize > 0) ? static_cast<long long>(pages) * pageSize
                                            : std::numeric_limits<long long>::max();
  }
  // A process limited by ulimit gets no more than its limits allow, however
  // much the machine has free.
  available = std::min(available, leftUnder(RLIMIT_AS, procKilobytes("/proc/self/status", "VmSize")));
  available = std::min(available, leftUnder(RLIMIT_DATA, procKilobytes("/proc/self/status", "VmData")));
  return available;
}

}  // namespace lotto49
