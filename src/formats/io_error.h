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
  // Something that is no plain file stands where a data file belongs (a
  // directory, a FIFO, a device); `detail` says what it is, in German.
  notRegularFile,
  unrecoverable,
};

const char* failureKindName(FailureKind kind);
// The same in German, for the user ("Datenträger voll").
const char* failureKindText(FailureKind kind);

struct IoError : std::runtime_error {
  IoError(FailureKind kind, std::string fileName, std::string detail = {}, int errorNumber = 0);
  FailureKind kind;
  std::string fileName;
  std::string detail;   // German, e.g. "Zeile 17"; may be empty
  int errorNumber = 0;  // the system's errno, when the system reported it
  // A group write failed after its journal was written: the group counts as
  // written and is completed by the next group write or the next start.
  bool completedLater = false;
};

// A file that cannot be read as its format says, with the line where it
// goes wrong as its detail ("Zeile 17"), as every reader of a format names it.
IoError malformedAtLine(const std::string& fileName, int line);

// A failure as the user reads it: German, naming the file, with the system's
// own (English) text only as a detail in brackets:
// "fsa49.dat: Datenträger voll [No space left on device]".
std::string germanDescription(const IoError& error);

}  // namespace lotto49
