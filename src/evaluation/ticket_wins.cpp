/*
 * Works out what the player's tickets have won in a draw and reports it on the two status rows.
 * The tickets and payouts files are read first; damage in either replaces the report. Otherwise
 * the entry becomes a dated draw, newDrawWins supplies one text per win, and the joined texts are
 * spread over both rows.
 */
#include "evaluation/ticket_wins.h"

#include <cstdlib>

#include "console/screen_elements.h"
#include "formats/file_names.h"
#include "formats/payouts_file.h"
#include "formats/tickets_file.h"
#include "frame/error_handler.h"
#include "tickets/ticket_report.h"

namespace lotto49 {

namespace {

// The parsed file, or nullopt when it is missing or damaged (then `damage`
// names it, the line and what is wrong).
template <class Parse>
auto readOwnFile(App& app, const std::string& name, Parse parse, Bytes& damage)
    -> std::optional<decltype(parse(std::string(), name))> {
  if (!existsGuarded(app, name)) return std::nullopt;
  const std::string bytes = readFileGuarded(app, name);
  try {
    return parse(bytes, name);
  } catch (const IoError& error) {
    // Only malformed content is turned into a message; other failures go on to the caller.
    if (error.kind != FailureKind::malformed) throw;
    // The first damaged file keeps its message: tickets are read before payouts.
    if (damage.empty()) damage = cp437(u8" Datei ") + name + ", " + cp437FromUtf8(error.detail);
    return std::nullopt;
  }
}

}  // namespace

void showTicketWins(App& app, const DrawEntry& entry) {
  Console& con = app.console;
  Bytes damage;
  const std::optional<TicketBook> book = readOwnFile(app, kTicketsFile, parseTicketsFile, damage);
  // A missing payouts file gives an empty table and does not stop the report.
  const PayoutTable payouts =
      readOwnFile(app, kPayoutsFile, parsePayoutsFile, damage).value_or(PayoutTable{});
  if (!damage.empty()) {
    writeStatusRow(con, 24, damage, con.scheme().alert);
    writeStatusRow(con, 25, cp437(u8" Die Datei ist beschädigt; die Tippscheine wurden nicht geprüft !"),
                   con.scheme().alert);
    con.setNormal();
    return;
  }
  const CalendarDate date{std::atoi(app.state.todayYear.c_str()), entry.date.month, entry.date.day};
  // An entry with day or month 0 has no date to look tickets up by, so nothing is shown.
  if (!book || !isRealDate(date)) return;
  DatedDraw dated;
  dated.date = date;
  dated.draw = entry.draw();
  const std::optional<int> superzahl = entry.superzahl;
  // -1 marks a Superzahl that is absent or outside 0..9.
  dated.superzahl = superzahl && *superzahl >= 0 && *superzahl <= 9 ? *superzahl : -1;
  const std::vector<Bytes> wins = newDrawWins(*book, dated, payouts);
  if (wins.empty()) return;
  Bytes text = " Tippscheine: ";
  for (std::size_t i = 0; i < wins.size(); ++i) text += (i == 0 ? "" : "; ") + wins[i];
  writeStatusRow(con, 24, text.substr(0, 80), con.scheme().highlight);
  // The second row starts with a blank and holds 79 more characters, so a text of 200 shows its
  // first 159.
  writeStatusRow(con, 25, text.size() > 80 ? " " + text.substr(80, 79) : Bytes(), con.scheme().highlight);
  con.setNormal();
}

}  // namespace lotto49
