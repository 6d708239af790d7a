/*
 * Draws the ticket list with its money, waits for a key and carries it out, in an endless loop
 * that a thrown control type ends. A pass begins by loading the ticket data and checking the whole
 * book, so a command that changes the book just stores it and the next pass shows the new figures.
 * Commands that store the book first ask whether it may be written. The views for one ticket, the
 * total and the printer turn report texts into pages and hand them to the same page viewer.
 */
#include "ticket_screen/ticket_menu.h"

#include <algorithm>

#include "console/form_fields.h"
#include "console/keys.h"
#include "console/screen_elements.h"
#include "formats/file_names.h"
#include "formats/result_rows.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "statistics/page_view.h"
#include "ticket_screen/ticket_files.h"
#include "ticket_screen/ticket_form.h"
#include "tickets/balance_chart.h"
#include "tickets/money_balance.h"
#include "tickets/ticket_html.h"
#include "tickets/ticket_report.h"

namespace lotto49 {

namespace {

// The list fills rows 5 to 17; row 18 is for the note on further tickets and row 19 for the
// totals, so a longer list would write over both.
constexpr int kListFirstRow = 5;
constexpr int kListRows = 13;
const char* const kTitle = "   TIPPSCHEINE / GELD     ";

// Cuts as well as pads: a name of 25 characters loses its last 5 in a 20 wide column, and the
// columns after it stay in place.
Bytes padded(Bytes text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Unlike padded, a text that is too wide is kept whole, so an amount loses no digits and pushes
// the rest of the row to the right.
Bytes rightAligned(const Bytes& text, std::size_t width) {
  return text.size() >= width ? text : Bytes(width - text.size(), ' ') + text;
}

// Number, name, days and field count take 3 + 1 + 20 + 1 + 5 + 5 = 35 characters, as many as
// "GESAMT" with its blanks in drawList; change both together, or the totals no longer stand under
// their columns. Fees are counted into the stake column.
Bytes listRow(int number, const Ticket& ticket, const MoneyTotals& totals) {
  return rightAligned(std::to_string(number), 3) + " " + padded(ticket.name, 20) + " " +
         padded(daysText(ticket.days), 5) + rightAligned(std::to_string(fieldCount(ticket)), 5) +
         rightAligned(std::to_string(totals.draws), 6) +
         rightAligned(formatEuroDisplay(totals.staked + totals.fees), 12) +
         rightAligned(formatEuroDisplay(totals.won), 12) + rightAligned(formatEuroDisplay(totals.net()), 12);
}

// The offset is the index of the first ticket shown, counted from 0. Tickets and their checks are
// read with the same index, so the check must come from this very book.
void drawList(App& app, const TicketData& data, const BookCheck& check, int offset) {
  Console& con = app.console;
  startScreen(con, app.state, kTitle);
  con.writeAt(3, 1, cp437(u8"Nr. Name                 Tage Feld. Zieh. Einsatz EUR  Gewinn EUR   Saldo EUR"));
  const int count = static_cast<int>(data.book.tickets.size());
  for (int i = 0; i < kListRows && offset + i < count; ++i) {
    const std::size_t t = static_cast<std::size_t>(offset) + static_cast<std::size_t>(i);
    con.writeAt(kListFirstRow + i, 1, listRow(offset + i + 1, data.book.tickets[t], check.tickets[t].totals));
  }
  if (count == 0) con.writeAt(kListFirstRow, 5, "Noch kein Tippschein gespeichert: (N)EU legt einen an.");
  // With 30 tickets and offset 26 the note reads 27 to 30 of 30: the minimum keeps a short last
  // page from naming tickets that do not exist.
  if (count > kListRows) {
    con.writeAt(kListFirstRow + kListRows, 5,
                "Scheine " + std::to_string(offset + 1) + " bis " +
                    std::to_string(std::min(count, offset + kListRows)) + " von " + std::to_string(count) +
                    "   (+/-) weitere");
  }
  con.writeAt(19, 1,
              "    GESAMT" + Bytes(25, ' ') + rightAligned(std::to_string(check.total.draws), 6) +
                  rightAligned(formatEuroDisplay(check.total.staked + check.total.fees), 12) +
                  rightAligned(formatEuroDisplay(check.total.won), 12) +
                  rightAligned(formatEuroDisplay(check.total.net()), 12));
  con.writeAt(
      20, 5,
      cp437(u8"Gebühr je Schein ") + euroText(data.book.feePerTicket) + cp437(u8" (im Einsatz enthalten)"));
  con.writeAt(20, 59, "W=WEB-SEITE geld.html");
  con.writeAt(21, 1, Bytes(80, glyph::kDoubleHorizontal));
  con.writeAt(22, 1,
              cp437(u8"N=NEU B=BEARB. L=LÖSCHEN U=RESU.DAT A=ANSEHEN G=GESAMT F=GEBÜHR D=DRUCK M=MENUE"));
  con.writeAt(23, 11, "AUSWAHL >");
  showDamage(con, data.damage);
  con.moveCursor(23, 21, true);
}

// A ticket number typed after the prompt, or nullopt.
std::optional<std::size_t> askTicketNumber(Console& con, std::size_t count) {
  con.writeAt(23, 24, "Nr. des Scheins:     ");
  const int value = editNumberField(con, 23, 41, 3, 0, "");
  con.writeAt(23, 24, Bytes(30, ' '));
  // The user counts from 1 and the book from 0, so 1 becomes index 0. With an empty book every
  // entry is refused, and callers may use the index unchecked.
  if (value < 1 || static_cast<std::size_t>(value) > count) return std::nullopt;
  return static_cast<std::size_t>(value - 1);
}

// Texts are cut to 80 characters, the width of the double line on row 21.
std::vector<PageLine> linesOf(const std::vector<Bytes>& texts) {
  std::vector<PageLine> lines;
  lines.reserve(texts.size());
  for (const Bytes& text : texts) lines.push_back({text.substr(0, 80)});
  return lines;
}

// The pages of one ticket (or of all with `ticket` empty): the figures and
// the chart, then its draws.
std::vector<StatisticsPage> detailPages(const TicketData& data, const BookCheck& check,
                                        std::optional<std::size_t> ticket) {
  std::vector<Bytes> first;
  BookCheck shown;
  if (ticket) {
    first = ticketReport(data.book.tickets[*ticket], check.tickets[*ticket]);
    // The chart is computed from the ticket checks alone, so a check holding just this ticket
    // gives its own curve; the total in it may stay empty.
    shown.tickets = {check.tickets[*ticket]};
  } else {
    first = totalReport(data.book, check);
    shown = check;
  }
  first.push_back("");
  first.push_back("Verlauf des Saldos:");
  // Two blanks and 76 columns make 78, which linesOf leaves uncut.
  for (Bytes& row : balanceChart(cumulativeBalance(shown, data.history), 76, 8)) first.push_back("  " + row);
  std::vector<StatisticsPage> pages{{kTitle, linesOf(first)}};
  if (ticket) {
    const std::vector<Bytes> draws = ticketDrawLines(check.tickets[*ticket], data.history);
    // The last page takes what remains, and a ticket without draws adds no page.
    for (std::size_t i = 0; i < draws.size(); i += kPageLines) {
      const std::size_t end = std::min(draws.size(), i + kPageLines);
      pages.push_back(
          {kTitle, linesOf(std::vector<Bytes>(draws.begin() + static_cast<std::ptrdiff_t>(i),
                                              draws.begin() + static_cast<std::ptrdiff_t>(end)))});
    }
  }
  return pages;
}

// The whole book for the printer: the list and every ticket's figures.
std::vector<StatisticsPage> printPages(const TicketData& data, const BookCheck& check) {
  std::vector<Bytes> texts;
  // The reports run on as one text and are split by line count afterwards, so a ticket may begin
  // on one page and end on the next.
  for (std::size_t t = 0; t < data.book.tickets.size(); ++t) {
    for (Bytes& line : ticketReport(data.book.tickets[t], check.tickets[t])) texts.push_back(std::move(line));
    texts.push_back("");
  }
  for (Bytes& line : totalReport(data.book, check)) texts.push_back(std::move(line));
  std::vector<StatisticsPage> pages;
  for (std::size_t i = 0; i < texts.size(); i += kPageLines) {
    const std::size_t end = std::min(texts.size(), i + kPageLines);
    pages.push_back({kTitle, linesOf(std::vector<Bytes>(texts.begin() + static_cast<std::ptrdiff_t>(i),
                                                        texts.begin() + static_cast<std::ptrdiff_t>(end)))});
  }
  // Reached when the total report gave no line either; the viewer still gets one page.
  if (pages.empty()) pages.push_back({kTitle, linesOf({"Keine Tippscheine."})});
  return pages;
}

// Starts without any field. With an empty history, first draw and days keep the defaults of
// Ticket.
Ticket newTicket(const TicketData& data) {
  Ticket ticket;
  ticket.fields.clear();
  // The next draw after the newest known one is a fair first guess.
  if (!data.history.draws.empty()) {
    const CalendarDate last = data.history.draws.back().date;
    ticket.firstDraw = dateOfDayNumber(dayNumber(last) + (weekday(last) == kSaturday ? 7 : 3));
    ticket.days = weekday(ticket.firstDraw) == kSaturday ? PlayDays::saturday : PlayDays::wednesday;
  }
  return ticket;
}

// The games of the last generation run ("resu.dat") as a new ticket of any
// fields; nullopt when there are none (a damaged file the handler named).
std::optional<Ticket> ticketOfGames(App& app, const TicketData& data) {
  const std::vector<ResultRow> rows = readIfPresentGuarded(
      app, kGamesFile, std::vector<ResultRow>{},
      [](const std::string& bytes, const std::string& name) { return parseResultRows(bytes, name); });
  if (rows.empty()) return std::nullopt;
  // Built on newTicket, so the guessed first draw and days apply here too; the user can still
  // change them, as the result goes through the form before it is stored.
  Ticket ticket = newTicket(data);
  ticket.name = "Spiele resu.dat";
  ticket.kind = TicketKind::fields;
  for (const ResultRow& row : rows) {
    TicketField field{};
    for (std::size_t k = 0; k < 6; ++k) field[k] = static_cast<std::int8_t>(row[k]);
    ticket.fields.push_back(field);
  }
  return ticket;
}

// True tells the caller to drop its command. The branches that store the book (N, B, U, L and F)
// ask this before the user types anything.
bool refuseWhenDamaged(Console& con, const TicketData& data) {
  if (data.bookWritable) return false;
  showDamage(con, data.damage);
  con.timedWait(3);
  return true;
}

}  // namespace

// The offset lives across passes, while data and check are made anew in each. A "continue"
// therefore throws away what was changed in the loaded book and shows the stored one again.
void runTicketsMenu(App& app) {
  Console& con = app.console;
  int offset = 0;
  // After "W" the screen stays as it is, with the page's path on row 24.
  bool keepScreen = false;
  for (;;) {
    con.pollAbortKey();
    TicketData data = loadTicketData(app);
    // These figures fit the book as loaded. Once a branch has changed data.book they are out of
    // date, so such a branch stores and ends its pass without using them.
    const BookCheck check = checkTickets(data.book, data.history, data.payouts);
    if (!keepScreen) drawList(app, data, check, offset);
    // Holds for one pass: the next key is awaited on the old screen, and the pass after it draws
    // the list again.
    keepScreen = false;
    const Key key = Console::upperCase(con.waitKey());
    const std::size_t count = data.book.tickets.size();
    if (key == "M") throw MenuReentry{};
    // Moves by whole pages: with 30 tickets the offsets are 0, 13 and 26, and a further "+" does
    // nothing because 39 is past the end.
    if (key == "+" && offset + kListRows < static_cast<int>(count)) offset += kListRows;
    if (key == "-") offset = std::max(0, offset - kListRows);
    if (key == "N" || key == "B" || key == "U") {
      if (refuseWhenDamaged(con, data)) continue;
      // Set for "B" alone; further down it decides between replacing a ticket and appending one.
      std::optional<std::size_t> index;
      std::optional<Ticket> start;
      if (key == "B") {
        index = askTicketNumber(con, count);
        if (!index) continue;
        start = data.book.tickets[*index];
      } else if (count >= static_cast<std::size_t>(kMaxTickets)) {
        continue;
      } else {
        start = key == "U" ? ticketOfGames(app, data) : newTicket(data);
        if (!start) continue;
      }
      // The form works on its own ticket, so leaving it with Esc changes and stores nothing.
      const std::optional<Ticket> edited = editTicket(con, *start);
      if (!edited) continue;
      if (index) {
        data.book.tickets[*index] = *edited;
      } else {
        data.book.tickets.push_back(*edited);
      }
      storeTicketBook(app, data.book);
    } else if (key == "L") {
      if (refuseWhenDamaged(con, data)) continue;
      const std::optional<std::size_t> index = askTicketNumber(con, count);
      if (!index) continue;
      writeStatusRow(con, 24,
                     cp437(u8" Schein ") + data.book.tickets[*index].name + cp437(u8" löschen ? (J/N)"),
                     con.scheme().alert);
      con.setNormal();
      const Key answer = Console::upperCase(con.waitKey());
      // Any key other than J keeps the ticket.
      if (answer != "J") continue;
      data.book.tickets.erase(data.book.tickets.begin() + static_cast<std::ptrdiff_t>(*index));
      storeTicketBook(app, data.book);
    } else if (key == "F") {
      if (refuseWhenDamaged(con, data)) continue;
      con.writeAt(23, 24, cp437(u8"Gebühr je Schein in Cent:      "));
      const int cents = editNumberField(con, 23, 50, 4, static_cast<int>(data.book.feePerTicket), "");
      // A negative entry counts as no fee.
      data.book.feePerTicket = std::max(cents, 0);
      storeTicketBook(app, data.book);
    } else if (key == "A") {
      const std::optional<std::size_t> index = askTicketNumber(con, count);
      if (!index) continue;
      showPages(app, detailPages(data, check, index));
    } else if (key == "G") {
      showPages(app, detailPages(data, check, std::nullopt));
    } else if (key == "D") {
      showPages(app, printPages(data, check));
    } else if (key == "W") {
      // Book, check and history are passed as pointers to locals of this pass, so the page has to
      // be built before the pass ends.
      const TicketsHtml page{.created = app.clock.now(),
                             .evaluationFileName = app.state.evaluationFileName,
                             .book = &data.book,
                             .check = &check,
                             .history = &data.history};
      writeFileGuarded(app, kTicketsPageFile, ticketsHtml(page));
      showPageWritten(app, kTicketsPageFile);
      con.moveCursor(23, 21, true);
      keepScreen = true;
    }
  }
}

}  // namespace lotto49
