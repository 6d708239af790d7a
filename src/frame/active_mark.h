#pragma once
// Screen elements that read program-wide state.
#include "frame/app.h"

namespace lotto49 {

// beep; "AKTIV" at (1, 3) in highlight; for choices 1..3 without computed
// factors, runStartDate/runStartTime := now; "F4=ABBRUCH" unless printing.
void showActiveMark(App& app, bool withBeep = true);
// beep; "AKTIV" at (7, 3) in highlight; showAbortStatusLine.
void showSecondActiveMark(App& app);
// Row 1: 27 x "═"; then, unless menuChoice is '1', the ConfirmPrompt.
void clearActiveMark(App& app);
// DateLine with today's date.
void showTodayDateLine(App& app);
void showEvaluationFileLine(App& app);

}  // namespace lotto49
