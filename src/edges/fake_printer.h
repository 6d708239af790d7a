#pragma once
// A Printer for tests: keeps the bytes, can fail chosen writes.
#include <optional>
#include <string>

#include "edges/printer.h"
#include "formats/io_error.h"

namespace lotto49 {

class FakePrinter : public Printer {
 public:
  void open() override {
    fail();
    open_ = true;
    ++opens_;
  }
  void write(std::string_view bytes) override {
    fail();
    bytes_.append(bytes);
  }
  void close() override { open_ = false; }
  bool isOpen() const override { return open_; }

  // The next `times` operations (open or write), after `skip` passing ones, fail with `kind`.
  void failNext(FailureKind kind, int times = 1, int skip = 0) {
    kind_ = kind;
    times_ = times;
    skip_ = skip;
  }
  const std::string& bytes() const { return bytes_; }
  void clear() { bytes_.clear(); }
  int opens() const { return opens_; }

 private:
  void fail() {
    if (times_ <= 0) return;
    if (skip_ > 0) {
      --skip_;
      return;
    }
    --times_;
    throw IoError(*kind_, kPrinterDevice);
  }

  std::string bytes_;
  bool open_ = false;
  int opens_ = 0;
  std::optional<FailureKind> kind_;
  int times_ = 0;
  int skip_ = 0;
};

}  // namespace lotto49
