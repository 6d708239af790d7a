#pragma once
// The line printer "lpt1:". Shaped like a writable stream; every failure is an
// IoError with kind deviceUnavailable, deviceTimeout, printerOutOfPaper or
// deviceFault and the file name "lpt1:". Abstract so tests use a fake that
// keeps the bytes.
#include <string_view>

namespace lotto49 {

inline constexpr const char* kPrinterDevice = "lpt1:";

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void open() = 0;
  virtual void write(std::string_view bytes) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
};

}  // namespace lotto49
