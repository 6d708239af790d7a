#pragma once
// Screen elements that show program-wide values.
#include "console/console.h"
#include "frame/program_state.h"

namespace lotto49 {

// beep; "AKTIV" at (1, 3) in highlight; "F4=ABBRUCH" unless the output goes
// to the printer (whose printing loops have no check point).
void showActiveMark(Console& console, const OutputSettings& output, bool withBeep = true);
// beep; "AKTIV" at (7, 3) in highlight; showAbortStatusLine.
void showSecondActiveMark(Console& console);
// Row 1: 27 x "═", which removes the AKTIV mark; then the ConfirmPrompt of
// the form below, unless the caller goes on at once (`withPrompt` false).
void clearActiveMark(Console& console, bool withPrompt = true);
// DateLine with today's date.
void showTodayDateLine(Console& console, const ProgramState& state);
void showEvaluationFileLine(Console& console, const ProgramState& state);

// The draw the directory's history belongs to: "LOTTO am SAMSTAG" or
// "LOTTO am MITTWOCH".
Bytes drawName(const ProgramState& state);
// The draw name centred on row 2, between today's date and the version.
inline constexpr int kDrawNameRow = 2;
inline constexpr int kDrawNameColumn = 33;
void showDrawName(Console& console, const ProgramState& state);

}  // namespace lotto49
