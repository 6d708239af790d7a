#pragma once
// The system date and time. Abstract so that tests pass a fixed time in.
#include "formats/date_time.h"

namespace lotto49 {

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
