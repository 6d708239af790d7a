/*
 * Runs the wheel screens: a menu loop hands each key to the form, the report or the web page. The
 * form collects numbers and values, takes a known design or else searches for one, and passes the
 * games to storeWheel, which verifies them before anything is written. Report and web page from
 * the menu start from the stored games file instead. Games are bit masks throughout and become
 * rows of numbers only for the file. Console and program state are shared through App.
 */
#include "wheels/wheel_menu.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "console/form_cycle.h"
#include "console/form_fields.h"
#include "console/keys.h"
#include "console/screen_elements.h"
#include "formats/file_names.h"
#include "formats/info_report.h"
#include "formats/record_text.h"
#include "formats/reduction_list.h"
#include "formats/result_rows.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "generation/generation_results.h"
#include "generation/number_picker.h"
#include "reduction/reduction_report.h"
#include "statistics/german_numbers.h"
#include "statistics/page_view.h"
#include "text/number_format.h"
#include "wheels/shipped_designs.h"
#include "wheels/wheel_constructions.h"
#include "wheels/wheel_html.h"
#include "wheels/wheel_input.h"
#include "wheels/wheel_plan.h"
#include "wheels/wheel_report.h"
#include "wheels/wheel_search.h"

namespace lotto49 {

namespace {

constexpr int kMostStoredGames = 3003;  // the complete system of 14 numbers
constexpr int kNumbersRow = 4;
constexpr int kCountRow = 6;
constexpr int kGuaranteeRow = 8;
constexpr int kBudgetRow = 10;
constexpr int kListRow = 12;

const Bytes kMenuTitle = "    RAD MIT GARANTIE      ";
const Bytes kReportTitle = "    ABDECKUNG / GARANTIE  ";

// The cursor is left behind "AUSWAHL >", where the menu loop waits for the key; whoever writes
// elsewhere and keeps this screen has to put it back.
void drawWheelMenu(Console& con, const ProgramState& state) {
  con.pollAbortKey();
  startScreen(con, state, kMenuTitle);
  con.writeAt(5, 20, "(R) A D   M I T   G A R A N T I E");
  con.writeAt(7, 20, "(V) O L L S Y S T E M   (7 - 14 ZAHLEN)");
  con.writeAt(9, 20, "(A) B D E C K U N G   V O N   resu.dat");
  con.writeAt(11, 20, "(W) E B - S E I T E   (rad.html)");
  int row = 14;
  for (const Bytes& line : honestWordLines()) con.writeAt(row++, 3, line);  // rows 14..16
  con.writeAt(21, 1, Bytes(80, glyph::kDoubleHorizontal));
  con.writeAt(22, 71, "M=MENUE");
  con.writeAt(23, 11, "AUSWAHL >");
  con.moveCursor(23, 21, true);
}

// The inverse of maskOf, in ascending order: countr_zero finds the lowest set bit and mask & (mask
// - 1) clears it. 0b100101 gives 1, 3, 6; an empty mask gives an empty list.
std::vector<int> numbersOf(NumberMask mask) {
  std::vector<int> out;
  for (; mask != 0; mask &= mask - 1) out.push_back(std::countr_zero(mask) + 1);
  return out;
}

// Lists up to 49 numbers on two rows, 25 to a row and three columns each, right-aligned. Entry 0
// starts at column 3 of the first row, entry 25 at column 3 of the second. Both rows are blanked
// first, so that a shorter list leaves nothing of a longer one behind.
void showNumberList(Console& con, const std::vector<int>& numbers) {
  for (int r = 0; r < 2; ++r) con.writeAt(kListRow + r, 1, Bytes(80, ' '));
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string n = std::to_string(numbers[i]);
    con.writeAt(kListRow + static_cast<int>(i / 25), 3 + 3 * static_cast<int>(i % 25),
                std::string(3 - n.size(), ' ') + n);
  }
}

// Numbers typed one after the other, each ended by Enter; an empty field
// ends the list. Repeats and numbers outside 1..49 are left out.
std::vector<int> typedNumbers(Console& con) {
  std::vector<int> numbers;
  showNumberList(con, numbers);
  con.writeAt(15, 1, "   ZAHLEN TIPPEN:  JEDE MIT ENTER,  LEERES FELD = ENDE");
  for (;;) {
    const int i = static_cast<int>(numbers.size());
    // With all 49 numbers in the list there is nothing left to add, so the input ends by itself.
    if (i == 49) break;
    // The field lies on the next free place of the list, one column in because each place begins
    // with a blank. An empty field yields the 0 passed in, and a typed 0 ends the list as well.
    const int n = editNumberField(con, kListRow + i / 25, 4 + 3 * (i % 25), 2, 0, "");
    if (n == 0) break;
    if (n >= 1 && n <= 49 && std::find(numbers.begin(), numbers.end(), n) == numbers.end())
      numbers.push_back(n);
    // Sorted after each entry, so the list on screen stays ascending and the numbers go back in
    // the order in which design points are mapped onto them.
    std::sort(numbers.begin(), numbers.end());
    showNumberList(con, numbers);
  }
  return numbers;
}

// The numbers the last reduction left: 1..49 without those in "redu.dat"
// (all 49 when there is none).
std::vector<int> numbersLeftByReduction(App& app) {
  const ReductionList list = readIfPresentGuarded(
      app, kReductionListFile, ReductionList{},
      [](const std::string& bytes, const std::string& name) { return parseReductionList(bytes, name); });
  // Starts from all numbers and clears those listed. A number listed twice does no harm; one
  // outside 1..49 is skipped, as it has no bit in the mask.
  NumberMask mask = kAllNumbers;
  for (const std::int16_t n : list.numbers)
    if (n >= 1 && n <= 49) mask &= ~(NumberMask{1} << (n - 1));
  return numbersOf(mask);
}

void clearRows(Console& con, int first, int last) {
  for (int r = first; r <= last; ++r) con.writeAt(r, 1, Bytes(80, ' '));
}

// "R": the 7 x 7 grid, on which the numbers not played are taken out;
// "T": typed; "U": what the reduction left; "B": as they are.
void chooseNumbers(App& app, std::vector<int>& numbers) {
  Console& con = app.console;
  con.moveCursor(kNumbersRow, 74, true);
  for (;;) {
    const Key key = Console::upperCase(con.waitKey());
    if (key == "R") {
      ReducedSet out;
      drawNumberGrid(con, out);
      con.writeAt(14, 1, "   NICHT GESPIELT?    --->");
      pickReducedNumbers(con, out);
      // The grid yields the numbers taken out, so the played ones are the complement. The shift
      // needs each picked number to lie in 1..49.
      NumberMask mask = kAllNumbers;
      for (const std::int16_t n : out) mask &= ~(NumberMask{1} << (n - 1));
      numbers = numbersOf(mask);
      clearRows(con, 14, 20);
      break;
    }
    if (key == "T") {
      numbers = typedNumbers(con);
      clearRows(con, 14, 20);
      break;
    }
    if (key == "U") {
      numbers = numbersLeftByReduction(app);
      break;
    }
    // Leaves `numbers` as it came in, which on the first pass through the form is the empty list.
    // A key without a meaning here just waits for the next one.
    if (key == "B" || key == keys::kEnter) break;
  }
  showNumberList(con, numbers);
}

// The complete system has its guarantee fixed and needs no search, so with `full` the guarantee
// and budget rows are left out.
void drawWheelForm(Console& con, const ProgramState& state, bool full) {
  con.pollAbortKey();
  startScreen(con, state, full ? Bytes("    VOLLSYSTEM            ") : kMenuTitle);
  con.writeAt(kNumbersRow, 3, "ZAHLEN:  (R)ASTER  (T)IPPEN  (U)EBRIGE AUS redu.dat  (B)LEIBEN  --->");
  con.writeAt(kCountRow, 3, "ANZAHL DER ZAHLEN =");
  if (full) return;
  con.writeAt(kGuaranteeRow, 3, "GARANTIE:      RICHTIGE, WENN      DER ZAHLEN GEZOGEN WERDEN");
  con.writeAt(kBudgetRow, 3, "ZEITRAHMEN:      SEKUNDEN          STARTWERT");
}

void showWheelValues(Console& con, const std::vector<int>& numbers, const WheelInput& in, bool full) {
  // Blanked first because the count is written without padding: 7 over 49 would otherwise read 79.
  con.writeAt(kCountRow, 23, Bytes(4, ' '));
  con.writeAt(kCountRow, 23, std::to_string(numbers.size()));
  showNumberList(con, numbers);
  if (full) return;
  con.writeAt(kGuaranteeRow, 14, formatMaskedInt("##", in.right));
  con.writeAt(kGuaranteeRow, 34, formatMaskedInt("##", in.drawn));
  con.writeAt(kBudgetRow, 15, formatMaskedInt("###", in.seconds));
  con.writeAt(kBudgetRow, 48, formatMaskedInt("####", in.seed));
}

// A known design for the request, mapped onto the numbers: the
// constructions, the shipped designs, the complete system.
std::optional<std::vector<NumberMask>> knownWheel(const std::vector<int>& numbers, const WheelInput& in) {
  // Expects values that passed refusedWheelField, with at least 7 numbers. The order matters only
  // for the first test: 6 right of 6 drawn takes the complete system as long as it can be stored,
  // up to 14 numbers, since C(14, 6) = 3003 and C(15, 6) = 5005.
  const int v = static_cast<int>(numbers.size());
  if (in.right == in.drawn && in.drawn == 6 && binomial(v, 6) <= kMostStoredGames)
    return mapOntoNumbers(fullSystem(v), numbers);
  // These two designs need no mapping: with v = 49 the chosen numbers are 1..49 themselves.
  if (v == 49 && in.drawn == 6 && in.right == 3) return lotto49ThreeRight();
  if (v == 49 && in.drawn == 6 && in.right == 2) return lotto49TwoRight();
  // The designs from here to the 27-number one fit a single v, m and t each; a request that
  // differs in one of them goes on to the search.
  if (v == 22 && in.drawn == 3 && in.right == 3) return mapOntoNumbers(steiner3_6_22(), numbers);
  if (v == 26 && in.drawn == 3 && in.right == 3) return mapOntoNumbers(steiner3_6_26(), numbers);
  if (v == 27 && in.drawn == 4 && in.right == 3) return mapOntoNumbers(lotto27FourThree(), numbers);
  if (v <= 10 && in.drawn == 2 && in.right == 2) return mapOntoNumbers(pairCovering(v), numbers);
  return std::nullopt;
}

// The first field the form refuses: the values' bounds, then a search
// that would not fit (too many m-sets).
std::optional<Refusal> refusedWheel(const std::vector<int>& numbers, const WheelInput& in) {
  // The bounds come first, since the steps below work with the checked values. A known design is
  // accepted before the size limit is looked at, because it needs no search.
  if (auto field = refusedWheelField(in)) return Refusal{*field};
  if (knownWheel(numbers, in)) return std::nullopt;
  // Goes down from 49 to the largest count of numbers whose m-sets the search still takes, so that
  // the refusal can name that bound.
  int most = 49;
  while (binomial(most, in.drawn) > kMaxSearchSets) --most;
  if (static_cast<int>(numbers.size()) > most) return Refusal{"ZAHLEN (7  - " + std::to_string(most) + ")"};
  return std::nullopt;
}

// The search with its progress on rows 15 to 18. It ends on its own after
// the moves its plan gives each size; F4 or the end of the time budget, a
// safety stop, ends it early and keeps the best wheel found so far, which
// is then said.
std::vector<NumberMask> searchWithProgress(Console& con, const std::vector<int>& numbers,
                                           const WheelInput& in) {
  clearRows(con, 14, 20);
  con.setHighlight();
  con.writeAt(15, 3, cp437(u8"SUCHE LÄUFT  (F4 BEENDET SIE UND BEHÄLT DAS BESTE RAD)"));
  con.setNormal();
  const auto start = std::chrono::steady_clock::now();
  const WheelPlan plan =
      wheelPlan(static_cast<int>(numbers.size()), in.drawn, in.right, static_cast<std::uint64_t>(in.seed));
  // Called by the search as it goes on: true lets it continue, false ends it. The time budget is
  // therefore tested only when a call comes, and the search may run a little beyond it.
  const AnnealCallback progress = [&](const AnnealProgress& p) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    con.writeAt(17, 3,
                cp437(u8"GRÖSSE ") + rightAligned(std::to_string(p.blocks), 4) + "   OFFEN " +
                    rightAligned(groupedInt(p.cost), 9) + "   BESTES RAD " +
                    rightAligned(p.bestSize == 0 ? std::string("--") : std::to_string(p.bestSize), 4) +
                    " SPIELE   " + rightAligned(std::to_string(static_cast<int>(seconds)), 3) + " S");
    // The abort key arrives as an exception. Caught here it becomes an ordinary stop, and the
    // search still returns its best wheel; let through, it would unwind past the search and that
    // wheel would be lost.
    try {
      con.pollAbortKey();
    } catch (const UserAbort&) {
      return false;  // F4 here ends the search, not the run
    }
    // Limits the screen updates to about five a second, however often the search reports.
    con.presentAtMostEvery(std::chrono::milliseconds(200));
    return seconds < in.seconds;
  };
  const ChainOutcome out = searchWheelChains(plan.request, plan.movesPerSize, plan.chains, progress);
  // The notice is for a wheel that was cut short. Without any wheel it is left out, and storeWheel
  // reports the empty result.
  if (out.stopped && !out.best.empty()) {
    writeStatusRow(con, 24,
                   cp437(u8" Vorzeitig beendet: das beste Rad bis dahin (voller Lauf: evtl. ein kleineres)"),
                   con.scheme().highlight);
    con.waitKey();
  }
  // The search works on points 0..v-1; only here do they become the player's numbers.
  return mapOntoNumbers(out.best, numbers);
}

// Numbers ascend within a row because numbersOf yields them so, and then the rows are sorted. A
// game must not have more numbers than a ResultRow has places, as the index is not checked.
std::vector<ResultRow> rowsOf(const std::vector<NumberMask>& games) {
  std::vector<ResultRow> rows;
  for (NumberMask g : games) {
    ResultRow row{};
    std::size_t i = 0;
    for (int n : numbersOf(g)) row[i++] = static_cast<std::int16_t>(n);
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Entries outside 1..49 are skipped, but the row still yields a mask, so the number of games
// equals the number of rows.
std::vector<NumberMask> gamesOf(const std::vector<ResultRow>& rows) {
  std::vector<NumberMask> games;
  for (const ResultRow& row : rows) {
    NumberMask g = 0;
    for (const std::int16_t n : row)
      if (n >= 1 && n <= 49) g |= NumberMask{1} << (n - 1);
    games.push_back(g);
  }
  return games;
}

// "refe.dat" of a wheel: the header, what it guarantees on which numbers,
// its report over all draws, the word on guarantees and the end line.
Bytes wheelInfoBytes(App& app, const DateTime& start, const std::vector<NumberMask>& games,
                     const std::vector<int>& numbers, const WheelInput& in, const CoverageCounts& draws) {
  RecordWriter out;
  writeInfoHeader(out, start, app.clock.now());
  writeBlankLine(out);
  out.writeText(cp437(u8" RAD MIT GARANTIE (GEPRÜFT): ") +
                counted(static_cast<int>(games.size()), "SPIEL", "SPIELE"));
  out.endLine();
  out.writeText(" GARANTIE: " + guaranteeText(in.right, in.drawn, static_cast<int>(numbers.size())));
  out.endLine();
  out.writeText(" ZAHLEN:");
  out.endLine();
  // Writes 25 numbers to a line; the min keeps the last part within the list. 49 numbers give
  // lines of 25 and 24.
  for (std::size_t i = 0; i < numbers.size(); i += 25) {
    std::vector<int> part(numbers.begin() + static_cast<std::ptrdiff_t>(i),
                          numbers.begin() + static_cast<std::ptrdiff_t>(std::min(numbers.size(), i + 25)));
    out.writeText(" " + numbersText(maskOf(part)));
    out.endLine();
  }
  writeBlankLine(out);
  // These draws were counted with no holes kept, so the report is given 0 as its threshold.
  for (const Bytes& line : coverageReportLines(draws, {.games = static_cast<int>(games.size())}, 0)) {
    out.writeText(line.empty() ? Bytes(" ") : " " + line);
    out.endLine();
  }
  writeBlankLine(out);
  for (const Bytes& line : honestWordLines()) {
    out.writeText(" " + line);
    out.endLine();
  }
  out.writeText(kInfoEndLine);
  out.endLine();
  return out.take();
}

std::vector<PageLine> asPageLines(const std::vector<Bytes>& lines) {
  std::vector<PageLine> out;
  out.reserve(lines.size());
  for (const Bytes& l : lines) out.push_back({" " + l});
  return out;
}

// The report pages of a set of games: over all draws, then what holds on
// the numbers of the games (every m-set, m = 2..6).
std::vector<StatisticsPage> reportPages(const std::vector<NumberMask>& games, const CoverageCounts& draws) {
  // The draws passed in must have been counted with holes below guaranteed + 1, the threshold
  // named here.
  const std::vector<Bytes> first =
      coverageReportLines(draws, {.games = static_cast<int>(games.size())}, draws.guaranteed + 1);
  // The union of the games, which can be smaller than the set of numbers the wheel was asked for.
  NumberMask used = 0;
  for (NumberMask g : games) used |= g;
  const int v = std::popcount(used);
  std::vector<Bytes> second = honestWordLines();
  second.emplace_back("");
  second.push_back("AUF DEN " + std::to_string(v) + " ZAHLEN DER SPIELE:");
  // An m-set cannot be larger than the set it is drawn from, hence the min. With no games v is 0
  // and the loop does not run.
  for (int m = 2; m <= std::min(6, v); ++m) {
    const CoverageCounts c = coverage(games, {.numbers = used, .m = m, .holesWanted = 0, .threads = 0});
    second.push_back(c.guaranteed == 0 ? "KEINE GARANTIE, WENN " + std::to_string(m) + " DER " +
                                             std::to_string(v) + " ZAHLEN GEZOGEN WERDEN"
                                       : "MINDESTENS " + guaranteeText(c.guaranteed, m, v));
  }
  return {{kReportTitle, asPageLines(first)}, {kReportTitle, asPageLines(second)}};
}

// Counts twice because the threshold for the holes is known only after the first pass. With a
// guarantee of 2 the second pass keeps up to five draws whose best game has fewer than 3 hits,
// which means exactly 2.
void showReport(App& app, const std::vector<NumberMask>& games) {
  Console& con = app.console;
  writeStatusRow(con, 24, cp437(u8" Alle 13.983.816 Ziehungen werden gezählt ..."), con.scheme().highlight);
  // Puts the message on the screen before the count starts, as nothing is drawn while it runs.
  con.present();
  const CoverageCounts draws = coverage(games, {.holeBelow = 0, .threads = 0});
  CoverageCounts withHoles =
      coverage(games, {.holeBelow = draws.guaranteed + 1, .holesWanted = 5, .threads = 0});
  showPages(app, reportPages(games, withHoles));
}

// Verified, then stored as "resu.dat" (with an empty "comb.dat" and the
// wheel's "refe.dat") in one group, then its report.
void storeWheel(App& app, const DateTime& start, const std::vector<NumberMask>& games,
                const std::vector<int>& numbers, const WheelInput& in) {
  Console& con = app.console;
  const NumberMask mask = maskOf(numbers);
  // Known designs and search results alike are verified here, on the chosen numbers. A wheel that
  // fails leaves the stored files as they were.
  if (games.empty() || !verifyWheel(games, mask, in.drawn, in.right)) {
    writeStatusRow(con, 24, cp437(u8" Kein Rad gefunden, das die Garantie hält: nichts gespeichert"),
                   con.scheme().highlight);
    con.waitKey();
    return;
  }
  if (static_cast<int>(games.size()) > kMostStoredGames) {
    writeStatusRow(con, 24, " Mehr als 3003 Spiele: nicht gespeichert", con.scheme().highlight);
    con.waitKey();
    return;
  }
  const CoverageCounts draws = coverage(games, {.holesWanted = 0, .threads = 0});
  // The tags change only once both refusals are passed, so a rejected wheel leaves them alone.
  app.state.resultTags.gamesTag = "B";
  app.state.resultTags.infoTag = "B";
  app.state.resultTags.combinationsTag = "B";
  writeFilesGuarded(app, {{kGamesFile, recordFileBytes(rowsOf(games))},
                          {kCombinationsFile, recordFileBytes({})},
                          {kInfoFile, wheelInfoBytes(app, start, games, numbers, in, draws)}});
  con.beep();
  showReport(app, games);
}

// With `full` the form asks only for numbers: the guarantee stays at 6 right of 6 drawn and the
// editing stops before the other fields.
void runWheelForm(App& app, bool full) {
  Console& con = app.console;
  std::vector<int> numbers;
  WheelInput in{.numbers = 0, .right = full ? 6 : 3, .drawn = full ? 6 : 3, .seconds = 60, .seed = 1};
  drawWheelForm(con, app.state, full);
  const FormEnd end =
      runFormCycle(con, {.show = [&] { showWheelValues(con, numbers, in, full); },
                         .edit =
                             [&] {
                               chooseNumbers(app, numbers);
                               in.numbers = static_cast<int>(numbers.size());
                               showWheelValues(con, numbers, in, full);
                               if (full) return;
                               in.right = editNumberField(con, kGuaranteeRow, 15, 1, in.right, "3");
                               in.drawn = editNumberField(con, kGuaranteeRow, 35, 1, in.drawn, "3");
                               in.seconds = editNumberField(con, kBudgetRow, 15, 3, in.seconds, "60");
                               in.seed = editNumberField(con, kBudgetRow, 48, 4, in.seed, "1");
                             },
                         .check = [&]() -> std::optional<Refusal> {
                           // The count follows the list on each check, so the bounds are tested
                           // against the numbers now chosen.
                           in.numbers = static_cast<int>(numbers.size());
                           // 14 is the largest count whose complete system stays within
                           // kMostStoredGames.
                           if (full && (in.numbers < 7 || in.numbers > 14))
                             return Refusal{"ZAHLEN (7  - 14)"};
                           return refusedWheel(numbers, in);
                         },
                         .accept = [] { return true; }});
  if (end == FormEnd::menu) return;
  // Taken after the form is accepted and before the wheel is made, so the two times in the info
  // header enclose the work.
  const DateTime start = app.clock.now();
  const std::optional<std::vector<NumberMask>> known = knownWheel(numbers, in);
  // For the complete system the search is not reached: with 7 to 14 numbers knownWheel has the
  // answer.
  storeWheel(app, start, known ? *known : searchWithProgress(con, numbers, in), numbers, in);
}

// Reads the games file afresh on each call, so report and web page also serve games that did not
// come from this form.
std::vector<NumberMask> storedGames(App& app) {
  return gamesOf(readParsedGuarded(app, kGamesFile, [](const std::string& bytes, const std::string& name) {
    return parseResultRows(bytes, name);
  }));
}

void writeWheelPage(App& app) {
  Console& con = app.console;
  const std::vector<NumberMask> games = storedGames(app);
  writeStatusRow(con, 24, cp437(u8" Alle 13.983.816 Ziehungen werden gezählt ..."), con.scheme().highlight);
  con.present();
  // Only the guarantee of this first count is used; it sets the threshold for the holes of the
  // second.
  const CoverageCounts draws = coverage(games, {.holesWanted = 0, .threads = 0});
  WheelPage page{
      .created = app.clock.now(),
      .games = static_cast<int>(games.size()),
      .draws = coverage(games, {.holeBelow = draws.guaranteed + 1, .holesWanted = 5, .threads = 0})};
  NumberMask used = 0;
  for (NumberMask g : games) used |= g;
  page.numbers = std::popcount(used);
  // Starts at m = 2 and appends in order, so entry m - 2 belongs to m as the page expects. Fewer
  // than six numbers in use give a shorter list.
  for (int m = 2; m <= std::min(6, page.numbers); ++m)
    page.guaranteeByM.push_back(
        coverage(games, {.numbers = used, .m = m, .holesWanted = 0, .threads = 0}).guaranteed);
  writeFileGuarded(app, kWheelPageFile, wheelHtml(page));
  writeStatusRow(con, 24, "", con.scheme().normal);
  showCornerMessage(con, kWheelPageFile, "geschrieben");
}

}  // namespace

// Shows the menu and carries out the chosen item until "M" leaves the endless loop by throwing
// MenuReentry. The inner loop waits for keys without redrawing; an item that takes over the screen
// ends it, so the menu is drawn anew.
[[noreturn]] void runWheelMenu(App& app) {
  Console& con = app.console;
  for (;;) {
    drawWheelMenu(con, app.state);
    for (bool redraw = false; !redraw;) {
      const Key key = Console::upperCase(con.waitKey());
      redraw = true;
      if (key == "R") {
        runWheelForm(app, false);
      } else if (key == "V") {
        runWheelForm(app, true);
      } else if (key == "A") {
        showReport(app, storedGames(app));
      } else if (key == "W") {
        writeWheelPage(app);
        // The web page leaves the menu on the screen, so it is enough to put the cursor back, and
        // the message it showed stays visible.
        con.moveCursor(23, 21, true);
        redraw = false;
      } else if (key == "M") {
        throw MenuReentry{};
      } else {
        redraw = false;
      }
    }
  }
}

}  // namespace lotto49
