#pragma once
// The wheel menu: the form for the numbers and the guarantee, the search
// with its progress, the stored wheel, the complete system and the coverage
// report of "resu.dat".
#include "frame/app.h"

namespace lotto49 {

[[noreturn]] void runWheelMenu(App& app);

}  // namespace lotto49
