#pragma once
// Printing an output file: the printout of printout.h, sent to the printer
// line by line.
//
// Each printed line is one operation under the error handler: when a write
// fails, Enter repeats exactly that line (the device continues where it
// stopped), so a retry never loses or repeats bytes; Esc gives the output up.
// A failure the printer reports only when it is closed (a print command's
// exit status) may have lost the whole printout: Enter then sends all of it
// again.
#include <string_view>

#include "frame/app.h"
#include "frame/program_state.h"
#include "output/output_files.h"
#include "output/printout.h"
#include "text/cp437.h"

namespace lotto49 {

PrintLayout printLayout(const OutputSettings& settings, Bytes title);

// Prints the output's file on the printer:
// check point, read, open, print, close. Failures go to the error handler;
// its Esc gives the printer up (OperationGivenUp naming "lpt1:").
void printOutput(App& app, OutputKind kind, const Bytes& title);

// Sends a printout that is already composed, under the error handler, with
// the AKTIV mark on row 1 while it prints (the cursor at (1, 1) with
// `cursorHome`); afterwards the mark goes, and the ConfirmPrompt of the form
// below is shown again with `promptAfter`. printOutput and the other jobs
// that print use it.
void sendPrintoutGuarded(App& app, std::string_view printout, bool cursorHome, bool promptAfter);

}  // namespace lotto49
