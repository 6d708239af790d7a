#include "import_plan.h"

#include <algorithm>
#include <map>

#include "formats/draw_history.h"
#include "formats/file_names.h"
#include "formats/io_error.h"

namespace lotto49::importer {
namespace {

std::string firstLine(const std::string& bytes) { return parseDateFile(bytes, kDateFile); }

// The supplementary number, or the reason why the draw cannot be stored.
int supplementaryOf(const ArchiveDraw& draw, std::string& reason) {
  if (draw.supplementary.empty()) {
    reason = "keine Zusatzzahl";
    return 0;
  }
  int value = parseSmallNumber(draw.supplementary);
  if (value < 1 || value > 49) {
    reason = "Zusatzzahl \"" + draw.supplementary + "\" ungültig";
    return 0;
  }
  if (std::find(draw.numbers.begin(), draw.numbers.end(), value) != draw.numbers.end()) {
    reason = "Zusatzzahl " + std::to_string(value) + " ist zugleich Gewinnzahl";
    return 0;
  }
  return value;
}

Draw storedDraw(const ArchiveDraw& draw, int supplementary) {
  Draw stored{};
  std::array<int, 6> sorted = draw.numbers;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t k = 0; k < 6; ++k) stored[k] = static_cast<std::int16_t>(sorted[k]);
  stored[6] = static_cast<std::int16_t>(supplementary);
  return stored;
}

}  // namespace

ImportPlan planImport(const ArchiveContents& archive, const ExistingFiles& existing,
                      const PlanOptions& options) {
  ImportPlan plan;
  if (archive.draws.empty()) {
    // Nothing read is never "nothing new": the archive has a shape this
    // program does not know, and the user must see what it looked like.
    constexpr std::size_t kShown = 5;
    std::vector<LineProblem> lines = archive.problems;
    lines.insert(lines.end(), archive.unread.begin(), archive.unread.end());
    std::stable_sort(lines.begin(), lines.end(),
                     [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
    plan.errors.push_back(lines.empty() ? "im Archiv wurde keine Ziehung erkannt; es ist leer"
                                        : "im Archiv wurde keine Ziehung erkannt");
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
      plan.errors.push_back("Zeile " + std::to_string(lines[i].line) + ": " + lines[i].text);
    }
    if (lines.size() > kShown) {
      plan.errors.push_back("und " + std::to_string(lines.size() - kShown) + " weitere Zeilen");
    }
    return plan;
  }
  for (const auto& problem : archive.problems) {
    plan.errors.push_back("Zeile " + std::to_string(problem.line) + ": " + problem.text);
  }

  const std::string& fileName = options.evaluationFileName;
  bool extend = !options.replace && existing.evaluation.has_value();
  // A new build does not read the current file (it may be the damaged one
  // that is being replaced); it is only backed up.
  if (extend) {
    try {
      plan.existingDraws = parseHistory(*existing.evaluation, fileName).drawCount();
    } catch (const IoError& error) {
      std::string where = error.detail.empty() ? "" : " (" + error.detail + ")";
      plan.errors.push_back(fileName + " ist beschädigt" + where +
                            "; mit --replace neu aufbauen oder zuerst reparieren");
    }
  }

  if (extend) {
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
  }

  int wantedDay = options.edition == Edition::saturday ? kSaturday : kWednesday;
  std::vector<const ArchiveDraw*> selected;
  for (const ArchiveDraw& draw : archive.draws) {
    if (weekday(draw.date) != wantedDay) {
      ++plan.otherWeekday;
    } else if ((options.from && draw.date < *options.from) ||
               (options.to && draw.date > *options.to)) {
      ++plan.outsideRange;
    } else if (plan.cut && draw.date <= *plan.cut) {
      ++plan.notNewer;
    } else {
      selected.push_back(&draw);
    }
  }
  // Archives list the newest draw first as often as the oldest.
  std::stable_sort(selected.begin(), selected.end(),
                   [](const ArchiveDraw* a, const ArchiveDraw* b) { return a->date < b->date; });

  std::map<ArchiveDate, const ArchiveDraw*> byDate;
  for (const ArchiveDraw* draw : selected) {
    auto [it, inserted] = byDate.emplace(draw->date, draw);
    if (inserted) {
      std::string reason;
      int supplementary = supplementaryOf(*draw, reason);
      if (reason.empty()) {
        plan.added.push_back({draw->date, storedDraw(*draw, supplementary)});
      } else {
        plan.skipped.push_back({draw->date, draw->line, reason});
      }
      continue;
    }
    const ArchiveDraw& first = *it->second;
    auto sortedNumbers = [](std::array<int, 6> n) {
      std::sort(n.begin(), n.end());
      return n;
    };
    if (sortedNumbers(first.numbers) == sortedNumbers(draw->numbers) &&
        first.supplementary == draw->supplementary) {
      ++plan.duplicates;
    } else {
      plan.errors.push_back("Zeile " + std::to_string(draw->line) + ": Ziehung vom " +
                            germanDate(draw->date) + " widerspricht Zeile " +
                            std::to_string(first.line));
    }
  }

  int total = plan.existingDraws + static_cast<int>(plan.added.size());
  if (total > kMaxDrawLines) {
    plan.errors.push_back(fileName + " hätte " + std::to_string(total) + " Zeilen; erlaubt sind " +
                          std::to_string(kMaxDrawLines));
  }
  if (options.replace && plan.added.empty() && plan.errors.empty()) {
    plan.errors.push_back("keine Ziehung ausgewählt; " + fileName + " bleibt unverändert");
  }
  if (plan.refused() || plan.added.empty()) return plan;

  // The backup pair first, so that the main program's "R" gets back exactly
  // the files as they were before this import.
  if (existing.evaluation) {
    if (existing.dateFile) {
      plan.writes.push_back({kDateBackupFile, formatDateFile(firstLine(*existing.dateFile))});
    } else if (options.after) {
      plan.writes.push_back({kDateBackupFile, dateFileLine(*options.after)});
    }
    plan.writes.push_back({evaluationBackupName(fileName), *existing.evaluation});
  }
  std::string bytes = extend ? historyBytesBeforeAppend(*existing.evaluation) : std::string();
  for (const AddedDraw& added : plan.added) bytes += formatDrawLine(added.draw);
  plan.writes.push_back({fileName, std::move(bytes)});
  plan.writes.push_back({kDateFile, dateFileLine(plan.added.back().date)});
  return plan;
}

}  // namespace lotto49::importer
