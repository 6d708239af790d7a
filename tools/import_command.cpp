#include "import_command.h"

#include <ostream>

#include "formats/file_names.h"
#include "formats/io_error.h"

namespace lotto49::importer {
namespace {

// The evaluation file's name builds the names of its backup and initial
// copies by replacing the last four characters, and it must stay inside the
// chosen directory.
std::string checkFileName(const std::string& name) {
  if (name.size() <= 4 || name.substr(name.size() - 4) != ".dat") {
    return "--file: der Name muss auf .dat enden";
  }
  if (name.find('/') != std::string::npos || name.front() == '.') {
    return "--file: nur ein Dateiname ohne Verzeichnis ist erlaubt";
  }
  if (name == kDateFile) return "--file: datum.dat ist die Datumsdatei";
  return {};
}

std::string kindText(FailureKind kind) {
  switch (kind) {
    case FailureKind::driveNotReady: return "Laufwerk nicht bereit";
    case FailureKind::diskFull: return "Datenträger voll";
    case FailureKind::writeProtected: return "schreibgeschützt oder keine Berechtigung";
    case FailureKind::fileNotFound: return "Datei nicht gefunden";
    case FailureKind::malformed: return "Inhalt beschädigt";
    case FailureKind::outOfMemory:
    case FailureKind::outOfTextMemory: return "zu wenig Speicher";
    default: return "Ein-/Ausgabefehler";
  }
}

std::string drawText(const AddedDraw& added) {
  std::string text = germanDate(added.date) + "  ";
  for (std::size_t k = 0; k < 6; ++k) {
    std::string n = std::to_string(added.draw[k]);
    text += (n.size() < 2 ? " " : "") + n + " ";
  }
  return text + " Zusatzzahl " + std::to_string(added.draw[6]);
}

void report(const ImportPlan& plan, const ArchiveContents& archive, const CommandLine& command,
            std::ostream& out) {
  out << "Archiv: " << archive.draws.size() << " Ziehungen gelesen\n";
  if (plan.otherWeekday) out << "  anderer Wochentag: " << plan.otherWeekday << "\n";
  if (plan.outsideRange) out << "  außerhalb von --from/--to: " << plan.outsideRange << "\n";
  if (plan.notNewer) {
    out << "  nicht neuer als " << germanDate(*plan.cut) << ": " << plan.notNewer << "\n";
  }
  if (plan.duplicates) out << "  doppelt im Archiv: " << plan.duplicates << "\n";
  for (const SkippedDraw& skipped : plan.skipped) {
    out << "Übergangen: Ziehung vom " << germanDate(skipped.date) << " (Zeile " << skipped.line
        << "): " << skipped.reason << "\n";
  }
  const std::string& fileName = command.plan.evaluationFileName;
  if (plan.added.empty()) {
    out << "Keine neuen Ziehungen; " << fileName << " bleibt unverändert.\n";
    return;
  }
  out << "Neu: " << plan.added.size() << " Ziehungen vom " << germanDate(plan.added.front().date)
      << " bis " << germanDate(plan.added.back().date) << "\n";
  out << fileName << ": " << plan.existingDraws << " vorhandene + " << plan.added.size()
      << " neue Ziehungen\n";
  if (command.dryRun) {
    for (const AddedDraw& added : plan.added) out << "  + " << drawText(added) << "\n";
  }
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine command;
  std::optional<Edition> edition;
  std::optional<std::string> fileName;
  std::vector<std::string> positional;
  auto fail = [](std::string text) { return ParsedCommandLine{std::nullopt, std::move(text)}; };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    if (arg.starts_with("--") && arg.find('=') != std::string::npos) {
      inlineValue = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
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
    } else if (arg == "--replace") {
      if (!flag(command.plan.replace)) return fail(arg + " erwartet keinen Wert");
    } else if (arg == "--edition" || arg == "--file" || arg == "--dir" || arg == "--from" ||
               arg == "--to" || arg == "--after") {
      auto v = value();
      if (!v) return fail(arg + " erwartet einen Wert");
      if (arg == "--edition") {
        if (*v == "sa") {
          edition = Edition::saturday;
        } else if (*v == "mi") {
          edition = Edition::wednesday;
        } else {
          return fail("--edition: \"" + *v + "\" ist weder sa noch mi");
        }
      } else if (arg == "--file") {
        fileName = *v;
      } else if (arg == "--dir") {
        if (v->empty()) return fail("--dir: leeres Verzeichnis");
        command.directory = *v;
      } else {
        auto date = parseArchiveDate(*v);
        if (!date) return fail(arg + ": \"" + *v + "\" ist kein Datum (TT.MM.JJJJ oder JJJJ-MM-TT)");
        (arg == "--from" ? command.plan.from : arg == "--to" ? command.plan.to : command.plan.after) =
            date;
      }
    } else if (arg.size() > 1 && arg.front() == '-') {
      return fail("unbekannte Option " + arg);
    } else {
      positional.push_back(arg);
    }
  }
  if (command.help || command.version) return {command, {}};

  if (positional.size() != 1) return fail("genau eine Archivdatei angeben (oder - für die Eingabe)");
  command.archivePath = positional.front();

  if (fileName) {
    if (auto problem = checkFileName(*fileName); !problem.empty()) return fail(problem);
    Edition byName = *fileName == kWednesdayEvaluationFile ? Edition::wednesday : Edition::saturday;
    bool knownName = *fileName == kSaturdayEvaluationFile || *fileName == kWednesdayEvaluationFile;
    if (!edition && !knownName) return fail("--file " + *fileName + ": bitte --edition sa|mi angeben");
    if (edition && knownName && *edition != byName) {
      return fail("--edition passt nicht zu " + *fileName);
    }
    command.plan.edition = edition.value_or(byName);
    command.plan.evaluationFileName = *fileName;
  } else {
    command.plan.edition = edition.value_or(Edition::saturday);
    command.plan.evaluationFileName =
        command.plan.edition == Edition::wednesday ? kWednesdayEvaluationFile : kSaturdayEvaluationFile;
  }
  if (command.plan.from && command.plan.to && *command.plan.to < *command.plan.from) {
    return fail("--to liegt vor --from");
  }
  if (command.plan.after && command.plan.replace) {
    return fail("--after gilt nur beim Erweitern, nicht mit --replace");
  }
  return {command, {}};
}

std::string usageText() {
  return "Aufruf: lotto49-import [OPTIONEN] ARCHIV\n"
         "\n"
         "Baut die Auswertedatei von lotto49 aus einem Ziehungsarchiv (CSV oder JSON)\n"
         "auf oder erweitert sie. ARCHIV - liest von der Standardeingabe.\n"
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
         "  -n, --dry-run      nur zeigen, was sich ändern würde\n"
         "  -h, --help         diese Hilfe zeigen\n"
         "  -V, --version      die Version zeigen\n"
         "\n"
         "DATUM: TT.MM.JJJJ oder JJJJ-MM-TT. Vor dem Schreiben werden datum.bak und die\n"
         "Sicherungskopie der Auswertedatei (.bak) geschrieben; alle Dateien werden\n"
         "vollständig ersetzt, nie teilweise.\n"
         "Ende: 0 in Ordnung, 1 abgelehnt oder Schreibfehler, 2 falscher Aufruf.\n";
}

int runImport(const CommandLine& command, FileSystem& fs, std::string_view archiveBytes,
              std::ostream& out, std::ostream& err) {
  const std::string& fileName = command.plan.evaluationFileName;
  ExistingFiles existing;
  ImportPlan plan;
  ArchiveContents archive = parseArchive(archiveBytes, command.currentYear);
  try {
    if (fs.exists(fileName)) existing.evaluation = fs.readFile(fileName);
    if (fs.exists(kDateFile)) existing.dateFile = fs.readFile(kDateFile);
  } catch (const IoError& error) {
    err << "Fehler beim Lesen von " << error.fileName << ": " << kindText(error.kind) << "\n";
    return kExitRefused;
  }
  plan = planImport(archive, existing, command.plan);
  if (plan.refused()) {
    err << "Import abgelehnt, nichts geändert:\n";
    for (const std::string& error : plan.errors) err << "  " << error << "\n";
    return kExitRefused;
  }
  report(plan, archive, command, out);
  if (plan.writes.empty()) return kExitOk;

  if (command.dryRun) {
    out << "Probelauf: nichts geschrieben. Geschrieben würden:";
    for (const FileWrite& write : plan.writes) out << " " << write.name;
    out << "\n";
    return kExitOk;
  }
  // The backup pair first, then the evaluation file with "datum.dat" (and
  // whatever else belongs to the history): each group is replaced as one
  // step, so no failure or kill leaves the draws without their date.
  std::vector<FileBytes> backups;
  std::vector<FileBytes> history;
  for (const FileWrite& write : plan.writes) {
    const bool backup = write.name == kDateBackupFile || write.name == evaluationBackupName(fileName);
    (backup ? backups : history).push_back({write.name, write.bytes});
  }
  std::string written;
  for (const std::vector<FileBytes>* group : {&backups, &history}) {
    if (group->empty()) continue;
    try {
      fs.writeFiles(*group);
    } catch (const IoError& error) {
      err << "Fehler beim Schreiben von " << error.fileName << ": " << kindText(error.kind) << "\n";
      err << (written.empty() ? std::string("Keine Datei wurde geändert.")
                              : "Bereits geschrieben:" + written +
                                    "; die übrigen Dateien sind unverändert.")
          << "\n";
      return kExitRefused;
    }
    for (const FileBytes& file : *group) written += " " + file.name;
  }
  out << "Geschrieben:" << written << "\n";
  return kExitOk;
}

}  // namespace lotto49::importer
