#pragma once
// After a draw is stored in menu 4: what each of the player's tickets that
// plays it has won, on rows 24 and 25.
#include "formats/draw_entry.h"
#include "frame/app.h"

namespace lotto49 {

// The entry's draw, dated by its day and month in today's year. Says nothing
// when no ticket plays the draw; a damaged tickets or payouts file is named
// instead.
void showTicketWins(App& app, const DrawEntry& entry);

}  // namespace lotto49
