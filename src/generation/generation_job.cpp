#include "generation/generation_job.h"

#include "formats/file_names.h"
#include "formats/info_report.h"
#include "frame/error_handler.h"
#include "generation/game_list.h"
#include "generation/generation_results.h"
#include "generation/generation_run.h"
#include "reduction/reduction_results.h"

namespace lotto49 {

namespace {

// The relative mode adds games one at a time until every number outside the
// removed set has occurred. It stops adding when the GameList is full (a
// number the source or the test never lets through would otherwise keep it
// going), and the run is finished as usual.
NumberDistribution addGamesInRelativeMode(App& app, GenerationRun& run) {
  ProgramState& s = app.state;
  for (;;) {
    NumberDistribution distribution = countDistribution(s.gameList);
    const bool wanted = s.programParameters.controlMode == 1 &&
                        absentCount(distribution) > s.reducedCount() &&
                        static_cast<int>(s.gameList.size()) < kGameListCapacity;
    if (!wanted) return distribution;
    s.programParameters.gameCount = static_cast<std::int16_t>(s.programParameters.gameCount + 1);
    run.runGames(s.programParameters.gameCount);
  }
}

// Sorts the rows; the ten characters from `column` turn into dots, pass by pass.
void sortWithDots(Console& con, int row, int column, std::vector<std::array<std::int16_t, 6>>& rows,
                  bool showDots) {
  sortByColumns(rows, [&](int c) {
    if (showDots) con.writeAt(row, column + 8 - c, "..");
  });
  if (showDots) con.writeAt(row, column + 8, "..");
}

Bytes infoFileBytes(App& app, const NumberDistribution& distribution, int uniqueCombinations) {
  const ProgramState& s = app.state;
  RecordWriter out;
  writeInfoHeader(out, app);
  if (s.menuChoice == '1')
    writeReductionBlock(out, app, '1');
  else
    writeMenu2Block(out, s.reducedCount());
  const int games = static_cast<int>(s.gameList.size());
  writeGenerationBlock(out, s.programParameters, games);
  writeFactorBlock(out, s.programParameters, static_cast<int>(s.combinationList.size()),
                   uniqueCombinations);
  out.writeText(" ");
  out.endLine();
  out.writeText(" ");
  out.endLine();
  writeDistributionTable(out, distribution, games);
  out.writeText(kInfoEndLine);
  out.endLine();
  return out.take();
}

void processGameList(App& app, GenerationRun& run) {
  Console& con = app.console;
  ProgramState& s = app.state;
  const int row = s.progressRow;

  const NumberDistribution distribution = addGamesInRelativeMode(app, run);

  con.writeAt(row, 25, "..sortiere");
  sortWithDots(con, row, 25, s.gameList, true);

  s.errorHandlerEnabled = true;
  writeFileGuarded(app, kGamesFile, recordFileBytes(s.gameList));
  con.setHighlight();
  con.writeAt(row, 25, "  OK!     ");

  const bool several = s.combinationList.size() > 1;
  if (several) con.writeAt(row, 67, "..sortiere");
  sortWithDots(con, row, 67, s.combinationList, several);
  if (several) con.writeAt(row, 67, "..reduziere");
  const int unique = markRepeatedRows(s.combinationList);
  writeFileGuarded(app, kCombinationsFile, recordFileBytes(s.combinationList));

  writeFileGuarded(app, kInfoFile, infoFileBytes(app, distribution, unique));

  // The run is over: its removed numbers and lists are of no further use.
  s.reducedSet.clear();
  s.gameList.clear();
  s.combinationList.clear();
  s.extraGameCount = 0;
  con.beep();
}

}  // namespace

void runGenerationJob(App& app) {
  app.console.setHighlight();
  GenerationRun run(app);
  run.runGames(1);
  processGameList(app, run);
}

}  // namespace lotto49
