#pragma once
// Main-menu choice 5: the output menu, the output settings form and the
// dispatch to the screen displays and the printer.
#include "frame/app.h"

namespace lotto49 {

// Runs the output viewer until "M" in the output menu, which leaves by
// throwing MenuReentry. F4 (UserAbort) and the error handler's ProgramEnd or
// MenuReentry pass through; its OutputMenuReentry and OutputSettingsReentry
// are caught here.
[[noreturn]] void runOutputViewer(App& app);

}  // namespace lotto49
