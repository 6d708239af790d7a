#pragma once
// The pages of the popularity score: one line with the part each feature
// plays in its score, and the games of a result file with theirs.
#include <optional>
#include <vector>

#include "formats/result_rows.h"
#include "statistics/statistics_page.h"

namespace lotto49 {

// `lastDraw`: the newest draw of the history (the draw before the one the
// line is played in); zeros when there is none.
StatisticsPage lineScorePage(const Game& line, const Game& lastDraw);

// The games, 32 to a page, with their scores; a page that says so when
// there are none.
std::vector<StatisticsPage> gameScorePages(const std::vector<Game>& games, const Game& lastDraw);

// Six numbers as typed: 1..49, all different, in any order; nullopt otherwise.
std::optional<Game> typedLine(const std::array<int, 6>& numbers);

}  // namespace lotto49
