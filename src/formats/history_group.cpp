#include "formats/history_group.h"

#include <algorithm>
#include <utility>

#include "formats/file_names.h"

namespace lotto49 {

HistoryGroup planHistoryGroup(const HistoryGroupInput& input) {
  // An in-place append is not crash-safe, so the file is rewritten whole.
  Bytes history = historyBytesBeforeAppend(input.history);
  for (const DrawToAppend& added : input.added) history += formatDrawLine(added.draw);
  HistoryGroup group{.history = {input.evaluationFileName, std::move(history)},
                     .superzahlen = std::nullopt,
                     .drawDates = std::nullopt,
                     .dateFile = {kDateFile, input.dateFile}};

  // The Superzahl file is kept aligned once it exists, and made for the first
  // draw that brings a Superzahl: a history of old draws alone gets none.
  const bool anySuperzahl = std::any_of(input.added.begin(), input.added.end(),
                                        [](const DrawToAppend& added) { return added.superzahl != kGap; });
  const auto& superzahlen = input.superzahlen;
  if (superzahlen.present ? superzahlen.entries.has_value() : anySuperzahl) {
    SuperzahlList list = alignedSuperzahlen(superzahlen.entries.value_or(SuperzahlList{}), input.drawCount);
    for (const DrawToAppend& added : input.added) list.push_back(added.superzahl);
    group.superzahlen = FileBytes{superzahlFileName(input.evaluationFileName), formatSuperzahlFile(list)};
  }
  // Lines stored without a known date keep an unknown one.
  if (!input.drawDates.damaged()) {
    DrawDateList list = alignedDrawDates(input.drawDates.entries.value_or(DrawDateList{}), input.drawCount);
    for (const DrawToAppend& added : input.added) list.push_back(added.date);
    group.drawDates = FileBytes{drawDatesFileName(input.evaluationFileName), formatDrawDatesFile(list)};
  }
  return group;
}

}  // namespace lotto49
