/*
 * Loads what the tickets screen needs and writes the ticket book back. Each file passes through
 * one reader that treats a missing file as empty and collects a damaged one as a message. The
 * caller then shows the first message and uses the writable flag to decide about storing.
 */
#include "ticket_screen/ticket_files.h"

#include "console/screen_elements.h"
#include "formats/draw_dates_file.h"
#include "formats/file_names.h"
#include "formats/superzahl_file.h"
#include "frame/error_handler.h"

namespace lotto49 {

namespace {

// The parsed file, or nullopt when it is missing; a damaged one is added to
// `damage` and gives nullopt too. Every other failure goes to the handler.
template <class Parse>
auto readKept(App& app, const std::string& name, Parse parse, std::vector<Bytes>& damage)
    -> std::optional<decltype(parse(std::string(), name))> {
  // The read stands outside the try block, so the catch below sees failures of the parser alone.
  if (!existsGuarded(app, name)) return std::nullopt;
  const std::string bytes = readFileGuarded(app, name);
  try {
    return parse(bytes, name);
  } catch (const IoError& error) {
    if (error.kind != FailureKind::malformed) throw;
    damage.push_back(cp437(u8" Datei ") + name + ", " + cp437FromUtf8(error.detail));
    return std::nullopt;
  }
}

}  // namespace

TicketData loadTicketData(App& app) {
  TicketData data;
  const std::string& evaluation = app.state.evaluationFileName;
  const std::size_t before = data.damage.size();
  if (auto book = readKept(app, kTicketsFile, parseTicketsFile, data.damage)) data.book = std::move(*book);
  // A missing and a damaged book both come back as nullopt; only a longer damage list tells them
  // apart. The comparison must therefore follow this read directly, before the other files add
  // messages.
  data.bookWritable = data.damage.size() == before;
  const SuperzahlList superzahlen =
      readKept(app, superzahlFileName(evaluation), parseSuperzahlFile, data.damage).value_or(SuperzahlList{});
  const DrawDateList dates =
      readKept(app, drawDatesFileName(evaluation), parseDrawDatesFile, data.damage).value_or(DrawDateList{});
  if (auto payouts = readKept(app, kPayoutsFile, parsePayoutsFile, data.damage))
    data.payouts = std::move(*payouts);
  const DrawHistory& history = app.state.history;
  data.history = datedHistory(history, alignedSuperzahlen(superzahlen, history.drawCount()),
                              alignedDrawDates(dates, history.drawCount()));
  return data;
}

void storeTicketBook(App& app, const TicketBook& book) {
  // Nothing here looks at bookWritable, so the caller must have checked it.
  writeFilesGuarded(app, {{kTicketsFile, formatTicketsFile(book)}});
}

void showDamage(Console& con, const std::vector<Bytes>& damage) {
  if (damage.empty()) return;
  con.beep();
  // Only the first entry is shown; the ticket book is read first, so its damage comes before that
  // of the other files.
  writeStatusRow(con, 24, damage.front(), con.scheme().alert);
  writeStatusRow(con, 25, cp437(u8" Die Datei ist beschädigt; es wird nichts darüber geschrieben !"),
                 con.scheme().alert);
  con.setNormal();
}

}  // namespace lotto49
