#pragma once
// Small helpers shared by the output menu, the screen displays and the printer.
#include <string>

#include "formats/io_error.h"
#include "frame/app.h"
#include "frame/error_handler.h"
#include "text/cp437.h"

namespace lotto49 {

// Tests that `name` exists; a missing file goes to the error handler.
inline void requireFileGuarded(App& app, const std::string& name) {
  guarded(app, [&] {
    app.state.currentFileName = name;
    if (!app.fs.exists(name)) throw IoError(FailureKind::fileNotFound, name);
  });
}

// The last eight characters of a file name, as the corner messages show it.
inline Bytes lastEightCharacters(const std::string& name) {
  return name.size() <= 8 ? name : name.substr(name.size() - 8);
}

}  // namespace lotto49
