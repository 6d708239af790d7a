/*
 * Reads the system time and breaks it down into local calendar fields.
 */
#include "edges/clock.h"

#include <algorithm>
#include <ctime>

namespace lotto49 {

DateTime SystemClock::now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return DateTime{};
  // tm counts years from 1900 and months from 0. Its seconds may reach 60 for a leap second, which
  // becomes 59.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

}  // namespace lotto49
