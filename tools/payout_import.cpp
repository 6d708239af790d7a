/*
 * Imports payouts in two stages. The planning stage touches no file: it takes the current contents
 * as bytes, checks them, picks the payouts that belong to the history and works out the complete
 * new payouts file. The running stage reads the files, prints the plan and writes the result in a
 * single call, after every check has passed. Whichever way a run ends, its last line on `out` is
 * the "Ergebnis" line.
 */
#include "payout_import.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "archive_file.h"
#include "formats/draw_dates_file.h"
#include "formats/file_names.h"
#include "formats/io_error.h"
#include "text/printable.h"

namespace lotto49::importer {
namespace {

// Messages can quote cells of the archive, so each line goes through printableText before it is
// printed.
void say(std::ostream& stream, std::string_view line) { stream << printableText(line) << '\n'; }

// The archive and the stored files use different date types; these two helpers are the bridge
// between them.
CalendarDate calendarOf(ArchiveDate date) { return {date.year, date.month, date.day}; }

ArchiveDate archiveOf(CalendarDate date) { return {date.year, date.month, date.day}; }

std::string payoutsText(long long count) {
  return std::to_string(count) + (count == 1 ? " Ziehung" : " Ziehungen");
}

}  // namespace

// Collects errors in groups and returns at the first group that has any: first unreadable input,
// then contradictions within the archive. The caller must look at `errors` before using anything
// else. `bytes` is set only when at least one payout is imported.
PayoutPlan planPayoutImport(const PayoutArchive& archive, const std::optional<std::string>& datesFile,
                            const std::optional<std::string>& payoutsFile, const PlanOptions& options) {
  PayoutPlan plan;
  plan.read = static_cast<int>(archive.payouts.size());
  for (const LineProblem& problem : archive.problems) {
    plan.errors.push_back("Zeile " + std::to_string(problem.line) + ": " + problem.text);
  }
  if (archive.problemsLeftOut > 0) {
    plan.errors.push_back("und " + std::to_string(archive.problemsLeftOut) + " weitere fehlerhafte Zeilen");
  }
  // The dates file is named after the evaluation file: "fsa49.dat" leads to "fsa49.zd".
  const std::string datesName = drawDatesFileName(options.evaluationFileName);
  std::set<CalendarDate> drawDates;
  if (!datesFile) {
    plan.errors.push_back(datesName +
                          " fehlt: die Daten der Ziehungen sind unbekannt; zuerst die Ziehungen mit "
                          "lotto49-import einlesen");
  } else {
    try {
      for (const DrawDate& date : parseDrawDatesFile(*datesFile, datesName)) {
        // An entry may hold no date; such entries are skipped and match no payout.
        if (date) drawDates.insert(*date);
      }
    } catch (const IoError& error) {
      plan.errors.push_back(datesName + " ist beschädigt (" + error.detail + ")");
    }
  }
  // Stays an empty table when there is no payouts file yet, so a first import simply creates one.
  PayoutTable stored;
  if (payoutsFile) {
    // A damaged file must refuse the import: merging into an empty table instead would overwrite
    // the payouts it still holds.
    try {
      stored = parsePayoutsFile(*payoutsFile, kPayoutsFile);
    } catch (const IoError& error) {
      plan.errors.push_back(std::string(kPayoutsFile) + " ist beschädigt (" + error.detail +
                            "); nichts wird darüber geschrieben");
    }
  }
  if (!plan.errors.empty()) return plan;

  const int wantedDay = options.edition.weekday;
  // The map puts the payouts in date order whatever the order of the archive. Its pointers lead
  // into `archive`, which outlives this call.
  std::map<ArchiveDate, const ArchivePayout*> byDate;
  for (const ArchivePayout& payout : archive.payouts) {
    // The weekday is tested before the range, so a payout that fails both is counted once, as
    // another weekday. Payouts filtered out here are not checked for contradictions.
    if (weekday(payout.date) != wantedDay) {
      ++plan.otherWeekday;
      continue;
    }
    // Both limits belong to the range: a payout dated exactly `from` or `to` is kept.
    if ((options.from && payout.date < *options.from) || (options.to && payout.date > *options.to)) {
      ++plan.outsideRange;
      continue;
    }
    // emplace keeps the first payout of a date. A repeat with the same nine amounts is only
    // counted; one that differs refuses the import, since nothing tells which is right.
    const auto [it, inserted] = byDate.emplace(payout.date, &payout);
    if (inserted) continue;
    if (it->second->perClass == payout.perClass) {
      ++plan.duplicates;
    } else {
      plan.errors.push_back("Zeile " + std::to_string(payout.line) + ": Quoten vom " +
                            germanDate(payout.date) + " widersprechen Zeile " +
                            std::to_string(it->second->line));
    }
  }
  if (!plan.errors.empty()) return plan;
  for (const auto& [date, payout] : byDate) {
    // With draws of 4 and 11 May in the archive and only 4 May in the history, 11 May is listed
    // here and the import goes on.
    if (drawDates.count(calendarOf(date)) == 0) {
      plan.notInHistory.push_back(date);
      continue;
    }
    DrawPayouts entry{calendarOf(date), payout->perClass};
    plan.unknownClasses += static_cast<int>(std::count(entry.perClass.begin(), entry.perClass.end(), 0));
    plan.imported.push_back(entry);
  }
  if (plan.imported.empty()) return plan;
  // The new payouts are merged into the stored ones before formatting, because the file is written
  // as a whole and earlier imports must stay in it.
  stored.merge(plan.imported);
  plan.bytes = formatPayoutsFile(stored);
  return plan;
}

// Returns kExitOk only when the plan could be carried out, a dry run included; every other way out
// returns kExitRefused.
int runPayoutImport(const CommandLine& command, FileSystem& fs, std::string_view archiveBytes,
                    std::ostream& out, std::ostream& err) {
  const auto ending = [&](int read, std::string_view how) {
    say(out, "Ergebnis: " + payoutsText(read) + " mit Quoten gelesen, " + std::string(how) + ".");
  };
  // Comes before parsing, which is why the closing line reports 0 draws read.
  if (std::string reason = binaryArchiveReason(archiveBytes); !reason.empty()) {
    const std::string shown = command.archivePath == "-" ? "Die Standardeingabe" : command.archivePath;
    say(err, "Import abgelehnt, nichts geändert: " + shown + " " + reason + ".");
    ending(0, "Import abgelehnt, nichts geändert");
    return kExitRefused;
  }
  const PayoutArchive archive = parsePayoutArchive(archiveBytes, command.currentYear);
  const std::string datesName = drawDatesFileName(command.plan.evaluationFileName);
  std::optional<std::string> datesFile;
  std::optional<std::string> payoutsFile;
  try {
    // A file that does not exist leaves its optional empty, so the plan can tell a missing file
    // from an empty one.
    if (fs.exists(datesName)) datesFile = fs.readFile(datesName);
    if (fs.exists(kPayoutsFile)) payoutsFile = fs.readFile(kPayoutsFile);
  } catch (const IoError& error) {
    say(err, "Fehler beim Lesen von " + germanDescription(error));
    ending(static_cast<int>(archive.payouts.size()), "Import abgebrochen, nichts geändert");
    return kExitRefused;
  }
  const PayoutPlan plan = planPayoutImport(archive, datesFile, payoutsFile, command.plan);
  if (!plan.errors.empty()) {
    say(err, "Import abgelehnt, nichts geändert:");
    for (const std::string& error : plan.errors) say(err, "  " + error);
    ending(plan.read, "Import abgelehnt, nichts geändert");
    return kExitRefused;
  }
  if (!plan.notInHistory.empty()) {
    std::string dates;
    constexpr std::size_t kListed = 20;
    // Lists at most 20 dates: of 23, the first 20 are named and " und 3 weitere" follows.
    for (std::size_t i = 0; i < plan.notInHistory.size() && i < kListed; ++i) {
      dates += (i == 0 ? " " : ", ") + germanDate(plan.notInHistory[i]);
    }
    if (plan.notInHistory.size() > kListed) {
      dates += " und " + std::to_string(plan.notInHistory.size() - kListed) + " weitere";
    }
    say(out, "Nicht in " + command.plan.evaluationFileName + " (übergangen):" + dates);
  }
  const std::string counts = std::to_string(plan.imported.size()) + " übernommen, " +
                             std::to_string(plan.notInHistory.size()) + " ohne Ziehung in der Historie, " +
                             std::to_string(plan.otherWeekday) + " anderer Wochentag";
  // Must stay ahead of the code below, which uses `front()`, `back()` and `*plan.bytes`; all three
  // need at least one imported payout.
  if (plan.imported.empty()) {
    say(err, "Das Archiv enthält keine Quoten zu einer Ziehung der Historie; nichts geändert.");
    ending(plan.read, counts);
    return kExitRefused;
  }
  say(out, "Quoten: " + payoutsText(static_cast<long long>(plan.imported.size())) + " vom " +
               germanDate(archiveOf(plan.imported.front().date)) + " bis " +
               germanDate(archiveOf(plan.imported.back().date)) + "; " + std::to_string(plan.unknownClasses) +
               " Klassen unbesetzt (Quote unbekannt)");
  // A dry run has passed the same checks and printed the same figures; only the write is left out.
  if (command.dryRun) {
    say(out, std::string("Probelauf: nichts geschrieben. Geschrieben würde: ") + kPayoutsFile);
  } else {
    try {
      fs.writeFiles({{kPayoutsFile, *plan.bytes}});
    } catch (const IoError& error) {
      say(err, "Fehler beim Schreiben von " + germanDescription(error));
      // This message relies on writeFiles leaving the files as they were when it throws.
      say(err, "Keine Datei wurde geändert.");
      ending(plan.read, "Import wegen eines Schreibfehlers abgebrochen");
      return kExitRefused;
    }
    say(out, std::string("Geschrieben: ") + kPayoutsFile);
  }
  ending(plan.read, counts);
  return kExitOk;
}

}  // namespace lotto49::importer
