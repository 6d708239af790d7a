#pragma once
// The user abort after F4: the running job is given up at its check point.
#include "frame/app.h"

namespace lotto49 {

// The abort box, the printer closed, a wait, the end line of "refe.dat" when
// a report was cut short, and the reduced set of the given-up run dropped.
// The caller then continues at the main menu.
void runUserAbort(App& app);

}  // namespace lotto49
