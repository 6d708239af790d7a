#include "formats/io_error.h"

#include <utility>

namespace lotto49 {

const char* failureKindName(FailureKind kind) {
  switch (kind) {
    case FailureKind::driveNotReady: return "drive not ready";
    case FailureKind::diskFull: return "disk full";
    case FailureKind::deviceUnavailable: return "device unavailable";
    case FailureKind::writeProtected: return "write-protected";
    case FailureKind::printerOutOfPaper: return "printer out of paper";
    case FailureKind::deviceFault: return "device fault";
    case FailureKind::deviceTimeout: return "device timeout";
    case FailureKind::fileNotFound: return "file not found";
    case FailureKind::outOfMemory: return "out of memory";
    case FailureKind::outOfTextMemory: return "out of text memory";
    case FailureKind::malformed: return "malformed file";
    case FailureKind::unrecoverable: return "unrecoverable";
  }
  return "unknown";
}

IoError::IoError(FailureKind k, std::string name, std::string d)
    : std::runtime_error(std::string(failureKindName(k)) + ": " + name + (d.empty() ? "" : " (" + d + ")")),
      kind(k),
      fileName(std::move(name)),
      detail(std::move(d)) {}

}  // namespace lotto49
