/*
 * Produces the bytes of the evaluation and date files together with a list of Superzahl values, by
 * appending archive rows of one weekday to the older file. The history in memory is then parsed
 * from those same bytes, so both forms agree.
 */
#include "support/real_mixed_history.h"

#include <sstream>
#include <vector>

#include "formats/draw_history.h"
#include "support/test_app.h"

namespace lotto49::testing {

std::optional<MixedHistory> realMixedFiles(Edition edition, std::size_t recentDraws) {
  const bool wednesday = edition == Edition::wednesday;
  const auto older = readSharedData(wednesday ? "fmi49-real.dat" : "fsa49-real.dat");
  const auto archive = readSharedData("lotto-6aus49-2013-2025.csv");
  if (!older || !archive) return std::nullopt;
  MixedHistory mixed;
  mixed.evaluationFile = *older;
  mixed.drawsBefore2013 = parseHistory(*older, "real").drawCount();
  // The older draws get a gap each, so that entry i of the list belongs to line i of the
  // evaluation file.
  mixed.superzahlen.assign(static_cast<std::size_t>(mixed.drawsBefore2013), kGap);
  // Datum;Tag;Zahl 1;...;Zahl 6;Superzahl, CR LF, after one header line.
  std::istringstream lines(*archive);
  std::string line;
  std::string newest;
  std::getline(lines, line);
  std::size_t taken = 0;
  // The limit is tested first, so no further line is read once enough draws are taken. The default
  // npos is never reached.
  while (taken < recentDraws && std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ';');) fields.push_back(cell);
    // All nine fields are needed, as the last is the Superzahl. A line ending in ';' yields only
    // eight, because getline gives no empty last cell, and is passed over.
    if (fields.size() != 9 || fields[1] != (wednesday ? "Mi" : "Sa")) continue;
    Draw draw{};
    for (std::size_t k = 0; k < 6; ++k) draw[k] = static_cast<std::int16_t>(std::stoi(fields[k + 2]));
    draw[6] = kGap;
    mixed.evaluationFile += formatDrawLine(draw);
    mixed.superzahlen.push_back(static_cast<std::int16_t>(std::stoi(fields[8])));
    newest = fields[0];  // DD.MM.YYYY
    ++taken;
  }
  // Turns "04.05.2013" into "04-05-2013". At least one draw must have been taken, since substr(3,
  // 2) throws on an empty date.
  mixed.dateFile = newest.substr(0, 2) + "-" + newest.substr(3, 2) + "-" + newest.substr(6, 4) + "\r\n";
  return mixed;
}

std::optional<DrawHistory> realMixedHistory(Edition edition) {
  const auto mixed = realMixedFiles(edition);
  if (!mixed) return std::nullopt;
  return parseHistory(mixed->evaluationFile, "real");
}

}  // namespace lotto49::testing
