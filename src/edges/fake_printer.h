#pragma once
// A Printer for tests: keeps the bytes, can fail chosen operations. A
// printout whose close fails is lost, as with a print command that ends in
// an error: its bytes are dropped. As the real printer, a close after a
// failed write (the output was given up) only releases the printer.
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
    printoutStart_ = bytes_.size();
  }
  void write(std::string_view bytes) override {
    writeFailed_ = true;
    fail();
    writeFailed_ = false;
    bytes_.append(bytes);
  }
  void close() override {
    if (!open_) return;
    open_ = false;
    if (writeFailed_) {
      writeFailed_ = false;
      return;
    }
    try {
      fail();
    } catch (const IoError&) {
      bytes_.resize(printoutStart_);
      throw;
    }
  }
  bool isOpen() const override { return open_; }

  // The next `times` operations (open, write or close of an open printer),
  // after `skip` passing ones, fail with `kind`.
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
  std::size_t printoutStart_ = 0;
  bool writeFailed_ = false;
  std::optional<FailureKind> kind_;
  int times_ = 0;
  int skip_ = 0;
};

}  // namespace lotto49
