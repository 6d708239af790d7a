#pragma once
// The one program-wide error handler. Every file and printer operation runs
// under `guarded`: on IoError the handler tells the user and either returns
// (the operation is then repeated from its start, any number of times) or
// throws one of the control types of frame/control.h. Nothing else catches
// IoError.
//
// The handler knows the program's own files (the history with its copies,
// the parameter files) and puts them back; it knows no job. For any other
// file it cannot read, and for a device the user gives up on, it reports the
// failure and throws OperationGivenUp naming the file and the kind: each job
// resumes at its own point, the main loop takes the rest to the menu.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/io_error.h"
#include "frame/app.h"
#include "frame/control.h"

namespace lotto49 {

// Decides and acts on a failure. Returns only when the failed operation is to
// be repeated; otherwise throws a control type (MenuReentry, ProgramEnd, ...).
void handleIoError(App& app, const IoError& error);

// Runs `op` (which must be safe to repeat from its start) under the handler.
template <class Op>
decltype(auto) guarded(App& app, Op&& op) {
  for (;;) {
    try {
      return std::forward<Op>(op)();
    } catch (const IoError& error) {
      handleIoError(app, error);
    }
  }
}

// Whole-file operations under the handler.
std::string readFileGuarded(App& app, const std::string& name);
void writeFileGuarded(App& app, const std::string& name, std::string_view bytes);
// Files that belong together, replaced as one group (FileSystem::writeFiles);
// a repeat after a failure writes the whole group again.
void writeFilesGuarded(App& app, const std::vector<FileBytes>& group);
bool existsGuarded(App& app, const std::string& name);

// Reads `name` whole and parses it, both under the error handler, so that a
// missing or damaged file is reported by it and a repeat reads it anew.
// `parse` takes (bytes, name); the bytes are its own to keep.
template <class Parse>
auto readParsedGuarded(App& app, const std::string& name, Parse&& parse) {
  return guarded(app, [&] {
    std::string bytes = app.fs.readFile(name);
    return parse(std::move(bytes), name);
  });
}

// A file the program can do without: its parsed value, or `absent` when it
// is missing or when the handler gave up on it (it has told the user why).
template <class Value, class Parse>
Value readIfPresentGuarded(App& app, const std::string& name, Value absent, Parse&& parse) {
  try {
    if (!existsGuarded(app, name)) return absent;
    return readParsedGuarded(app, name, parse);
  } catch (const OperationGivenUp& failure) {
    if (failure.fileName != name) throw;
    return absent;
  }
}

// Switches the handler off for a computation and on again at the end of scope.
// While it is off a failure ends the program with a short report.
class HandlerSwitchedOff {
 public:
  explicit HandlerSwitchedOff(App& app) : app_(app) { app_.state.errorHandlerEnabled = false; }
  ~HandlerSwitchedOff() { app_.state.errorHandlerEnabled = true; }
  HandlerSwitchedOff(const HandlerSwitchedOff&) = delete;
  HandlerSwitchedOff& operator=(const HandlerSwitchedOff&) = delete;

 private:
  App& app_;
};

// The program end: closing notice, screen reset; throws ProgramEnd{exitCode}.
[[noreturn]] void endProgram(App& app, int exitCode = 0);

}  // namespace lotto49
