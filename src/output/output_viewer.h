#pragma once
// Main-menu choice 5: the output menu, the output settings form and the
// dispatch to the screen displays and the printer.
#include "frame/app.h"

namespace lotto49 {

// Runs the output viewer until "M" in the output menu, which leaves by
// throwing MenuReentry. F4 (UserAbort) and the error handler's ProgramEnd or
// MenuReentry pass through. An operation the handler gives up is caught
// here: a file to output that is missing or damaged leads back to the output
// menu's key wait, a printer given up to the settings form.
[[noreturn]] void runOutputViewer(App& app);

}  // namespace lotto49
