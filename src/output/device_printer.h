#pragma once
// The real line printer "lpt1:". Where the bytes go is the user's own
// setting, the environment variable LOTTO49_PRINTER, read once by main:
//
//   |command   the printout is piped to `/bin/sh -c command`, for example
//              "|lp -o raw" (CUPS, bytes passed unchanged) or "|cat >> druck.txt";
//   path       a device file (a USB line printer such as /dev/usb/lp0) or a
//              plain file, which is created when missing (never under /dev/)
//              and appended to, so printouts follow one another like paper.
//
// When the variable is unset or empty the default is "|lp -o raw" if `lp` is
// found on PATH, otherwise no printer: every printout then reports
// " Angefordertes Gerät nicht verfügbar ! ".
//
// The bytes are sent as they are, in code page 437 with CR LF line ends and
// form feeds, as line printers expect them; nothing is converted.
//
// Failures (every IoError names "lpt1:"):
//   deviceUnavailable  no printer set, no such device (ENOENT, ENODEV, ENXIO),
//                      no permission, or the command cannot be run (exit 126/127)
//   deviceTimeout      the device or command accepts no byte for `timeout`
//   printerOutOfPaper  ENOSPC (a USB printer's out-of-paper, not a full disk),
//                      the command ended early (EPIPE) or with a status ≠ 0
//   deviceFault        EIO and every other error
//
// A failed write may have sent part of its bytes. Calling write again with the
// same bytes (the error handler's Enter) sends only the rest, so a retry never
// repeats or loses a byte. close() after a failed write (the output was given
// up) releases the device without reporting anything more.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

#include "edges/printer.h"

namespace lotto49 {

struct PrinterSetting {
  enum class Kind { none, path, command };
  Kind kind = Kind::none;
  std::string target;  // the path, or the command after "|"
  // How long the device may accept no byte before the write gives up.
  std::chrono::milliseconds timeout{20000};
  friend bool operator==(const PrinterSetting&, const PrinterSetting&) = default;
};

inline constexpr const char* kPrinterVariable = "LOTTO49_PRINTER";
inline constexpr const char* kDefaultPrinterCommand = "lp -o raw";

// "|command" or a path; an empty or blank value (or "|" alone) is no printer.
PrinterSetting parsePrinterSetting(std::string_view value);
// What main passes to DevicePrinter: `value` is the variable (nullptr when
// unset), `pathList` the PATH variable, searched for `lp` when no value is set.
PrinterSetting printerSettingFromEnvironment(const char* value, const char* pathList);
// Whether an executable file `name` lies in one of the ':'-separated directories.
bool executableOnPath(std::string_view name, std::string_view pathList);

class DevicePrinter : public Printer {
 public:
  explicit DevicePrinter(PrinterSetting setting);
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  void open() override;
  void write(std::string_view bytes) override;
  void close() override;
  bool isOpen() const override { return fd_ >= 0; }

  const PrinterSetting& setting() const { return setting_; }

 private:
  void openPath();
  void openCommand();
  [[noreturn]] void failWrite(int error, std::string_view bytes, std::size_t sent);
  // The exit status of the command, once it has ended (waits at most `wait`).
  bool reapChild(std::chrono::milliseconds wait);
  void stopChild();

  PrinterSetting setting_;
  int fd_ = -1;
  pid_t child_ = -1;
  bool childEnded_ = false;
  int childStatus_ = 0;
  // The bytes of the last failed write and how many of them reached the device.
  bool failurePending_ = false;
  std::string resumeBytes_;
  std::size_t resumeOffset_ = 0;
};

}  // namespace lotto49
