#pragma once
// "refe.dat", the parameter info report. Its writers are the reduction and
// the generation; the end line rule is shared with the user abort.
#include "frame/app.h"

namespace lotto49 {

// When no line of "refe.dat" consists of exactly 80 blanks, appends one
// (80 blanks and CR LF). A missing "refe.dat" is left alone.
void ensureInfoEndLine(App& app);

}  // namespace lotto49
