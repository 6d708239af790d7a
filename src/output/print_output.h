#pragma once
// Printing an output file: the printout of printout.h, sent to the printer
// line by line.
//
// Each printed line is one operation under the error handler: when a write
// fails, Enter repeats exactly that line (the device continues where it
// stopped), so a retry never loses or repeats bytes; Esc gives the output up.
#include <string_view>

#include "frame/app.h"
#include "frame/program_state.h"
#include "output/output_files.h"
#include "output/printout.h"
#include "text/cp437.h"

namespace lotto49 {

PrintLayout printLayout(const OutputSettings& settings, Bytes title);

// Prints the output's file (currentFileName is set to it) on the printer:
// check point, read, open, print, close. Failures go to the error handler;
// its Esc gives the printer up (OperationGivenUp naming "lpt1:").
void printOutput(App& app, OutputKind kind, const Bytes& title);

// The three steps of sending a printout that is already composed, each under
// the error handler (currentFileName is set to "lpt1:"): open the printer,
// send the printout line by line, close it. Other jobs that print use them.
void openPrinterGuarded(App& app);
void sendPrintoutGuarded(App& app, std::string_view printout);
void closePrinterGuarded(App& app);

}  // namespace lotto49
