#include "edges/clock.h"

#include <algorithm>
#include <ctime>

namespace lotto49 {

std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

std::string formatDate(const DateTime& time) {
  return twoDigits(time.day) + "-" + twoDigits(time.month) + "-" + std::to_string(time.year);
}

std::string formatTime(const DateTime& time) {
  return twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second);
}

DateTime SystemClock::now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return DateTime{};
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  std::min(local.tm_sec, 59)};
}

}  // namespace lotto49
