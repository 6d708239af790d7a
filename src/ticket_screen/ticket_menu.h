#pragma once
// Main-menu choice 8, "TIPPSCHEINE / GELD": the player's own tickets listed
// with their money, added, edited and deleted, each one shown in detail
// with its draws and the chart of its balance, everything printable.
#include "frame/app.h"

namespace lotto49 {

// Runs until "M", which leaves by throwing MenuReentry. F4 (UserAbort) and
// the error handler's control types pass through.
[[noreturn]] void runTicketsMenu(App& app);

}  // namespace lotto49
