#pragma once
// The group that stores new draws: the evaluation file with the draws
// appended, its Superzahl file, its dates file and "datum.dat", written as
// one (after the backup pair, which is a group of its own). The program
// stores one typed draw this way and the import many; both plan the group
// here, from the files as they stand.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/draw_dates_file.h"
#include "formats/draw_history.h"
#include "formats/file_bytes.h"
#include "formats/superzahl_file.h"

namespace lotto49 {

// A side file of the history as it stands: missing, read, or damaged. A
// damaged one is no one's to rewrite: it is left as it is.
template <class List>
struct HistorySideFile {
  bool present = false;
  std::optional<List> entries{};  // empty when present and damaged
  bool damaged() const { return present && !entries; }
};

// A draw on its way into the history.
struct DrawToAppend {
  Draw draw{};                    // six numbers ascending, then the supplementary number or kGap
  std::int16_t superzahl = kGap;  // 0..9, or kGap when none or unknown
  DrawDate date{};                // none: unknown
};

struct HistoryGroupInput {
  std::string evaluationFileName;
  // The evaluation file as it stands, with its number of draws; empty for a
  // history built anew.
  std::string history{};
  int drawCount = 0;
  HistorySideFile<SuperzahlList> superzahlen{};
  HistorySideFile<DrawDateList> drawDates{};
  std::vector<DrawToAppend> added{};  // oldest first
  // "datum.dat" afterwards: the date of the newest draw, as the caller
  // writes it.
  std::string dateFile{};
};

// The members of the group. The journal makes the group one whichever order
// its files are listed in; each writer keeps the order it reports them in.
struct HistoryGroup {
  FileBytes history;                     // the evaluation file
  std::optional<FileBytes> superzahlen;  // when there is a readable one, or a new draw has a Superzahl
  std::optional<FileBytes> drawDates;    // unless the dates file is damaged
  FileBytes dateFile;                    // "datum.dat"
};

// The old bytes of the history (with a line end when its last line lacks
// one), then a line per new draw; the side files written anew, aligned to
// the history, with an entry per new draw.
HistoryGroup planHistoryGroup(const HistoryGroupInput& input);

}  // namespace lotto49
