/*
 * Turns the arguments of lotto49-tickets into a CommandLine and carries out one run with it.
 * parseCommandLine touches no files and reports a bad argument as text. runTickets reads the
 * tickets and the history, adds whatever optional files exist, joins history, Superzahlen and
 * dates into one dated history and hands that with the payouts to checkTickets. The result is
 * printed either as rows or as a German report. All parsing is finished before the first line goes
 * to `out`, so a damaged file leaves a message on `err` and no partial report.
 */
#include "tickets_command.h"

#include <ostream>

#include "formats/draw_dates_file.h"
#include "formats/draw_history.h"
#include "formats/edition.h"
#include "formats/file_names.h"
#include "formats/io_error.h"
#include "formats/payouts_file.h"
#include "formats/superzahl_file.h"
#include "formats/tickets_file.h"
#include "text/printable.h"
#include "tickets/ticket_check.h"
#include "tickets/ticket_report.h"

namespace lotto49::tickets {
namespace {

// Every line goes out as UTF-8 made safe for a terminal: ticket names are
// bytes from a file.
void say(std::ostream& stream, const Bytes& cp437Line) { stream << printableText(toUtf8(cp437Line)) << '\n'; }

// Only absence gives nullopt. A file that exists but cannot be read still raises the error of
// readFile, so it is not mistaken for a missing one.
std::optional<std::string> readIfPresent(FileSystem& fs, const std::string& name) {
  if (!fs.exists(name)) return std::nullopt;
  return fs.readFile(name);
}

}  // namespace

// Stops at the first bad argument. --help does not end the parsing, so "--help --foo" is still an
// error, and of a repeated --dir or --edition the last one counts.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine command;
  auto fail = [](std::string text) { return ParsedCommandLine{std::nullopt, std::move(text)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only: "--dir=a=b" gives the option "--dir" and the value "a=b".
    if (arg.starts_with("--") && arg.find('=') != std::string::npos) {
      inlineValue = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    const bool takesValue = arg == "--dir" || arg == "--edition";
    // Comes before the option is looked up, so "--foo=1" is refused for its value and not as an
    // unknown option.
    if (!takesValue && inlineValue) return fail(arg + " erwartet keinen Wert");
    std::optional<std::string> value = inlineValue;
    if (takesValue && !value) {
      if (i + 1 >= args.size()) return fail(arg + " erwartet einen Wert");
      // Moves `i` past the value, so the loop does not read it as an option. The next argument is
      // taken whatever it looks like: "--dir --csv" names a directory "--csv".
      value = args[++i];
    }
    if (arg == "--help" || arg == "-h") {
      command.help = true;
    } else if (arg == "--version" || arg == "-V") {
      command.version = true;
    } else if (arg == "--csv") {
      command.csv = true;
    } else if (arg == "--ziehungen") {
      command.perDraw = true;
    } else if (arg == "--dir") {
      if (value->empty()) return fail("--dir: leeres Verzeichnis");
      command.directory = *value;
    } else if (arg == "--edition") {
      const Edition* named = editionByOption(*value);
      if (named == nullptr) return fail("--edition: \"" + *value + "\" ist weder sa noch mi");
      command.edition = *named;
    } else {
      return fail("unbekannte Option " + arg);
    }
  }
  return {command, {}};
}

// The file names and exit codes given here repeat what runTickets does; change both together.
std::string usageText() {
  return "Aufruf: lotto49-tickets [OPTIONEN]\n"
         "\n"
         "Prüft die eigenen Tippscheine (scheine.dat) gegen die gespeicherten Ziehungen\n"
         "des Verzeichnisses und zeigt je Schein und gesamt: Ziehungen, Einsatz, Gebühr,\n"
         "Gewinn nach den Quoten in quoten.dat, Saldo, die Erwartung bei ebenso vielen\n"
         "Zufallsfeldern und die Treffer je Gewinnklasse.\n"
         "\n"
         "  --dir VERZ         Verzeichnis der Dateien (Vorgabe: aktuelles Verzeichnis)\n"
         "  --edition sa|mi    Samstag (fsa49.dat) oder Mittwoch (fmi49.dat);\n"
         "                     Vorgabe: die Auswertedatei, die es gibt\n"
         "  --csv              Zeilen mit Semikolon für Programme statt Text\n"
         "  --ziehungen        dazu jede geprüfte Ziehung jedes Scheins\n"
         "  -h, --help         diese Hilfe zeigen\n"
         "  -V, --version      die Version zeigen\n"
         "\n"
         "Es wird nichts geschrieben. Ende: 0 geprüft, 1 Fehler (falscher Aufruf,\n"
         "fehlende oder beschädigte Datei, ein anderes Programm im Verzeichnis).\n";
}

// command.directory is not used here: `fs` must already stand for that directory. The options help
// and version are likewise left to the caller.
int runTickets(const CommandLine& command, FileSystem& fs, std::ostream& out, std::ostream& err) {
  try {
    std::string evaluation = command.edition.value_or(Edition::saturday).evaluationFile;
    // Wednesday is chosen only when no edition was asked for, the Saturday file is missing and the
    // Wednesday file is there. With neither file present the Saturday name stays, and reading it
    // below fails with that name in the message.
    if (!command.edition && !fs.exists(evaluation) && fs.exists(Edition::wednesday.evaluationFile)) {
      evaluation = Edition::wednesday.evaluationFile;
    }
    // The tickets are required, as is the history. They come first, so a directory without both is
    // reported as having no tickets.
    const std::optional<std::string> ticketBytes = readIfPresent(fs, kTicketsFile);
    if (!ticketBytes) {
      say(err, std::string("lotto49-tickets: ") + kTicketsFile + ": keine Tippscheine gespeichert");
      return kExitError;
    }
    const TicketBook book = parseTicketsFile(*ticketBytes, kTicketsFile);
    const DrawHistory history = parseHistory(fs.readFile(evaluation), evaluation);
    const std::string superzahlName = superzahlFileName(evaluation);
    const std::string datesName = drawDatesFileName(evaluation);
    // From here on a missing file is no error: its list or table stays empty and the check runs
    // with less knowledge. A file that is present but damaged still ends the run.
    SuperzahlList superzahlen;
    if (const auto bytes = readIfPresent(fs, superzahlName))
      superzahlen = parseSuperzahlFile(*bytes, superzahlName);
    DrawDateList dates;
    if (const auto bytes = readIfPresent(fs, datesName)) dates = parseDrawDatesFile(*bytes, datesName);
    PayoutTable payouts;
    if (const auto bytes = readIfPresent(fs, kPayoutsFile)) payouts = parsePayoutsFile(*bytes, kPayoutsFile);

    // Both lists are fitted to the number of stored draws before they are joined with the history
    // by position. Draws without a known date do not get into dated.draws.
    const DatedHistory dated = datedHistory(history, alignedSuperzahlen(superzahlen, history.drawCount()),
                                            alignedDrawDates(dates, history.drawCount()));
    const BookCheck check = checkTickets(book, dated, payouts);
    if (command.csv) {
      if (command.perDraw) {
        say(out, csvDrawHeader());
        // check.tickets runs parallel to book.tickets, so one index finds a ticket's name and its
        // result. This form has no total row.
        for (std::size_t t = 0; t < book.tickets.size(); ++t) {
          for (const TicketDrawCheck& draw : check.tickets[t].draws) {
            say(out, csvDrawRow(book.tickets[t].name, draw, dated));
          }
        }
      } else {
        say(out, csvHeader());
        for (std::size_t t = 0; t < book.tickets.size(); ++t)
          say(out, csvRow(book.tickets[t].name, check.tickets[t].totals));
        // The total uses the same columns as a ticket, with "Gesamt" in the name column.
        say(out, csvRow("Gesamt", check.total));
      }
      return kExitOk;
    }
    // The first number counts all stored draws, the second only those that can be checked: three
    // stored draws, one of them undated, give "3 Ziehungen, 2 mit Datum".
    say(out, evaluation + ": " + std::to_string(history.drawCount()) + " Ziehungen, " +
                 std::to_string(dated.draws.size()) + " mit Datum, Quoten zu " +
                 std::to_string(payouts.draws.size()) + " Ziehungen");
    for (std::size_t t = 0; t < book.tickets.size(); ++t) {
      for (const Bytes& line : ticketReport(book.tickets[t], check.tickets[t])) say(out, line);
      if (command.perDraw) {
        for (const Bytes& line : ticketDrawLines(check.tickets[t], dated)) say(out, line);
      }
    }
    for (const Bytes& line : totalReport(book, check)) say(out, line);
    return kExitOk;
  } catch (const IoError& error) {
    // say() expects cp437 while the description is UTF-8, hence the conversion first. Exceptions
    // other than IoError pass on to the caller.
    say(err, cp437FromUtf8("lotto49-tickets: " + germanDescription(error)));
    return kExitError;
  }
}

}  // namespace lotto49::tickets
