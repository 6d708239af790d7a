/*
 * Runs the backtest as a menu job, from the form through the calculation to the result pages. The
 * stored parameters, Superzahl list and ticket digit are read once, and a form cycle then asks for
 * the number of steps and turns it into one parameter set per step. The run evaluates that many of
 * the newest draws, and its outcomes feed the summary, the euro figures and, with the popularity
 * filter on, a second run for comparison. The pages collected on the way go first to the result
 * file and then to the screen.
 */
#include "statistics/backtest_job.h"

#include <algorithm>
#include <string>

#include "console/form_cycle.h"
#include "console/form_fields.h"
#include "console/screen_elements.h"
#include "evaluation/win_counting.h"
#include "formats/file_names.h"
#include "frame/active_mark.h"
#include "frame/error_handler.h"
#include "generation/filter_form.h"
#include "statistics/backtest.h"
#include "statistics/backtest_euros.h"
#include "statistics/backtest_pages.h"
#include "statistics/backtest_summary.h"
#include "statistics/page_view.h"
#include "statistics/statistics_files.h"
#include "text/number_format.h"

namespace lotto49 {

namespace {

// Shared by the label, the value and the input field, which have to stay on one row.
constexpr int kStepsRow = 4;

// What the form and the run both work from, so that the run uses the values the form showed. An
// empty ticketDigit is allowed and shown as unknown.
struct BacktestSetup {
  ProgramParameters stored;
  SuperzahlList superzahlen;
  Digit ticketDigit;
};

void showFormValues(App& app, const BacktestSetup& setup, int steps) {
  Console& con = app.console;
  con.pollAbortKey();
  // Blanks the old number first: going from 120 to 5 would otherwise leave digits standing.
  con.writeAt(kStepsRow, 19, "    ");
  con.moveCursor(kStepsRow, 19, false);
  con.writeFreeInt(steps);
  con.screen().lineEnd();
  con.writeAt(kStepsRow, 25, "(1  - 999)");
  const int most = maxBacktestSteps(app.state.drawCount());
  con.writeAt(kStepsRow, 40,
              most > 0 ? cp437(u8"MÖGLICH: 1 BIS ") + std::to_string(most) + "   "
                       : cp437(u8"MÖGLICH: KEINE (ZU WENIGE ZIEHUNGEN)"));
  // The parameter lines have rows 7 to 11 to themselves; row 12 is blanked right after and would
  // wipe out a sixth line.
  int row = 7;
  for (const PageLine& line : storedParameterLines(setup.stored)) con.writeAt(row++, 1, line.text);
  con.writeAt(12, 1, Bytes(80, ' '));
  con.writeAt(12, 1,
              cp437(u8" LOSNUMMER-ENDZIFFER (losnr.dat): ") +
                  (setup.ticketDigit ? std::to_string(*setup.ticketDigit)
                                     : cp437(u8"UNBEKANNT (BEI SUPERZAHL NUR DIE TREFFER)")));
  // One game per step says little against chance; the stored value is
  // choice 1's default, so it is easily missed.
  con.writeAt(18, 1, Bytes(80, ' '));
  if (setup.stored.gameCount == 1) {
    con.writeAt(18, 1,
                cp437(u8" HINWEIS: NUR 1 SPIEL JE ZIEHUNG (SPIELE IN MENÜ 1); MEHR SPIELE SAGEN MEHR."));
  }
  // The warning depends on the number of steps, so the row is cleared each time and the text goes
  // away once the parameters fit.
  con.writeAt(19, 1, Bytes(80, ' '));
  // A number below 1 is tested as 1 here, so that the warning is about the parameters. The form's
  // own check takes the number as it was typed.
  if (!backtestParameters(setup.stored, app.state.drawCount(), std::max(steps, 1))) {
    con.writeAt(19, 1, cp437(u8" DIE MENÜ-1-PARAMETER SIND HIER UNGÜLTIG: BITTE ZUERST IN MENÜ 1 PRÜFEN."));
  }
  showEvaluationFileLine(con, app.state);
}

// The fixed texts, drawn once before the form cycle; showFormValues then rewrites only the rows
// that hold values and hints.
void drawForm(Console& con, const ProgramState& state) {
  startScreen(con, state, cp437(u8"     R Ü C K B L I C K    "));
  con.writeAt(kStepsRow, 1, "   ZIEHUNGEN  --->");
  con.writeAt(5, 5, Bytes(1, glyph::kSingleVertical));
  con.writeAt(6, 1, cp437(u8" MENÜ-1-PARAMETER AUS parmab.dat:"));
  con.writeAt(14, 1, cp437(u8" JEDE DER NEUESTEN ZIEHUNGEN WIRD MIT DER HISTORIE DAVOR NACHGERECHNET, WIE"));
  con.writeAt(15, 1,
              cp437(u8" MENÜ 1 SIE AN JENEM TAG GERECHNET HÄTTE; IHRE SPIELE WERDEN MIT EBENSO VIELEN"));
  con.writeAt(16, 1, cp437(u8" ZUFÄLLIGEN SPIELEN VERGLICHEN. GESCHRIEBEN WIRD NUR rueck.dat (MENÜ 5)."));
}

// The run, the result file and the pages.
BacktestResult runSteps(App& app, const BacktestSetup& setup, int steps,
                        const std::vector<ProgramParameters>& parameters) {
  Console& con = app.console;
  const ProgramState& s = app.state;
  showActiveMark(con, s.outputSettings);
  const int drawCount = s.drawCount();
  // The filters stay empty, so this is the plain method. With 5000 draws and 100 steps firstRow is
  // 4901 and the last step evaluates row 5000; parameters[i] belongs to row firstRow + i, so there
  // must be one entry per step.
  BacktestInput input{.history = &s.history,
                      .superzahlen = setup.superzahlen,
                      .ticketDigit = setup.ticketDigit,
                      .threeSupplementaryClass = hasThreeSupplementaryClass(s.evaluationFileName),
                      .firstRow = drawCount - steps + 1,
                      .parameters = parameters};
  const auto showProgress = [&con](int done, int total) {
    writeStatusRow(con, 24,
                   cp437(u8" Rückblick wird berechnet: ") + formatMaskedInt("###", done) + " von " +
                       formatMaskedInt("###", total) + " Ziehungen",
                   con.scheme().highlight);
    // An abort leaves by an exception through runBacktest, which joins its threads first. Using
    // the console here is possible because progress runs on the calling thread only.
    con.pollAbortKey();
  };
  // runBacktest reports only once work is under way, so the zero state is drawn and presented
  // beforehand.
  showProgress(0, steps);
  con.present();
  const std::vector<StepOutcome> outcomes = runBacktest(
      input, BacktestOptions{.progress = showProgress, .checkPoint = [&con] { con.pollAbortKey(); }});

  const bool rangesLowered =
      std::any_of(parameters.begin(), parameters.end(), [&](const ProgramParameters& p) {
        // Early steps have a shorter history and may run with smaller ranges than the stored ones.
        // One such step is enough for the header to mention it.
        return p.reductionRange != setup.stored.reductionRange ||
               p.exclusionRange != setup.stored.exclusionRange;
      });
  BacktestResult result{
      .header = {.created = app.clock.now(),
                 .evaluationFileName = s.evaluationFileName,
                 .drawCount = drawCount,
                 .stored = setup.stored,
                 .rangesLowered = rangesLowered,
                 .ticketDigit = setup.ticketDigit},
      .summary = summarize(outcomes, setup.stored.reductionError, input.threeSupplementaryClass)};
  // The same list of pages is written to the file and shown, so pages are added in reading order.
  std::vector<StatisticsPage> pages = backtestPages(result.header, result.summary);
  // The euro page, once the history has dates and payouts for its steps.
  const DrawDateList dates = storedDrawDates(app);
  const PayoutTable payouts = storedPayouts(app);
  result.euros = backtestEuros(outcomes, dates, payouts);
  // The figures are kept in the result even when no step has payouts; only the page is left out
  // then.
  if (result.euros.steps > 0) pages.push_back(backtestEuroPage(result.euros));
  // "No popular lines" on in the filter file: the same steps once more with it.
  if (const LineFilters filters = storedLineFilters(app); filters.popularityOn()) {
    // The outcomes already found serve as the side without the filter, so only the filtered side
    // is calculated anew, with the same progress row and abort key.
    result.popular = comparePopular(
        input, outcomes, filters.mostPopularity, dates, payouts, [&](const BacktestInput& again) {
          return runBacktest(
              again, BacktestOptions{.progress = showProgress, .checkPoint = [&con] { con.pollAbortKey(); }});
        });
    pages.push_back(popularComparisonPage(*result.popular));
  }
  // Nothing is written before this point, so an abort during either run leaves the former result
  // file as it was.
  writeFileGuarded(app, kBacktestFile, backtestFileBytes(pages));
  writeStatusRow(con, 24, "", con.scheme().normal);
  con.beep();
  showPages(app, pages);
  return result;
}

}  // namespace

// Returns nothing when the user goes back to the menu. `steps` is both the proposal and the
// answer: the caller gets back the clamped or newly typed number, even when no run follows.
std::optional<BacktestResult> runBacktestJob(App& app, int& steps) {
  Console& con = app.console;
  BacktestSetup setup{storedCombinedParameters(app), storedSuperzahlen(app), storedTicketDigit(app)};
  const int drawCount = app.state.drawCount();
  // With too few draws for any step the form still shows 1, and refuses it.
  const int mostSteps = std::max(maxBacktestSteps(drawCount), 1);
  // The lower bound of 1 in mostSteps also keeps the clamp's limits in order when no step is
  // possible. A proposal of 100 with 40 possible becomes 40.
  steps = std::clamp(steps, 1, mostSteps);
  con.pollAbortKey();
  drawForm(con, app.state);
  // Filled by the check below, so that the run gets exactly the parameter sets that were tested.
  std::optional<std::vector<ProgramParameters>> parameters;
  const FormEnd end = runFormCycle(con, {.show = [&] { showFormValues(app, setup, steps); },
                                         .edit =
                                             [&] {
                                               restoreCorner(con);
                                               steps = editNumberField(con, kStepsRow, 20, 3, steps, "1");
                                               // Only the upper end is cut, 999 becoming 250 if no
                                               // more are possible; a number that is too small is
                                               // left to the check.
                                               steps = std::min(steps, mostSteps);
                                             },
                                         .check = [&]() -> std::optional<Refusal> {
                                           con.moveCursor(1, 1, false);
                                           parameters = backtestParameters(setup.stored, drawCount, steps);
                                           if (parameters) return std::nullopt;
                                           // Built from the same three values as the failed test,
                                           // so the refusal matches its cause.
                                           return refusedBacktest(setup.stored, drawCount, steps);
                                         },
                                         .accept = [] { return true; }});
  if (end == FormEnd::menu) return std::nullopt;
  // Needs a check that passed last before the form ended, since `parameters` is empty after a
  // refused one.
  return runSteps(app, setup, steps, *parameters);
}

}  // namespace lotto49
