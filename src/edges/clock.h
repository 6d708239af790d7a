#pragma once
// The system date and time. Abstract so that tests pass a fixed time in.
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
// DD-MM-YYYY and HH:MM:SS, the forms every screen and report uses.
std::string formatDate(const DateTime& time);
std::string formatTime(const DateTime& time);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() = 0;
};

class SystemClock : public Clock {
 public:
  DateTime now() override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime time) : time_(time) {}
  DateTime now() override { return time_; }
  void set(DateTime time) { time_ = time; }

 private:
  DateTime time_;
};

}  // namespace lotto49
