#pragma once
// After a draw is stored in menu 4: what each of the player's tickets that
// plays it has won, on rows 24 and 25.
#include <optional>

#include "formats/draw_history.h"
#include "frame/app.h"

namespace lotto49 {

// `day` and `month` as typed, in today's year. Says nothing when no ticket
// plays the draw; a damaged tickets or payouts file is named instead.
void showTicketWins(App& app, const Draw& draw, std::optional<int> superzahl, int day, int month);

}  // namespace lotto49
