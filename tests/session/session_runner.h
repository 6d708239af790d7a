#pragma once
// Runs the whole program on its fakes until it ends or its key script is used up.
#include <string>

#include "app/program.h"
#include "console/fake_terminal.h"
#include "frame/app.h"

namespace lotto49::testing {

struct SessionOutcome {
  bool ended = false;  // false: the program waited for a key after the script
  int exitCode = -1;
  std::string report;  // what main would print after restoring the terminal
};

inline SessionOutcome runSession(App& app) {
  SessionOutcome o;
  try {
    o.exitCode = runProgram(app, &o.report);
    o.ended = true;
  } catch (const SessionEnd&) {
  }
  return o;
}

}  // namespace lotto49::testing
