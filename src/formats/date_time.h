#pragma once
// A date and time of day, and the DD-MM-YYYY and HH:MM:SS forms that every
// screen, report and date file uses.
#include <string>

namespace lotto49 {

struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A day, month, hour, minute or second as two digits ("07" for 7).
std::string twoDigits(int value);
std::string formatDate(const DateTime& time);
std::string formatTime(const DateTime& time);

}  // namespace lotto49
