#pragma once
// The system date and time. Abstract so that tests pass a fixed time in.
namespace lotto49 {

struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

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
