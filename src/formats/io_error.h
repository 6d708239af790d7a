#pragma once
// The one error type of every file and printer operation. The edges throw it,
// the error handler is the only place that catches it.
#include <stdexcept>
#include <string>

namespace lotto49 {

enum class FailureKind {
  driveNotReady,
  diskFull,
  deviceUnavailable,
  writeProtected,
  printerOutOfPaper,
  deviceFault,
  deviceTimeout,
  fileNotFound,
  outOfMemory,
  outOfTextMemory,
  // A file whose contents cannot be read as its format says (a damaged or
  // hand-edited file); `detail` says where.
  malformed,
  unrecoverable,
};

const char* failureKindName(FailureKind kind);

struct IoError : std::runtime_error {
  IoError(FailureKind kind, std::string fileName, std::string detail = {});
  FailureKind kind;
  std::string fileName;
  std::string detail;  // e.g. "Zeile 17"; may be empty
};

}  // namespace lotto49
