/*
 * Joins padded numbers into date and time texts, taking each field as given, without a range
 * check.
 */
#include "formats/date_time.h"

namespace lotto49 {

std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  // Pads but never cuts: 0 gives "00", 123 stays "123".
  return text.size() < 2 ? "0" + text : text;
}

std::string formatDate(const DateTime& time) {
  // The year is not padded.
  return twoDigits(time.day) + "-" + twoDigits(time.month) + "-" + std::to_string(time.year);
}

std::string formatTime(const DateTime& time) {
  return twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second);
}

}  // namespace lotto49
