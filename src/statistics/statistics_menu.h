#pragma once
// Main-menu choice 7, "STATISTIK / RÜCKBLICK": the number statistics over a
// range of the newest draws, what the stored menu-2 settings leave of all
// lines, and the backtest of the menu-1 method.
#include "frame/app.h"

namespace lotto49 {

// Runs until "M", which leaves by throwing MenuReentry. F4 (UserAbort) and
// the error handler's control types pass through.
[[noreturn]] void runStatisticsMenu(App& app);

}  // namespace lotto49
