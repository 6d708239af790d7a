#pragma once
// The files the statistics read, each under the error handler. Nothing here
// writes: a missing parameter file gives the values in memory (those a menu
// choice would create it with), a missing or damaged Superzahl or ticket
// digit file leaves the digits unknown.
#include <utility>

#include "evaluation/win_counting.h"
#include "formats/draw_dates_file.h"
#include "formats/payouts_file.h"
#include "formats/program_parameters.h"
#include "formats/superzahl_file.h"
#include "frame/app.h"

namespace lotto49 {

// "parmab.dat", read into a copy of the parameters in memory (fields the
// file does not hold keep their values, as when choice 1 reads it).
ProgramParameters storedCombinedParameters(App& app);
// "parmb.dat": the menu-2 parameters and the removed numbers.
std::pair<ProgramParameters, ReducedSet> storedGenerationParameters(App& app);
// The Superzahl file beside the evaluation file; none when it is missing or
// damaged (then `damaged`, when given, is set: the handler told the user).
SuperzahlList storedSuperzahlen(App& app, bool* damaged = nullptr);
// The dates file of the history and "quoten.dat"; empty when missing or
// damaged (the handler has said so).
DrawDateList storedDrawDates(App& app);
PayoutTable storedPayouts(App& app);
// "losnr.dat".
Digit storedTicketDigit(App& app);

}  // namespace lotto49
