#pragma once
// The form of one ticket (rows 4 to 20): name, draw days, first draw, run,
// Losnummer, kind and numbers, typed or taken with the 7 x 7 number picker.
// Every entry is checked when the form is accepted; what is wrong is named
// on row 24 and the form is shown again with the values kept.
#include <optional>

#include "console/console.h"
#include "formats/tickets_file.h"

namespace lotto49 {

// The edited ticket, or nullopt when the user left with Esc.
std::optional<Ticket> editTicket(Console& console, const Ticket& ticket);

// A line of typed numbers ("3 9 17 22 30 41", blanks or commas between), or
// nullopt for anything else. Pure, for the form and its tests.
std::optional<std::vector<int>> parseNumberLine(std::string_view text);

}  // namespace lotto49
