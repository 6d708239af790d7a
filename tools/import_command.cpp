/*
 * Turns the arguments of lotto49-import into a CommandLine and carries out the import that it
 * describes. parseCommandLine settles options, edition and file name; runImport then parses the
 * archive, reads the existing files, has planImport decide what to add, and reports and writes the
 * result. The plan holds the complete bytes of the files to write, so refusals and dry runs end
 * before the directory is touched. Messages go through say, errors to err and results to out, and
 * runs past the payout branch close with an "Ergebnis:" line on out.
 */
#include "import_command.h"

#include <algorithm>
#include <ostream>

#include "archive_file.h"
#include "formats/edition.h"
#include "formats/file_names.h"
#include "formats/io_error.h"
#include "payout_import.h"
#include "text/printable.h"

namespace lotto49::importer {
namespace {

// The evaluation file's name builds the names of its backup and initial
// copies by replacing the last four characters, and it must stay inside the
// chosen directory.
std::string checkFileName(const std::string& name) {
  // The length test comes first so that the subtraction cannot wrap around. It also refuses a bare
  // ".dat", which has no stem for the backup and initial copies to be named after.
  if (name.size() <= 4 || name.substr(name.size() - 4) != ".dat") {
    return "--file: der Name muss auf .dat enden";
  }
  // The name has at least five characters by now, so front() is valid. The test for a leading dot
  // refuses hidden names such as ".x.dat" as well.
  if (name.find('/') != std::string::npos || name.front() == '.') {
    return "--file: nur ein Dateiname ohne Verzeichnis ist erlaubt";
  }
  if (name == kDateFile) return "--file: datum.dat ist die Datumsdatei";
  return {};
}

// Every line the import shows goes through here.
void say(std::ostream& stream, std::string_view line) { stream << printableText(line) << '\n'; }

// Entries 0 to 5 of the draw are the winning numbers and entry 6 is the supplementary number or
// kGap. One-digit numbers get a blank in front so that the columns line up. The Superzahl is shown
// only when there is no supplementary number.
std::string drawText(const AddedDraw& added) {
  std::string text = germanDate(added.date) + "  ";
  for (std::size_t k = 0; k < 6; ++k) {
    std::string n = std::to_string(added.draw[k]);
    text += (n.size() < 2 ? " " : "") + n + " ";
  }
  if (added.draw[6] != kGap) return text + " Zusatzzahl " + std::to_string(added.draw[6]);
  if (added.superzahl != kGap) return text + " Superzahl " + std::to_string(added.superzahl);
  return text + " ohne Zusatzzahl";
}

// "1 Ziehung", "2 Ziehungen", "0 Ziehungen".
std::string drawsText(long long count) {
  return std::to_string(count) + (count == 1 ? " Ziehung" : " Ziehungen");
}

// "Ergebnis: 1322 Ziehungen gelesen, 661 neu, 0 schon vorhanden,
// 661 übergangen (661 anderer Wochentag)."
std::string summaryLine(const ImportPlan& plan, int added) {
  struct Reason {
    int count;
    const char* text;
  };
  // Has to be a named string that outlives the table below, which keeps only its c_str(). The cut
  // is optional and is read only when it is set.
  const std::string notInFile =
      plan.cut ? "bis " + germanDate(*plan.cut) + ", aber nicht in der Auswertedatei" : std::string();
  const Reason reasons[] = {
      {plan.otherWeekday, "anderer Wochentag"},
      {plan.notInFile, notInFile.c_str()},
      {plan.outsideRange, "außerhalb von --from/--to"},
      {plan.duplicates, "doppelt im Archiv"},
      {plan.skippedFor(SkipReason::noZusatzzahl), "ohne Zusatzzahl"},
      {plan.skippedFor(SkipReason::invalidZusatzzahl), "Zusatzzahl ungültig"},
      {plan.skippedFor(SkipReason::zusatzzahlIsWinning), "Zusatzzahl zugleich Gewinnzahl"},
      {plan.skippedFor(SkipReason::invalidSuperzahl), "Superzahl ungültig"},
  };
  // The total is the sum of the reasons shown, so the number and its breakdown cannot disagree.
  // Draws already present are not part of it. Counts of 661 and 2 give "663 übergangen (661
  // anderer Wochentag, 2 doppelt im Archiv)"; with no reason at all the brackets are left out.
  int skipped = 0;
  std::string detail;
  for (const Reason& reason : reasons) {
    if (reason.count == 0) continue;
    skipped += reason.count;
    detail += (detail.empty() ? " (" : ", ") + std::to_string(reason.count) + " " + reason.text;
  }
  if (!detail.empty()) detail += ")";
  return "Ergebnis: " + drawsText(plan.read) + " gelesen, " + std::to_string(added) + " neu, " +
         std::to_string(plan.notNewer) + " schon vorhanden, " + std::to_string(skipped) + " übergangen" +
         detail + ".";
}

// The closing line for runs that stop without a usable breakdown: archive refused, files not
// readable, plan refused or writing failed.
std::string endLine(int read, std::string_view how) {
  return "Ergebnis: " + drawsText(read) + " gelesen, " + std::string(how) + ".";
}

// Why a history that the archive's draws up to the cut are not in is not
// extended: it is invented or another one, and only --replace makes it the
// archive's.
std::string foreignHistoryText(const ImportPlan& plan, const CommandLine& command) {
  // Reads plan.cut without a test, so it may be called only for a plan that has one; runImport
  // calls it only after plan.foreignHistory().
  const std::string& name = command.plan.evaluationFileName;
  const std::string cut = germanDate(*plan.cut);
  std::string text = name + " ist nicht die Historie dieses Archivs: ";
  // Adds a second sign of a foreign history: the file runs past the archive. With a cut of
  // 11.05.2013 and a newest archive draw of 04.05.2013 the clause appears; with equal dates it
  // does not.
  if (plan.newestInArchive && *plan.newestInArchive < *plan.cut) {
    text += "ihre Ziehungen reichen bis zum " + cut + ", nach der neuesten Ziehung des Archivs (" +
            germanDate(*plan.newestInArchive) + "), und ";
  }
  text += plan.notInFile == 1 ? "die Ziehung des Archivs bis zum " + cut + " steht nicht darin"
                              : "keine der " + std::to_string(plan.notInFile) +
                                    " Ziehungen des Archivs bis zum " + cut + " steht darin";
  return text +
         " (eine erfundene oder fremde Historie?); nichts geändert. Aus dem Archiv neu aufbauen: "
         "lotto49-import --replace" +
         (command.plan.edition == Edition::wednesday ? " --edition mi " : " ") + "ARCHIV";
}

// Nothing to append: up to date only when the file has the archive's newest
// draw and every older one.
std::string nothingNewText(const ImportPlan& plan, const CommandLine& command) {
  const std::string& name = command.plan.evaluationFileName;
  // Draws up to the cut that the file lacks are not appended by extending it, so the user is told
  // how many are missing and that --replace takes them in. Only without such gaps may the text
  // below call the file up to date.
  if (plan.notInFile > 0) {
    return "Keine neuen Ziehungen nach dem " + germanDate(*plan.cut) + "; " + drawsText(plan.notInFile) +
           " des Archivs bis dahin " + (plan.notInFile == 1 ? "fehlt" : "fehlen") + " in " + name +
           " (vollständig aus dem Archiv: --replace).";
  }
  return "Keine neuen Ziehungen: " + name + " ist auf dem neuesten Stand.";
}

// Tells the user what the plan leaves out and what it adds, before anything is written. It runs
// for dry runs too, and for plans that turn out to have no usable draw, so that the reasons are
// seen in either case.
void report(const ImportPlan& plan, const CommandLine& command, std::ostream& out) {
  constexpr std::size_t kListed = 20;
  std::size_t listed = 0;
  for (const SkippedDraw& skipped : plan.skipped) {
    // Without a supplementary number is what the user asked to leave out:
    // the summary counts those.
    if (skipped.kind == SkipReason::noZusatzzahl) continue;
    // Counting goes on after the limit so that the rest can be given as a number: 23 skipped draws
    // print 20 lines and then "und 3 Ziehungen mehr".
    if (++listed > kListed) continue;
    say(out, "Übergangen: Ziehung vom " + germanDate(skipped.date) + " (Zeile " +
                 std::to_string(skipped.line) + "): " + skipped.reason);
  }
  if (listed > kListed) {
    say(out, "Übergangen: und " + drawsText(static_cast<long long>(listed - kListed)) + " mehr");
  }
  if (plan.added.empty()) return;
  long long withoutZusatzzahl = std::count_if(plan.added.begin(), plan.added.end(),
                                              [](const AddedDraw& a) { return a.draw[6] == kGap; });
  long long withSuperzahl = std::count_if(plan.added.begin(), plan.added.end(),
                                          [](const AddedDraw& a) { return a.superzahl != kGap; });
  // The range is taken from the two ends of plan.added, which therefore has to be in date order. A
  // single draw gets no "bis".
  std::string line = "Neu: " + drawsText(static_cast<long long>(plan.added.size())) + " vom " +
                     germanDate(plan.added.front().date);
  if (plan.added.size() > 1) line += " bis " + germanDate(plan.added.back().date);
  if (withoutZusatzzahl > 0) {
    line += "; " + std::to_string(withoutZusatzzahl) + " ohne Zusatzzahl (99), " +
            std::to_string(withSuperzahl) + " mit Superzahl";
  }
  say(out, line);
  // The new total is computed and not read back: 1000 stored draws and 3 added ones give "jetzt
  // 1003 Ziehungen (1000 vorhanden, 3 neu)".
  say(out, command.plan.evaluationFileName + ": jetzt " +
               drawsText(plan.existingDraws + static_cast<long long>(plan.added.size())) + " (" +
               std::to_string(plan.existingDraws) + " vorhanden, " + std::to_string(plan.added.size()) +
               " neu)");
  if (command.dryRun) {
    for (const AddedDraw& added : plan.added) say(out, "  + " + drawText(added));
  }
}

// " datum.bak fsa49.bak ..."
std::string writtenNames(const ImportPlan& plan) {
  // Each name brings its own leading blank, so the list can follow directly after a colon.
  std::string names;
  for (const FileWrite& write : plan.writes) names += " " + write.name;
  return names;
}

// Reads what the plan needs to know of the directory. IoError passes.
ExistingFiles readExisting(const CommandLine& command, FileSystem& fs) {
  const std::string& fileName = command.plan.evaluationFileName;
  ExistingFiles existing;
  for (const std::string& name : otherHistoryNames(fileName)) {
    if (fs.exists(name)) existing.otherHistoryFiles.push_back(name);
  }
  // Files of another history end the reading here. The plan then gets their names and nothing
  // about the evaluation file, so it must look at this list first.
  if (!existing.otherHistoryFiles.empty()) return existing;
  // A file that does not exist leaves its member as it was created, which is how the plan tells
  // missing from empty. One that exists but cannot be read throws and ends the import.
  if (fs.exists(fileName)) existing.evaluation = fs.readFile(fileName);
  if (fs.exists(kDateFile)) existing.dateFile = fs.readFile(kDateFile);
  const std::string superzahlName = superzahlFileName(fileName);
  if (fs.exists(superzahlName)) existing.superzahl = fs.readFile(superzahlName);
  const std::string datesName = drawDatesFileName(fileName);
  if (fs.exists(datesName)) existing.drawDates = fs.readFile(datesName);
  return existing;
}

// Writes the backup pair, then the evaluation file with its Superzahl file
// and "datum.dat", each group as one step: no failure or kill leaves the
// draws without their date or their Superzahlen, nor the backup pair torn.
bool writePlan(const ImportPlan& plan, FileSystem& fs, std::ostream& out, std::ostream& err) {
  std::vector<FileBytes> backups;
  std::vector<FileBytes> history;
  // Splits the writes into two groups and keeps the plan's order within each.
  for (const FileWrite& write : plan.writes) {
    (write.backup ? backups : history).push_back({write.name, write.bytes});
  }
  std::string written;
  // The backups go first, so the old state is stored before the history is replaced. If they fail,
  // the function returns and the history group is not attempted.
  for (const std::vector<FileBytes>* group : {&backups, &history}) {
    if (group->empty()) continue;
    try {
      fs.writeFiles(*group);
    } catch (const IoError& error) {
      say(err, "Fehler beim Schreiben von " + germanDescription(error));
      std::string pending;
      for (const FileBytes& file : *group) pending += " " + file.name;
      // Three outcomes have to be told apart. A group whose journal is written will still be
      // completed, so it must not be reported as unchanged. Otherwise nothing of this group counts
      // as written, and the text depends on whether the backups had already gone through.
      if (error.completedLater) {
        // The journal of the group is written: the group will be completed.
        say(err, (written.empty() ? std::string() : "Geschrieben:" + written + "; ") + "die Gruppe" +
                     pending + " wird beim nächsten Start abgeschlossen.");
      } else {
        say(err, written.empty() ? std::string("Keine Datei wurde geändert.")
                                 : "Geschrieben:" + written + "; die übrigen Dateien sind unverändert.");
      }
      return false;
    }
    // Names are added only once the group has been written, so the messages do not claim files
    // that failed.
    for (const FileBytes& file : *group) written += " " + file.name;
  }
  say(out, "Geschrieben:" + written);
  return true;
}

}  // namespace

// Works in two passes: the loop takes the options in whatever order they come, and the checks that
// involve several of them follow when all are known. A fault returns at once with a text and no
// command. An option given twice keeps its last value.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine command;
  std::optional<Edition> edition;
  std::optional<std::string> fileName;
  std::vector<std::string> positional;
  auto fail = [](std::string text) { return ParsedCommandLine{std::nullopt, std::move(text)}; };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    // "--from=2013-05-04" becomes "--from" with the value "2013-05-04", split at the first '='.
    // Short options are not split, so "-n=1" is reported as unknown. An empty value, as in
    // "--dir=", still counts as given and is left to the option's own check.
    if (arg.starts_with("--") && arg.find('=') != std::string::npos) {
      inlineValue = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    // Without an inline value the next argument is used up, and ++i moves the outer loop past it.
    // That argument is taken even if it begins with '-'. Call this once per option, since a second
    // call would swallow another argument.
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    // Returns false when a value was attached, as in "--replace=1", and the caller then refuses
    // the command line.
    auto flag = [&](bool& target) {
      target = true;
      return !inlineValue;
    };
    if (arg == "--help" || arg == "-h") {
      if (!flag(command.help)) return fail(arg + " erwartet keinen Wert");
    } else if (arg == "--version" || arg == "-V") {
      if (!flag(command.version)) return fail(arg + " erwartet keinen Wert");
    } else if (arg == "--dry-run" || arg == "-n") {
      if (!flag(command.dryRun)) return fail(arg + " erwartet keinen Wert");
    } else if (arg == "--quoten") {
      if (!flag(command.payouts)) return fail(arg + " erwartet keinen Wert");
    } else if (arg == "--replace") {
      if (!flag(command.plan.replace)) return fail(arg + " erwartet keinen Wert");
    } else if (arg == "--only-zusatzzahl") {
      if (!flag(command.plan.onlyZusatzzahl)) return fail(arg + " erwartet keinen Wert");
    } else if (arg == "--edition" || arg == "--file" || arg == "--dir" || arg == "--from" || arg == "--to" ||
               arg == "--after") {
      auto v = value();
      if (!v) return fail(arg + " erwartet einen Wert");
      if (arg == "--edition") {
        const Edition* named = editionByOption(*v);
        if (named == nullptr) return fail("--edition: \"" + *v + "\" ist weder sa noch mi");
        edition = *named;
      } else if (arg == "--file") {
        fileName = *v;
      } else if (arg == "--dir") {
        if (v->empty()) return fail("--dir: leeres Verzeichnis");
        command.directory = *v;
      } else {
        auto date = parseArchiveDate(*v);
        if (!date) return fail(arg + ": \"" + *v + "\" ist kein Datum (TT.MM.JJJJ oder JJJJ-MM-TT)");
        (arg == "--from" ? command.plan.from : arg == "--to" ? command.plan.to : command.plan.after) = date;
      }
    } else if (arg.size() > 1 && arg.front() == '-') {
      // A lone "-" has size 1 and does not get here: it is kept as a positional argument and
      // stands for standard input.
      return fail("unbekannte Option " + arg);
    } else {
      positional.push_back(arg);
    }
  }
  // Has to come before the checks below, so that --help works without an archive. Faults found in
  // the loop still take precedence.
  if (command.help || command.version) return {command, {}};

  if (positional.size() != 1) return fail("genau eine Archivdatei angeben (oder - für die Eingabe)");
  command.archivePath = positional.front();

  if (fileName) {
    if (auto problem = checkFileName(*fileName); !problem.empty()) return fail(problem);
    const Edition* named = findEdition(*fileName);
    const bool knownName = named != nullptr;
    // Saturday only fills the variable when the name is unknown. It is never used as the edition
    // then, because the next line demands an explicit --edition in that case.
    const Edition byName = knownName ? *named : Edition::saturday;
    if (!edition && !knownName) return fail("--file " + *fileName + ": bitte --edition sa|mi angeben");
    // "--file fmi49.dat --edition sa" would put draws of one weekday into the file of the other,
    // so a known name and a given edition must agree.
    if (edition && knownName && *edition != byName) {
      return fail("--edition passt nicht zu " + *fileName);
    }
    command.plan.edition = edition.value_or(byName);
    command.plan.evaluationFileName = *fileName;
  } else {
    command.plan.edition = edition.value_or(Edition::saturday);
    command.plan.evaluationFileName = command.plan.edition.evaluationFile;
  }
  // Equal dates are allowed and select a single day.
  if (command.plan.from && command.plan.to && *command.plan.to < *command.plan.from) {
    return fail("--to liegt vor --from");
  }
  if (command.plan.after && command.plan.replace) {
    return fail("--after gilt nur beim Erweitern, nicht mit --replace");
  }
  return {command, {}};
}

// The size limit is computed from kMaxArchiveBytes, so the help follows the constant. The shift by
// 20 bits divides by 1048576: 16777216 bytes would show as 16 MB. The exit codes in the last lines
// have to be kept in step with what runImport returns.
std::string usageText() {
  return "Aufruf: lotto49-import [OPTIONEN] ARCHIV\n"
         "\n"
         "Baut die Auswertedatei von lotto49 aus einem Ziehungsarchiv (CSV oder JSON,\n"
         "höchstens " +
         std::to_string(kMaxArchiveBytes >> 20) +
         " MB) auf oder erweitert sie.\n"
         "ARCHIV - liest von der Standardeingabe.\n"
         "Ziehungen ohne Zusatzzahl (seit dem 04.05.2013) erhalten 99 als siebte Zahl;\n"
         "ihre Superzahl steht in fsa49.sz bzw. fmi49.sz.\n"
         "\n"
         "  --edition sa|mi    Samstag (fsa49.dat) oder Mittwoch (fmi49.dat);\n"
         "                     Vorgabe: nach --file, sonst sa\n"
         "  --file NAME        Name der Auswertedatei (Vorgabe fsa49.dat bzw. fmi49.dat)\n"
         "  --dir VERZ         Verzeichnis der Dateien (Vorgabe: aktuelles Verzeichnis)\n"
         "  --from DATUM       nur Ziehungen ab diesem Tag\n"
         "  --to DATUM         nur Ziehungen bis zu diesem Tag\n"
         "  --after DATUM      beim Erweitern: nur Ziehungen nach diesem Tag\n"
         "                     (Vorgabe: das Datum in datum.dat)\n"
         "  --replace          die Auswertedatei neu aufbauen statt zu erweitern\n"
         "  --only-zusatzzahl  nur Ziehungen mit Zusatzzahl (bis Mai 2013) übernehmen\n"
         "  --quoten           ARCHIV enthält Quoten (Datum, Klasse 1..9): sie werden\n"
         "                     für die Ziehungen der Historie in quoten.dat abgelegt\n"
         "  -n, --dry-run      nur zeigen, was sich ändern würde\n"
         "  -h, --help         diese Hilfe zeigen\n"
         "  -V, --version      die Version zeigen\n"
         "\n"
         "DATUM: TT.MM.JJJJ oder JJJJ-MM-TT. Vor dem Schreiben werden datum.bak und die\n"
         "Sicherungskopie der Auswertedatei (.bak) geschrieben; alle Dateien werden\n"
         "vollständig ersetzt, nie teilweise. Die letzte Zeile fasst zusammen: gelesen,\n"
         "neu, schon vorhanden, übergangen (mit Gründen).\n"
         "Ende: 0 vollständig oder schon auf dem Stand, 1 abgelehnt, keine verwendbare\n"
         "Ziehung, Lese- oder Schreibfehler, 2 falscher Aufruf.\n";
}

// Each step may end the run, and the order matters: the file is checked for binary content before
// it is parsed, the existing files are read before the plan is made, and writing comes last. Up to
// writePlan nothing in the directory is changed.
int runImport(const CommandLine& command, FileSystem& fs, std::string_view archiveBytes, std::ostream& out,
              std::ostream& err) {
  // Payout archives have a format of their own, so they branch off before the bytes are parsed as
  // draws.
  if (command.payouts) return runPayoutImport(command, fs, archiveBytes, out, err);
  if (std::string reason = binaryArchiveReason(archiveBytes); !reason.empty()) {
    // Not one byte of it is shown: the reason says what the file is.
    std::string shown = command.archivePath == "-" ? "Die Standardeingabe" : command.archivePath;
    say(err, "Import abgelehnt, nichts geändert: " + shown + " " + reason + ".");
    say(out, endLine(0, "Import abgelehnt, nichts geändert"));
    return kExitRefused;
  }
  ArchiveContents archive = parseArchive(archiveBytes, command.currentYear);
  // Counts only entries that became draws; those the reader reported as problems are not included.
  const int read = static_cast<int>(archive.draws.size());
  ExistingFiles existing;
  try {
    existing = readExisting(command, fs);
  } catch (const IoError& error) {
    say(err, "Fehler beim Lesen von " + germanDescription(error));
    say(out, endLine(read, "Import abgebrochen, nichts geändert"));
    return kExitRefused;
  }
  // The decisions about adding, skipping and refusing are made here from data already in memory.
  // The code below only tells them and carries them out.
  ImportPlan plan = planImport(archive, existing, command.plan);
  if (plan.refused()) {
    say(err, "Import abgelehnt, nichts geändert:");
    for (const std::string& error : plan.errors) say(err, "  " + error);
    say(out, endLine(read, "Import abgelehnt, nichts geändert"));
    return kExitRefused;
  }
  // Tested before report, so that no "Neu:" line announces draws that will not be written. The
  // summary therefore gets 0 as the number of new draws.
  if (plan.foreignHistory()) {
    say(err, foreignHistoryText(plan, command));
    say(out, summaryLine(plan, 0));
    return kExitRefused;
  }
  report(plan, command, out);
  const int added = static_cast<int>(plan.added.size());
  // Comes after report on purpose: the user has then seen why the individual draws were passed
  // over.
  if (!plan.usable()) {
    // The evaluation file may not exist: the message names the edition.
    say(err, std::string("Das Archiv enthält keine verwendbare Ziehung der ") +
                 command.plan.edition.editionName + "; nichts geändert.");
    say(out, summaryLine(plan, 0));
    return kExitRefused;
  }
  if (plan.writes.empty()) {
    // Draws already stored make the plan usable, so the file exists.
    say(out, nothingNewText(plan, command));
  } else if (command.dryRun) {
    // The names come from the same plan.writes that writePlan would use, so the dry run lists
    // exactly what a real run would write.
    say(out, "Probelauf: nichts geschrieben. Geschrieben würden:" + writtenNames(plan));
  } else if (!writePlan(plan, fs, out, err)) {
    say(out, endLine(read, "Import wegen eines Schreibfehlers abgebrochen"));
    return kExitRefused;
  }
  // A dry run also reaches this line and shows the number of draws it would have added. A plan
  // without writes shows 0.
  say(out, summaryLine(plan, plan.writes.empty() ? 0 : added));
  return kExitOk;
}

}  // namespace lotto49::importer
