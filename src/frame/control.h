#pragma once
// The program's fixed re-entry points, as types. Thrown to leave a job; caught
// where the point lives: the main loop, or the job that resumes on its own.
#include <string>

#include "formats/io_error.h"

namespace lotto49 {

// Back to the main menu (menuEntry()).
struct MenuReentry {};

// The program ends with this exit status.
struct ProgramEnd {
  int exitCode = 0;
  // Printed on standard error once the terminal is restored (may be empty).
  std::string report;
  // No draw history could be read or put back: the main loop adds to the
  // report how to get one.
  bool noHistory = false;
};

// The error handler has told the user why an operation on `fileName` failed
// and gives it up: a file it has no rule to put back is missing or damaged
// (`kind` fileNotFound or malformed), or the user stopped waiting for a
// device (one of the device kinds). The job that ran the operation decides
// where it goes on; a job that does not catch it is left for the main menu.
struct OperationGivenUp {
  std::string fileName;
  FailureKind kind;
};

}  // namespace lotto49
