#pragma once
// What a generation run is given from the form's parameters and the length of
// the history: which draws the exclusion test reads, how the games are
// spread over the seeds, and where the progress is shown. Pure.
#include "formats/line_filters.h"
#include "formats/program_parameters.h"

namespace lotto49 {

struct PopularityWeights;

// The main-menu choice a generation runs for: choice 1 (after the
// reduction, its form below the reduction head) or choice 2 (alone).
enum class GenerationChoice { menu1, menu2 };

struct GenerationPlan {
  GenerationChoice choice = GenerationChoice::menu2;
  // The exclusion test reads the draws historyOffset + 1 .. historyOffset +
  // historyRange: the newest exclusionRange draws, or the whole history when
  // the range is larger (a parameter file edited by hand).
  int historyOffset = 0;
  int historyRange = 0;
  // Each seed serves extraGameCount + 1 consecutive games (gameCount / 284).
  int extraGameCount = 0;
  // The games 1 .. lastGameIndex are scheduled: gameCount, raised above 55
  // games by extraGameCount + 1 so that the skipped seed 56 costs no game.
  int lastGameIndex = 1;
  // The screen row of the run's counters: 10 below the menu-1 form, 4 on the
  // menu-2 form.
  int progressRow = 4;
  // The optional filters of the candidates (all off unless the filter file
  // sets them; planGeneration leaves them off).
  LineFilters filters{};
  // The weights of the score "no popular lines" limits; null: the shipped ones.
  const PopularityWeights* popularity = nullptr;
  friend bool operator==(const GenerationPlan&, const GenerationPlan&) = default;
};

GenerationPlan planGeneration(const ProgramParameters& parameters, int drawCount, GenerationChoice choice);

}  // namespace lotto49
