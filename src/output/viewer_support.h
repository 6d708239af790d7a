#pragma once
// Small helpers shared by the output menu, the screen displays and the printer.
#include <string>

#include "formats/io_error.h"
#include "frame/app.h"
#include "frame/error_handler.h"

namespace lotto49 {

// Tests that `name` exists; a missing file goes to the error handler.
inline void requireFileGuarded(App& app, const std::string& name) {
  guarded(app, [&] {
    if (!app.fs.exists(name)) throw IoError(FailureKind::fileNotFound, name);
  });
}

}  // namespace lotto49
