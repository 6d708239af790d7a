#include "generation/generation_job.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "formats/file_names.h"
#include "frame/error_handler.h"
#include "generation/filter_form.h"
#include "generation/game_list.h"
#include "generation/generation_results.h"

namespace lotto49 {

namespace {

// Sorts the rows; the ten characters from `column` turn into dots, pass by pass.
void sortWithDots(Console& con, int row, int column, std::vector<std::array<std::int16_t, 6>>& rows,
                  bool showDots) {
  sortByColumns(rows, [&](int c) {
    if (showDots) con.writeAt(row, column + 8 - c, "..");
  });
  if (showDots) con.writeAt(row, column + 8, "..");
}

}  // namespace

GenerationProgress generationScreenProgress(Console& con, int row) {
  return GenerationProgress{
      .checkPoint = [&con] { con.pollAbortKey(); },
      .gameAccepted =
          [&con, row](int games) {
            con.moveCursor(row, 25, false);
            con.writeMaskedInt(" ######## ", games);
          },
      .combinationRecorded =
          [&con, row](int combinations) {
            con.moveCursor(row, 67, false);
            con.writeMaskedInt("     ##### ", combinations);
          },
  };
}

void runGenerationJob(App& app, const GenerationPlan& plan, const DateTime& runStart, GenerationLimits limits,
                      std::vector<FileBytes>* earlier) {
  Console& con = app.console;
  ProgramState& s = app.state;
  const int row = plan.progressRow;
  GenerationPlan filtered = plan;
  filtered.filters = storedLineFilters(app);
  con.setHighlight();

  // The games are made, completed and sorted with the handler switched off;
  // it is on again for the result files.
  std::optional<HandlerSwitchedOff> handlerOff(std::in_place, app);
  GenerationRun run(s.history, s.programParameters, s.reducedSet, filtered,
                    generationScreenProgress(con, row), limits);
  run.runGames(1);
  const NumberDistribution distribution = run.completeRelativeMode();
  con.writeAt(row, 25, "..sortiere");
  sortWithDots(con, row, 25, run.games(), true);
  handlerOff.reset();

  // The games, their combinations and the report of the run are one result
  // set: menu 4 evaluates the games and combinations together, so they are
  // replaced as one group once all three are made.
  const Bytes games = recordFileBytes(run.games());
  con.setHighlight();
  con.writeAt(row, 25, "  OK!     ");

  std::vector<Combination>& combinations = run.combinations();
  const bool several = combinations.size() > 1;
  if (several) con.writeAt(row, 67, "..sortiere");
  sortWithDots(con, row, 67, combinations, several);
  if (several) con.writeAt(row, 67, "..reduziere");
  const int unique = markRepeatedRows(combinations);
  const Bytes report = generationReportBytes({.choice = plan.choice,
                                              .start = runStart,
                                              .end = app.clock.now(),
                                              .parameters = run.parameters(),
                                              .reducedCount = s.reducedCount(),
                                              .gameCount = static_cast<int>(run.games().size()),
                                              .combinationCount = static_cast<int>(combinations.size()),
                                              .uniqueCombinationCount = unique,
                                              .distribution = distribution});
  std::vector<FileBytes> results = {
      {kGamesFile, games}, {kCombinationsFile, recordFileBytes(combinations)}, {kInfoFile, report}};
  std::vector<FileBytes> group;
  if (earlier != nullptr) {
    for (FileBytes& file : *earlier) {
      const bool replaced = std::any_of(results.begin(), results.end(),
                                        [&](const FileBytes& result) { return result.name == file.name; });
      if (!replaced) group.push_back(std::move(file));
    }
    earlier->clear();
  }
  group.insert(group.end(), std::make_move_iterator(results.begin()), std::make_move_iterator(results.end()));
  writeFilesGuarded(app, group);

  // The run is over: its removed numbers are of no further use.
  s.reducedSet.clear();
  con.beep();
}

}  // namespace lotto49
