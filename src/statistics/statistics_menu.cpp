/*
 * Runs a key loop over one menu screen: runStatisticsMenu draws it, waits for a key and calls a
 * helper that computes its figures, reading stored files where it needs them, and shows the
 * result. The chosen range and the latest backtest are locals of the loop and last for one visit.
 * The range feeds the number, pattern and web pages; the backtest goes into the web page. After a
 * helper that takes over the screen the menu is drawn anew, while the range field and the web page
 * leave it standing.
 */
#include "statistics/statistics_menu.h"

#include <optional>

#include "console/form_fields.h"
#include "console/screen_elements.h"
#include "formats/file_names.h"
#include "frame/active_mark.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "generation/filter_form.h"
#include "patterns/line_patterns.h"
#include "statistics/backtest_job.h"
#include "statistics/html_report.h"
#include "statistics/line_space_page.h"
#include "statistics/number_pages.h"
#include "statistics/page_view.h"
#include "statistics/pattern_pages.h"
#include "statistics/popularity_pages.h"
#include "statistics/statistics_files.h"
#include "text/printable.h"

namespace lotto49 {

namespace {

constexpr int kRangeRow = 5;
constexpr int kRangeColumn = 41;
constexpr int kFirstBacktestSteps = 100;

// Blanks out columns 41 to 79 first, so that a shorter number leaves no digits of a longer one
// behind, as when 1000 becomes 50. It moves the cursor to row 5; callers put it back to the
// selection prompt.
void showRange(Console& con, int range, int drawCount) {
  con.writeAt(kRangeRow, kRangeColumn, Bytes(80 - kRangeColumn, ' '));
  con.moveCursor(kRangeRow, kRangeColumn, false);
  con.writeFreeInt(range);
  con.writeAt(kRangeRow, 49,
              "VON " + std::to_string(drawCount) + (drawCount == 1 ? " ZIEHUNG" : " ZIEHUNGEN"));
}

void drawStatisticsMenu(Console& con, const ProgramState& state, int range) {
  con.pollAbortKey();
  startScreen(con, state, cp437(u8"  STATISTIK / RÜCKBLICK   "));
  con.writeAt(kRangeRow, 20, "(B) E R E I C H  --->");
  showRange(con, range, state.drawCount());
  con.writeAt(8, 20, cp437(u8"(H) Ä U F I G K E I T E N"));
  con.writeAt(10, 20, cp437(u8"(L) Ü C K E N"));
  con.writeAt(12, 20, "(S) U P E R Z A H L");
  con.writeAt(14, 20, cp437(u8"(V) E R B L E I B E N D E   R E I H E N   (MENÜ 2)"));
  con.writeAt(15, 20, "(T) I P P - B E L I E B T H E I T");
  con.writeAt(16, 20, "(P) A A R E   U N D   M U S T E R");
  con.writeAt(17, 20, cp437(u8"(R) Ü C K B L I C K   (MENÜ 1)"));
  con.writeAt(18, 20, cp437(u8"(F) I L T E R   (MENÜ 1 UND 2)"));
  con.writeAt(19, 20, "(W) E B - S E I T E   (statistik.html)");
  con.writeAt(21, 1, Bytes(80, glyph::kDoubleHorizontal));
  con.writeAt(22, 71, "M=MENUE");
  con.writeAt(23, 11, "AUSWAHL >");
  // The place after the selection prompt, where the menu waits for its key.
  con.moveCursor(23, 21, true);
}

// The three pages of the number statistics, opened at `first`.
void showNumberPages(App& app, int range, int first) {
  bool damaged = false;
  const NumberStatistics statistics =
      numberStatistics(app.state.history, storedSuperzahlen(app, &damaged), range);
  // Must come after the statement above, which sets the flag while reading the file. The Superzahl
  // page gets a file name only when that file was damaged.
  const std::string damagedFile = damaged ? superzahlFileName(app.state.evaluationFileName) : std::string();
  showPages(app, {frequencyPage(statistics), gapPage(statistics), superzahlPage(statistics, damagedFile)},
            first);
}

void showLineSpace(App& app) {
  Console& con = app.console;
  const auto [parameters, removed] = storedGenerationParameters(app);
  // The whole space takes a moment at most, with no check point inside.
  writeStatusRow(con, 24, cp437(u8" Reihen werden gezählt ..."), con.scheme().highlight);
  // Brings the message to the screen before the count starts, which does not return until it is
  // done.
  con.present();
  const SettingsSpace space = settingsSpace(app.state.history, parameters, removed, storedLineFilters(app));
  showPages(app, {lineSpacePage(space, parameters.exclusionRange)});
}

// The popularity of a line typed on row 23 (0 or Enter as its first number
// leaves it out), then of the games in resu.dat.
void showPopularity(App& app) {
  Console& con = app.console;
  const DrawHistory& history = app.state.history;
  // The newest draw is the last row. Without the check an empty history would turn the index -1
  // into a huge unsigned number; the zeros used instead make the page call the last draw unknown.
  const Game lastDraw = history.drawCount() > 0
                            ? winningNumbers(history.rows[static_cast<std::size_t>(history.drawCount() - 1)])
                            : Game{};
  con.writeAt(23, 11, Bytes(69, ' '));
  // The prompt fills columns 11 to 39, and the six two-digit fields follow at 41, 44, 47, 50, 53
  // and 56.
  con.writeAt(23, 11, "REIHE (6 ZAHLEN, 0 = KEINE) >");
  std::array<int, 6> typed{};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    typed[i] = editNumberField(con, 23, 41 + 3 * static_cast<int>(i), 2, 0, "0");
    // Only the first number can end the input early. A 0 in a later field lets the typing go on,
    // and typedLine then refuses the whole line.
    if (typed[0] == 0) break;
  }
  std::vector<StatisticsPage> pages;
  if (typed[0] != 0) {
    if (const std::optional<Game> line = typedLine(typed)) {
      pages.push_back(lineScorePage(*line, lastDraw));
    } else {
      pages.push_back(StatisticsPage{
          cp437(u8"   B E L I E B T H E I T  "),
          {PageLine{cp437(u8" KEINE GÜLTIGE REIHE: SECHS VERSCHIEDENE ZAHLEN VON 1 BIS 49.")}}});
    }
  }
  // With no file the list is empty, and gameScorePages still returns one page that says so; there
  // is thus at least one page to show even when no line was typed.
  const std::vector<ResultRow> rows = readIfPresentGuarded(
      app, kGamesFile, std::vector<ResultRow>{}, [](std::string_view bytes, const std::string& name) {
        return parseResultRows(bytes, name, kGameListCapacity);
      });
  const std::vector<Game> games(rows.begin(), rows.end());
  for (StatisticsPage& page : gameScorePages(games, lastDraw)) pages.push_back(std::move(page));
  showPages(app, pages);
}

// The page for a browser: the number statistics of the range and the
// backtest of this visit of the menu, if one was run.
void writeWebPage(App& app, int range, const std::optional<BacktestResult>& backtest) {
  const ProgramState& s = app.state;
  // Designated initializers have to follow the order in which HtmlReport declares its members. The
  // four backtest fields are pointers into the caller's result, null when there is none, so the
  // report must not outlive it; `popular` is also null when the backtest carries no such part.
  const HtmlReport report{.created = app.clock.now(),
                          .evaluationFileName = s.evaluationFileName,
                          .drawName = drawName(s),
                          .drawCount = s.drawCount(),
                          .numbers = numberStatistics(s.history, storedSuperzahlen(app), range),
                          .patterns = patternCounts(s.history, range),
                          .pairs = groupCounts(s.history, range, 2),
                          .triples = groupCounts(s.history, range, 3),
                          .backtestHeader = backtest ? &backtest->header : nullptr,
                          .backtest = backtest ? &backtest->summary : nullptr,
                          .euros = backtest ? &backtest->euros : nullptr,
                          .popular = backtest && backtest->popular ? &*backtest->popular : nullptr};
  writeFileGuarded(app, kStatisticsPageFile, htmlReport(report));
  showPageWritten(app, kStatisticsPageFile);
}

}  // namespace

void runStatisticsMenu(App& app) {
  Console& con = app.console;
  const int drawCount = app.state.drawCount();
  // Starts with all draws.
  int range = drawCount;
  int backtestSteps = kFirstBacktestSteps;  // the backtest's form lowers it to what the history allows
  // Kept across redraws so that W can add it to the web page. It ends with this visit, as M leaves
  // by an exception.
  std::optional<BacktestResult> backtest;
  for (;;) {
    drawStatisticsMenu(con, app.state, range);
    // Waits for keys on the screen as drawn; a branch that leaves redraw true ends this loop, and
    // the outer one draws the menu again.
    for (bool redraw = false; !redraw;) {
      const Key key = Console::upperCase(con.waitKey());
      // True is the default for branches that cover the screen; those that leave the menu standing
      // set it back.
      redraw = true;
      if (key == "B") {
        range = editNumberField(con, kRangeRow, kRangeColumn + 1, 4, range, "9999");
        // Anything outside the history means all draws: with 500 draws, both 0 and 9999 become
        // 500. With an empty history the range stays 0.
        if (range < 1 || range > drawCount) range = drawCount;
        showRange(con, range, drawCount);
        // showRange left the cursor in the range row.
        con.moveCursor(23, 21, true);
        redraw = false;
      } else if (key == "H") {
        showNumberPages(app, range, 0);
      } else if (key == "L") {
        showNumberPages(app, range, 1);
      } else if (key == "S") {
        showNumberPages(app, range, 2);
      } else if (key == "F") {
        runFilterForm(app);
      } else if (key == "T") {
        showPopularity(app);
      } else if (key == "P") {
        showPages(app, patternPages(app.state.history, range));
      } else if (key == "V") {
        showLineSpace(app);
      } else if (key == "R") {
        // A run that returns no result keeps the earlier backtest.
        if (std::optional<BacktestResult> result = runBacktestJob(app, backtestSteps))
          backtest = std::move(result);
      } else if (key == "W") {
        writeWebPage(app, range, backtest);
        con.moveCursor(23, 21, true);
        redraw = false;
      } else if (key == "M") {
        // The only way out by key: neither loop has a break or a return, in keeping with
        // [[noreturn]].
        throw MenuReentry{};
      } else {
        // An unknown key is ignored without redrawing.
        redraw = false;
      }
    }
  }
}

}  // namespace lotto49
