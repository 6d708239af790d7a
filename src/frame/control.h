#pragma once
// The program's fixed re-entry points, as types. Thrown to leave a job; caught
// only where the point lives (main loop, output viewer, draw entry).
#include <string>

namespace lotto49 {

// Back to the main menu (menuEntry()).
struct MenuReentry {};
// The program ends with this exit status.
struct ProgramEnd {
  int exitCode = 0;
  // Printed on standard error once the terminal is restored (may be empty).
  std::string report;
};
// The output settings form of the file being output is shown anew.
struct OutputSettingsReentry {};
// The output menu waits for its next key (cursor at row 23, column 21).
struct OutputMenuReentry {};
// The draw entry form is shown again and waits at its ConfirmPrompt.
struct DrawEntryReentry {};

}  // namespace lotto49
