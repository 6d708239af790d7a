#pragma once
// A draw is stored under the day and month typed into the form and the
// year of today. Before one is stored under a date after today, or on a day
// that is not the edition's draw day, the form asks: such a date is most
// often a slip of the keys, and payouts and tickets are found by it.
#include "console/console.h"
#include "frame/program_state.h"
#include "text/cp437.h"

namespace lotto49 {

// Why the date deserves the question ("Der 07-03-2027 liegt nach dem
// heutigen Tag und ist ein Sonntag, kein Samstag"), or empty when it is a
// draw day up to today.
Bytes drawDateDoubt(int day, int month, const ProgramState& state);

// Asks with the doubt on row 24 and the keys on row 25: true on Enter
// (store it), false on Esc (enter the date again). Rows 24 and 25 are
// blank afterwards.
bool askAboutDrawDate(Console& console, const Bytes& doubt);

}  // namespace lotto49
