#pragma once
// What the stored menu-2 settings leave of the 13,983,816 lines of 6 out of
// 49: the lines that hold a removed number, those the exclusion test rejects
// (by the size of the combination it records) and those the generation may
// still give, counted exactly over the whole space.
#include "formats/draw_history.h"
#include "formats/line_filters.h"
#include "formats/program_parameters.h"
#include "generation/line_space.h"
#include "statistics/statistics_page.h"

namespace lotto49 {

struct SettingsSpace {
  ProgramParameters parameters;  // as a generation runs them: the range within the history
  ReducedSet removed;
  int historyOffset = 0;
  LineSpaceCounts counts;
  // The filters of the generation, and the lines they refuse (0 when none is on).
  LineFilters filters{};
  std::int64_t filtered = 0;
};

// The count for `parameters` and `removed` as choice 2 would run them on the history.
// With a filter on, the lines it refuses are counted apart (filtered_line_space.h).
SettingsSpace settingsSpace(const DrawHistory& history, const ProgramParameters& parameters,
                            const ReducedSet& removed, const LineFilters& filters = {});

// `storedRange` is the AUSWERTEBEREICH as stored (shown when it was lowered).
StatisticsPage lineSpacePage(const SettingsSpace& space, int storedRange);

}  // namespace lotto49
