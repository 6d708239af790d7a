#include "import_plan.h"

#include <algorithm>
#include <map>
#include <set>

#include "formats/draw_dates_file.h"
#include "formats/file_names.h"
#include "formats/history_group.h"
#include "formats/io_error.h"
#include "formats/superzahl_file.h"

namespace lotto49::importer {
namespace {

std::string firstLine(const std::string& bytes) { return parseDateFile(bytes, kDateFile); }

std::string lineText(int line) { return "Zeile " + std::to_string(line); }

// The lines a list leaves out: "und 1 weitere Zeile", "und 10 weitere
// fehlerhafte Zeilen".
std::string moreLinesText(std::size_t count, std::string_view kind = {}) {
  return "und " + std::to_string(count) + " weitere " + std::string(kind) + (count == 1 ? "Zeile" : "Zeilen");
}

// What becomes of one draw of the archive that belongs to the history.
struct Verdict {
  Draw draw{};  // six winning numbers ascending, then the seventh field
  std::int16_t superzahl = kGap;
  std::optional<SkipReason> skip;
  std::string reason;   // why it is skipped
  std::string refusal;  // why it refuses the import

  bool sameAs(const Verdict& other) const {
    return draw == other.draw && superzahl == other.superzahl && skip == other.skip &&
           refusal.empty() == other.refusal.empty();
  }
};

Verdict skipped(SkipReason kind, std::string reason) {
  Verdict verdict;
  verdict.skip = kind;
  verdict.reason = std::move(reason);
  return verdict;
}

// The seventh field of a draw up to 1 May 2013: its supplementary number,
// or kGap when the archive has none. The Superzahl is not kept for these
// draws: the Superzahl file holds it for today's game only.
Verdict judgeWithZusatzzahl(const ArchiveDraw& draw, const PlanOptions& options, Verdict verdict) {
  if (draw.supplementary.empty()) {
    if (options.onlyZusatzzahl) return skipped(SkipReason::noZusatzzahl, "keine Zusatzzahl");
    verdict.draw[6] = kGap;
    return verdict;
  }
  int value = parseSmallNumber(draw.supplementary);
  if (value == 0) {
    // No archive writes 0 for a missing supplementary number that it could
    // not leave empty; a 0 here is a Superzahl in the wrong column, and so
    // may be every other value of that column.
    verdict.refusal = lineText(draw.line) + ": Zusatzzahl 0 am " + germanDate(draw.date) + "; vor dem " +
                      germanDate(kFirstSuperzahlDraw) +
                      " ist sie 1 bis 49 (steht in der Spalte die Superzahl?)";
    return verdict;
  }
  if (value < 1 || value > 49) {
    return skipped(SkipReason::invalidZusatzzahl, "Zusatzzahl \"" + draw.supplementary + "\" ungültig");
  }
  if (std::find(draw.numbers.begin(), draw.numbers.end(), value) != draw.numbers.end()) {
    return skipped(SkipReason::zusatzzahlIsWinning,
                   "Zusatzzahl " + std::to_string(value) + " ist zugleich Gewinnzahl");
  }
  verdict.draw[6] = static_cast<std::int16_t>(value);
  return verdict;
}

// A draw since 4 May 2013: kGap in the seventh field and its Superzahl,
// from the column named for it or else from the supplementary column.
Verdict judgeWithSuperzahl(const ArchiveDraw& draw, const PlanOptions& options, Verdict verdict) {
  if (options.onlyZusatzzahl) {
    return skipped(SkipReason::noZusatzzahl, "keine Zusatzzahl seit dem " + germanDate(kFirstSuperzahlDraw));
  }
  verdict.draw[6] = kGap;
  bool named = !draw.superzahl.empty();
  const std::string& text = named ? draw.superzahl : draw.supplementary;
  if (text.empty()) return verdict;  // not known
  int value = parseSmallNumber(text);
  if (value < 0 || value > 9) {
    return skipped(SkipReason::invalidSuperzahl, named ? "Superzahl \"" + text + "\" ungültig"
                                                       : "\"" + text + "\" ist keine Superzahl (seit dem " +
                                                             germanDate(kFirstSuperzahlDraw) +
                                                             " gibt es keine Zusatzzahl)");
  }
  verdict.superzahl = static_cast<std::int16_t>(value);
  return verdict;
}

Verdict judge(const ArchiveDraw& draw, const PlanOptions& options) {
  Verdict verdict;
  std::array<int, 6> sorted = draw.numbers;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t k = 0; k < 6; ++k) verdict.draw[k] = static_cast<std::int16_t>(sorted[k]);
  return draw.date < kFirstSuperzahlDraw ? judgeWithZusatzzahl(draw, options, verdict)
                                         : judgeWithSuperzahl(draw, options, verdict);
}

std::array<std::int16_t, 6> winningNumbers(const Draw& draw) {
  std::array<std::int16_t, 6> numbers{};
  std::copy_n(draw.begin(), 6, numbers.begin());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::array<std::int16_t, 6> sortedNumbers(const ArchiveDraw& draw) {
  std::array<std::int16_t, 6> numbers{};
  for (std::size_t k = 0; k < 6; ++k) numbers[k] = static_cast<std::int16_t>(draw.numbers[k]);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The lines shown when the archive gave no draw at all: the first few that
// could not be read or were passed over, in line order.
void explainEmptyArchive(const ArchiveContents& archive, ImportPlan& plan) {
  constexpr std::size_t kShown = 5;
  std::vector<LineProblem> lines = archive.problems;
  lines.insert(lines.end(), archive.unread.begin(), archive.unread.end());
  std::stable_sort(lines.begin(), lines.end(),
                   [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
  std::size_t total = lines.size() + static_cast<std::size_t>(archive.problemsLeftOut) +
                      static_cast<std::size_t>(archive.unreadLeftOut);
  const std::string header =
      archive.headerLine > 0 ? " (Kopfzeile in " + lineText(archive.headerLine) + ")" : std::string();
  plan.errors.push_back(total > 0 ? "im Archiv wurde keine Ziehung erkannt" + header
                        : archive.headerLine > 0
                            ? "im Archiv wurde keine Ziehung erkannt; unter der Kopfzeile (" +
                                  lineText(archive.headerLine) + ") steht keine"
                            : "im Archiv wurde keine Ziehung erkannt; es ist leer");
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
    plan.errors.push_back(lineText(lines[i].line) + ": " + lines[i].text);
  }
  if (total > kShown) {
    plan.errors.push_back(moreLinesText(total - kShown));
  }
}

// The edition a file of a history belongs to, by its name.
const Edition& editionOfFile(const std::string& fileName) {
  const Edition* edition = editionOfDataFile(fileName);
  return edition != nullptr ? *edition : Edition::saturday;
}

}  // namespace

std::vector<std::string> otherHistoryNames(const std::string& evaluationFileName) {
  std::vector<std::string> names;
  const Edition* own = findEdition(evaluationFileName);
  for (const Edition& edition : allEditions()) {
    if (&edition == own) continue;
    names.emplace_back(edition.evaluationFile);
    names.push_back(edition.backupFile());
    names.push_back(edition.initialFile());
    names.push_back(edition.superzahlFile());
  }
  return names;
}

int ImportPlan::skippedFor(SkipReason reason) const {
  return static_cast<int>(
      std::count_if(skipped.begin(), skipped.end(), [&](const SkippedDraw& s) { return s.kind == reason; }));
}

namespace {

// Only one edition lives in a directory: the date file and the parameter
// files belong to both. Returns false when another edition's history is here.
bool checkOneEdition(const ExistingFiles& existing, const PlanOptions& options, ImportPlan& plan) {
  if (existing.otherHistoryFiles.empty()) return true;
  std::string names;
  for (const std::string& name : existing.otherHistoryFiles) {
    names += (names.empty() ? "" : ", ") + name;
  }
  plan.errors.push_back(std::string("hier liegt schon die ") +
                        editionOfFile(existing.otherHistoryFiles.front()).editionName + " (" + names +
                        "); ein Verzeichnis hält nur eine Ausgabe, weil " + kDateFile +
                        " und die Parameterdateien für beide gelten. Bitte für die " +
                        options.edition.editionName + " ein eigenes Verzeichnis nehmen (--dir)");
  return false;
}

void addArchiveProblems(const ArchiveContents& archive, ImportPlan& plan) {
  for (const auto& problem : archive.problems) {
    plan.errors.push_back(lineText(problem.line) + ": " + problem.text);
  }
  if (archive.problemsLeftOut > 0) {
    plan.errors.push_back(moreLinesText(static_cast<std::size_t>(archive.problemsLeftOut), "fehlerhafte "));
  }
}

// What an extended history keeps of the current files.
struct CurrentFiles {
  // The six winning numbers of every stored line: a draw up to the cut is
  // "already stored" only when the file has it.
  std::set<std::array<std::int16_t, 6>> stored;
  SuperzahlList superzahlen;
  DrawDateList drawDates;
};

// Reads the current history and its side files (aligned to it when the group
// is planned), and sets the plan's count of kept lines and its cut.
CurrentFiles readCurrentFiles(const ExistingFiles& existing, const PlanOptions& options, ImportPlan& plan) {
  const std::string& fileName = options.evaluationFileName;
  CurrentFiles current;
  try {
    const DrawHistory history = parseHistory(*existing.evaluation, fileName);
    plan.existingDraws = history.drawCount();
    for (int row = 1; row <= history.drawCount(); ++row) {
      current.stored.insert(winningNumbers(history.rows[row - 1]));
    }
  } catch (const IoError& error) {
    std::string where = error.detail.empty() ? "" : " (" + error.detail + ")";
    plan.errors.push_back(fileName + " ist beschädigt" + where +
                          "; mit --replace neu aufbauen oder zuerst reparieren");
  }
  const std::string superzahlName = superzahlFileName(fileName);
  try {
    if (existing.superzahl) current.superzahlen = parseSuperzahlFile(*existing.superzahl, superzahlName);
  } catch (const IoError& error) {
    plan.errors.push_back(superzahlName + " ist beschädigt (" + error.detail +
                          "); mit --replace neu aufbauen oder zuerst reparieren");
  }
  const std::string datesName = drawDatesFileName(fileName);
  try {
    if (existing.drawDates) current.drawDates = parseDrawDatesFile(*existing.drawDates, datesName);
  } catch (const IoError& error) {
    plan.errors.push_back(datesName + " ist beschädigt (" + error.detail +
                          "); mit --replace neu aufbauen oder zuerst reparieren");
  }

  if (options.after) {
    plan.cut = options.after;
  } else if (existing.dateFile) {
    plan.cut = parseDateFileLine(firstLine(*existing.dateFile));
    if (!plan.cut) {
      plan.errors.push_back(std::string(kDateFile) + " enthält kein Datum TT-MM-JJJJ (\"" +
                            firstLine(*existing.dateFile) + "\"); bitte --after angeben");
    }
  } else if (plan.existingDraws > 0) {
    plan.errors.push_back(std::string(kDateFile) +
                          " fehlt: Datum der letzten Ziehung unbekannt; bitte --after angeben");
  }
  return current;
}

// The draws of the edition's weekday, in the range and after the cut, oldest
// first; the others are counted in the plan.
std::vector<const ArchiveDraw*> selectDraws(const ArchiveContents& archive, const PlanOptions& options,
                                            const std::set<std::array<std::int16_t, 6>>& stored,
                                            ImportPlan& plan) {
  const int wantedDay = options.edition.weekday;
  std::vector<const ArchiveDraw*> selected;
  for (const ArchiveDraw& draw : archive.draws) {
    if (weekday(draw.date) != wantedDay) {
      ++plan.otherWeekday;
    } else if ((options.from && draw.date < *options.from) || (options.to && draw.date > *options.to)) {
      ++plan.outsideRange;
    } else {
      const bool inFile = stored.contains(sortedNumbers(draw));
      if (!plan.newestInArchive || *plan.newestInArchive < draw.date) {
        plan.newestInArchive = draw.date;
        plan.newestInFile = inFile;
      }
      if (!plan.cut || *plan.cut < draw.date) {
        selected.push_back(&draw);
      } else if (inFile) {
        ++plan.notNewer;
      } else {
        ++plan.notInFile;
      }
    }
  }
  // Archives list the newest draw first as often as the oldest.
  std::stable_sort(selected.begin(), selected.end(),
                   [](const ArchiveDraw* a, const ArchiveDraw* b) { return a->date < b->date; });
  return selected;
}

// Judges each selected draw once per date: added, skipped, a duplicate, or a
// contradiction of an earlier line.
void judgeSelected(const std::vector<const ArchiveDraw*>& selected, const PlanOptions& options,
                   ImportPlan& plan) {
  struct Seen {
    const ArchiveDraw* draw;
    Verdict verdict;
  };
  std::map<ArchiveDate, Seen> byDate;
  for (const ArchiveDraw* draw : selected) {
    Verdict verdict = judge(*draw, options);
    auto [it, inserted] = byDate.emplace(draw->date, Seen{draw, verdict});
    if (!inserted) {
      if (it->second.verdict.sameAs(verdict)) {
        ++plan.duplicates;
      } else {
        plan.errors.push_back(lineText(draw->line) + ": Ziehung vom " + germanDate(draw->date) +
                              " widerspricht " + lineText(it->second.draw->line));
      }
    } else if (!verdict.refusal.empty()) {
      plan.errors.push_back(verdict.refusal);
    } else if (verdict.skip) {
      plan.skipped.push_back({draw->date, draw->line, *verdict.skip, verdict.reason});
    } else {
      plan.added.push_back({draw->date, verdict.draw, verdict.superzahl});
    }
  }
}

void checkHistorySize(const PlanOptions& options, ImportPlan& plan) {
  int total = plan.existingDraws + static_cast<int>(plan.added.size());
  if (total > kMaxDrawLines) {
    plan.errors.push_back(options.evaluationFileName + " hätte " + std::to_string(total) +
                          " Zeilen; erlaubt sind " + std::to_string(kMaxDrawLines));
  }
}

// The files to write for the added draws: the backup pair, then the history
// and its side files, the date file last.
void planWrites(const ExistingFiles& existing, const PlanOptions& options, bool extend, CurrentFiles current,
                ImportPlan& plan) {
  const std::string& fileName = options.evaluationFileName;
  // The backup pair first, so that the main program's "R" gets back exactly
  // the files as they were before this import.
  if (existing.evaluation) {
    if (existing.dateFile) {
      plan.writes.push_back({kDateBackupFile, formatDateFile(firstLine(*existing.dateFile)), true});
    } else if (options.after) {
      plan.writes.push_back({kDateBackupFile, dateFileLine(*options.after), true});
    }
    plan.writes.push_back({evaluationBackupName(fileName), *existing.evaluation, true});
  }
  // The Superzahl file is kept once it exists, also when the history is
  // built anew; the current entries count only when the history is extended.
  // Member by member: GCC's optimiser takes the moved side files of one
  // aggregate initialiser for maybe uninitialised.
  HistoryGroupInput group;
  group.evaluationFileName = fileName;
  if (extend) group.history = *existing.evaluation;
  group.drawCount = plan.existingDraws;
  group.superzahlen.present = existing.superzahl.has_value();
  group.superzahlen.entries = std::move(current.superzahlen);
  group.drawDates.present = true;
  group.drawDates.entries = std::move(current.drawDates);
  group.dateFile = dateFileLine(plan.added.back().date);
  for (const AddedDraw& added : plan.added) {
    group.added.push_back({.draw = added.draw,
                           .superzahl = added.superzahl,
                           .date = CalendarDate{added.date.year, added.date.month, added.date.day}});
  }
  const HistoryGroup planned = planHistoryGroup(group);
  for (const auto& file : {std::optional(planned.history), planned.superzahlen, planned.drawDates,
                           std::optional(planned.dateFile)}) {
    if (file) plan.writes.push_back({file->name, file->bytes, false});
  }
}

}  // namespace

ImportPlan planImport(const ArchiveContents& archive, const ExistingFiles& existing,
                      const PlanOptions& options) {
  ImportPlan plan;
  plan.read = static_cast<int>(archive.draws.size());
  if (!checkOneEdition(existing, options, plan)) return plan;
  if (archive.draws.empty()) {
    // Nothing read is never "nothing new": the archive has a shape this
    // program does not know, and the user must see what it looked like.
    explainEmptyArchive(archive, plan);
    return plan;
  }
  addArchiveProblems(archive, plan);

  const bool extend = !options.replace && existing.evaluation.has_value();
  // A new build does not read the current files (they may be the damaged
  // ones that are being replaced); they are only backed up.
  CurrentFiles current = extend ? readCurrentFiles(existing, options, plan) : CurrentFiles{};
  judgeSelected(selectDraws(archive, options, current.stored, plan), options, plan);
  checkHistorySize(options, plan);
  if (plan.refused() || plan.added.empty()) return plan;
  planWrites(existing, options, extend, std::move(current), plan);
  return plan;
}

}  // namespace lotto49::importer
