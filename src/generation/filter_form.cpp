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
  std::string cents = std::to_string(value % 100);
  if (cents.size() < 2) cents.insert(0, "0");
  return std::to_string(value / 100) + "," + cents;
}

struct FormField {
  int row;
  int column;
  int width;
  int LineFilters::*value;
};

// The form's fields in their order: label columns 4.., values at 44 and 54.
constexpr FormField kFields[] = {
    {5, 44, 3, &LineFilters::sumFrom},      {5, 54, 3, &LineFilters::sumTo},
    {7, 44, 1, &LineFilters::oddFrom},      {7, 54, 1, &LineFilters::oddTo},
    {9, 44, 1, &LineFilters::lowFrom},      {9, 54, 1, &LineFilters::lowTo},
    {11, 44, 1, &LineFilters::longestRun},  {13, 44, 1, &LineFilters::leastDecades},
    {15, 44, 1, &LineFilters::mostRepeats}, {17, 44, 3, &LineFilters::mostPopularity},
};

void drawFilterForm(Console& con, const ProgramState& state) {
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  drawTitleLine(con, "      F I L T E R         ");
  showTodayDateLine(con, state);
  con.writeAt(3, 4, cp437(u8"FÜR DIE SPIELE VON MENÜ 1 UND 2; JEDER FILTER IST MIT SEINEN GRENZEN AUS."));
  con.writeAt(5, 4, "SUMME DER ZAHLEN         VON --->           BIS --->       (21 - 279)");
  con.writeAt(7, 4, "UNGERADE ZAHLEN          VON --->           BIS --->       (0 - 6)");
  con.writeAt(9, 4, "NIEDRIGE ZAHLEN (1-24)   VON --->           BIS --->       (0 - 6)");
  con.writeAt(11, 4, cp437(u8"LÄNGSTE FOLGE     HÖCHSTENS --->                          (1 - 6)"));
  con.writeAt(13, 4, "ZEHNERGRUPPEN    MINDESTENS --->                          (1 - 5)");
  con.writeAt(15, 4, cp437(u8"AUS DER LETZTEN ZIEHUNG HÖCHSTENS --->                    (0 - 6)"));
  con.writeAt(17, 4, cp437(u8"BELIEBTHEIT  HÖCHSTENS  (x 100) --->                      (0 = AUS)"));
  con.writeAt(18, 4,
              cp437(u8"(150: KEINE REIHE, DIE MEHR ALS 1,5 MAL SO OFT GESPIELT WIRD WIE DER DURCHSCHNITT)"));
}

void showFilterValues(Console& con, const LineFilters& f) {
  for (const FormField& field : kFields) {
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
  if (text.size() > width) text = text.substr(0, width - 2) + "..";
  return text;
}

void showFilterLine(Console& con, int row, const LineFilters& filters) {
  con.writeAt(row, 1, Bytes(80, ' '));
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
                                 filters.*field.value = editNumberField(
                                     con, field.row, field.column, field.width, value, std::to_string(value));
                                 showFilterValues(con, filters);
                               }
                             },
                         .check = [&]() -> std::optional<Refusal> {
                           con.moveCursor(1, 1, false);
                           const std::string_view refused = refusedFilterField(filters);
                           if (refused.empty()) return std::nullopt;
                           return Refusal{cp437FromUtf8(refused)};
                         },
                         .accept =
                             [&] {
                               writeFileGuarded(app, kLineFilterFile, encodeLineFilters(filters));
                               return true;
                             }});
  if (end == FormEnd::menu) throw MenuReentry{};
}

}  // namespace lotto49
