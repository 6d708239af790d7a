/*
 * Builds a history in memory by joining two sources: the older evaluation file, read by
 * parseHistory, and the rows of one weekday from the downloaded CSV archive. The archive text is
 * split into lines and then into fields without copying, and each matching row becomes a draw with
 * the gap in the seventh field. Both sources must be present, or there is no history.
 */
#include "support/real_histories.h"

#include <string>
#include <string_view>
#include <vector>

#include "formats/draw_history.h"
#include "support/test_app.h"

namespace lotto49::testing {

namespace {

// Empty parts are kept, so "a;;b" gives three and a text ending in the separator gives an empty
// last one. The parts point into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The archive's rows of one weekday, in file order (dates ascending):
// "Datum;Tag;Zahl 1;...;Zahl 6;Superzahl", CR LF.
std::vector<Draw> archiveDraws(std::string_view csv, std::string_view day) {
  std::vector<Draw> draws;
  for (std::string_view line : split(csv, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> fields = split(line, ';');
    // Also drops the empty part after the last line feed and the header, whose second field is
    // "Tag".
    if (fields.size() < 8 || fields[1] != day) continue;
    Draw draw{};
    for (std::size_t i = 0; i < 6; ++i) draw[i] = static_cast<std::int16_t>(std::stoi(std::string(fields[2 + i])));
    draw[6] = 99;
    draws.push_back(draw);
  }
  return draws;
}

}  // namespace

std::optional<DrawHistory> realMixedHistory(Edition edition) {
  const std::string name = edition == Edition::saturday ? "fsa49-real.dat" : "fmi49-real.dat";
  const auto before = readSharedData(name);
  const auto since = readSharedData("lotto-6aus49-2013-2025.csv");
  if (!before || !since) return std::nullopt;
  DrawHistory history = parseHistory(*before, name);
  // It has to go before draws are appended, or it would stand in the middle of the history; a new
  // one closes the rows afterwards.
  history.rows.pop_back();  // the closing all-zero row
  for (const Draw& draw : archiveDraws(*since, edition == Edition::saturday ? "Sa" : "Mi"))
    history.rows.push_back(draw);
  history.rows.push_back(Draw{});
  return history;
}

}  // namespace lotto49::testing
