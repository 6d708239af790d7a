/*
 * Shows, edits and stores the line filters, and sums them up in one line for other forms. Two
 * tables describe the form: one holds the fixed labels, the other ties each input position to a
 * member of LineFilters, so display and editing run over the same list. The form works on its own
 * copy of the filters, which goes to the file only when the form is accepted.
 */
#include "generation/filter_form.h"

#include <string>

#include "console/form_cycle.h"
#include "console/form_fields.h"
#include "console/screen_elements.h"
#include "formats/file_names.h"
#include "frame/active_mark.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

std::string range(int from, int to) { return std::to_string(from) + "-" + std::to_string(to); }

// The hundredths of a score as "1,50".
std::string hundredths(int value) {
  // Pads the cents to two digits: 105 becomes "1,05", where the bare remainder would give "1,5".
  // The value must not be negative.
  std::string cents = std::to_string(value % 100);
  if (cents.size() < 2) cents.insert(0, "0");
  return std::to_string(value / 100) + "," + cents;
}

// One input position and the filter value behind it. The member pointer lets one loop show or edit
// every field, so a new filter value needs an entry here but no code in those loops.
struct FormField {
  int row;
  int column;
  int width;
  int LineFilters::*value;
};

// The form's fields in their order: labels from column 4, "--->" at 33..36, the
// first value at 38, "BIS --->" at 43, the second value at 52, the bounds at 60.
constexpr FormField kFields[] = {
    {5, 38, 3, &LineFilters::sumFrom},      {5, 52, 3, &LineFilters::sumTo},
    {7, 38, 1, &LineFilters::oddFrom},      {7, 52, 1, &LineFilters::oddTo},
    {9, 38, 1, &LineFilters::lowFrom},      {9, 52, 1, &LineFilters::lowTo},
    {11, 38, 1, &LineFilters::longestRun},  {13, 38, 1, &LineFilters::leastDecades},
    {15, 38, 1, &LineFilters::mostRepeats}, {17, 38, 3, &LineFilters::mostPopularity},
};

struct FormRow {
  int row;
  const char8_t* label;
  bool range;  // "VON" and "BIS"
  // Display text only; the limits that count are those of refusedFilterField, so a change there
  // must be repeated here.
  const char* bounds;
};

// The rows must match those of kFields, and an entry with `range` set needs two fields there, at
// the columns 38 and 52.
constexpr FormRow kRows[] = {
    {5, u8"SUMME DER ZAHLEN         VON", true, "(21 - 279)"},
    {7, u8"UNGERADE ZAHLEN          VON", true, "(0 - 6)"},
    {9, u8"NIEDRIGE ZAHLEN (1-24)   VON", true, "(0 - 6)"},
    {11, u8"LÄNGSTE FOLGE      HÖCHSTENS", false, "(1 - 6)"},
    {13, u8"ZEHNERGRUPPEN     MINDESTENS", false, "(1 - 5)"},
    {15, u8"VORWOCHENZAHLEN    HÖCHSTENS", false, "(0 - 6)"},
    {17, u8"BELIEBTHEIT (x100) HÖCHSTENS", false, "(0 = AUS)"},
};

void drawFilterForm(Console& con, const ProgramState& state) {
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  drawTitleLine(con, "      F I L T E R         ");
  showTodayDateLine(con, state);
  con.writeAt(3, 4, cp437(u8"FÜR DIE SPIELE VON MENÜ 1 UND 2; JEDER FILTER IST MIT SEINEN GRENZEN AUS."));
  for (const FormRow& r : kRows) {
    // Converted before it is padded: an umlaut takes two bytes in UTF-8 but one in code page 437,
    // so padding first would shift the arrow of the rows with umlauts.
    Bytes label = cp437(r.label);
    label.resize(28, ' ');
    con.writeAt(r.row, 4, label + " --->");
    if (r.range) con.writeAt(r.row, 43, "BIS --->");
    con.writeAt(r.row, 60, r.bounds);
  }
  con.writeAt(18, 4, cp437(u8"150 = KEINE REIHE, DIE MEHR ALS 1,5-MAL SO OFT GESPIELT WIRD WIE IM MITTEL"));
}

void showFilterValues(Console& con, const LineFilters& f) {
  for (const FormField& field : kFields) {
    // Clears the old number first; otherwise 21 written over 279 would read 219.
    con.writeAt(field.row, field.column, Bytes(static_cast<std::size_t>(field.width) + 1, ' '));
    con.moveCursor(field.row, field.column, false);
    con.writeFreeInt(f.*field.value);
  }
  showFilterLine(con, 20, f);
}

}  // namespace

LineFilters storedLineFilters(App& app) {
  return readIfPresentGuarded(
      app, kLineFilterFile, LineFilters{},
      [](std::string_view bytes, const std::string&) { return decodeLineFilters(bytes); });
}

// The parts follow the order of the form, and a filter that is off leaves no trace. `width` must
// be at least 2, the room for the dots that mark a cut.
Bytes filterSummary(const LineFilters& f, std::size_t width) {
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "  ") + part; };
  if (f.sumOn()) add("SUMME " + range(f.sumFrom, f.sumTo));
  if (f.oddOn()) add("UNGERADE " + range(f.oddFrom, f.oddTo));
  if (f.lowOn()) add("NIEDRIGE " + range(f.lowFrom, f.lowTo));
  if (f.runOn()) add("FOLGE BIS " + std::to_string(f.longestRun));
  if (f.decadesOn()) add("ZEHNER AB " + std::to_string(f.leastDecades));
  if (f.repeatsOn()) add("WIEDERHOLT BIS " + std::to_string(f.mostRepeats));
  if (f.popularityOn()) add("BELIEBT BIS " + hundredths(f.mostPopularity));
  if (text.empty()) text = "AUS";
  // The cut may fall inside a part: at width 61, 59 characters stay and ".." follows.
  if (text.size() > width) text = text.substr(0, width - 2) + "..";
  return text;
}

void showFilterLine(Console& con, int row, const LineFilters& filters) {
  // Blanks the whole row, so that a shorter summary leaves no rest of a longer one.
  con.writeAt(row, 1, Bytes(80, ' '));
  // The lead takes 18 columns and the summary at most 61, so the text ends at column 79 at the
  // latest.
  con.writeAt(row, 1, "   FILTER    ---> " + filterSummary(filters, 80 - 19));
}

void runFilterForm(App& app) {
  Console& con = app.console;
  LineFilters filters = storedLineFilters(app);
  con.pollAbortKey();
  drawFilterForm(con, app.state);
  const FormEnd end =
      runFormCycle(con, {.show = [&] { showFilterValues(con, filters); },
                         .edit =
                             [&] {
                               for (const FormField& field : kFields) {
                                 const int value = filters.*field.value;
                                 // Stored at once, so the redraw after each field shows the new
                                 // value and the summary line follows while the user is still
                                 // editing.
                                 filters.*field.value = editNumberField(
                                     con, field.row, field.column, field.width, value, std::to_string(value));
                                 showFilterValues(con, filters);
                               }
                             },
                         .check = [&]() -> std::optional<Refusal> {
                           con.moveCursor(1, 1, false);
                           // An empty answer means that all values are acceptable; otherwise it is
                           // UTF-8 text and is converted for the screen.
                           const std::string_view refused = refusedFilterField(filters);
                           if (refused.empty()) return std::nullopt;
                           return Refusal{cp437FromUtf8(refused)};
                         },
                         .accept =
                             [&] {
                               writeFileGuarded(app, kLineFilterFile, encodeLineFilters(filters));
                               return true;
                             }});
  // Thrown only after the form cycle has ended. Edits that were not accepted vanish with the local
  // copy, and the file keeps its old content.
  if (end == FormEnd::menu) throw MenuReentry{};
}

}  // namespace lotto49
