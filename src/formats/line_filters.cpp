/*
 * Checks, writes and reads the filter values by walking one table, so the three agree on the order
 * of the fields. decodeLineFilters hands out only values that passed refusedFilterField.
 */
#include "formats/line_filters.h"

#include <array>

#include "formats/file_names.h"
#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

namespace {

struct Field {
  int LineFilters::*value;
  int low;
  int high;
  std::string_view name;
};

// The row order is the order of the numbers in the file, and refusedFilterField picks rows 1, 3
// and 5 by index. Each name repeats its bounds as text, so a changed bound must be changed in both
// places.
constexpr std::array<Field, 10> kFields = {{
    {&LineFilters::sumFrom, 21, 279, "SUMME VON (21 - 279)"},
    {&LineFilters::sumTo, 21, 279, "SUMME BIS (21 - 279)"},
    {&LineFilters::oddFrom, 0, 6, "UNGERADE VON (0 - 6)"},
    {&LineFilters::oddTo, 0, 6, "UNGERADE BIS (0 - 6)"},
    {&LineFilters::lowFrom, 0, 6, "NIEDRIGE VON (0 - 6)"},
    {&LineFilters::lowTo, 0, 6, "NIEDRIGE BIS (0 - 6)"},
    {&LineFilters::longestRun, 1, 6, "FOLGE HÖCHSTENS (1 - 6)"},
    {&LineFilters::leastDecades, 1, 5, "ZEHNER MINDESTENS (1 - 5)"},
    {&LineFilters::mostRepeats, 0, 6, "AUS DER LETZTEN ZIEHUNG (0 - 6)"},
    {&LineFilters::mostPopularity, 0, 999, "BELIEBTHEIT HÖCHSTENS (0 - 999)"},
}};

}  // namespace

std::string_view refusedFilterField(const LineFilters& f) {
  for (const Field& field : kFields) {
    const int v = f.*field.value;
    if (v < field.low || v > field.high) return field.name;
  }
  // Each value is within its own bounds here, so a crossed range is blamed on its upper end: 200
  // to 100 returns the name of sumTo.
  if (f.sumFrom > f.sumTo) return kFields[1].name;
  if (f.oddFrom > f.oddTo) return kFields[3].name;
  if (f.lowFrom > f.lowTo) return kFields[5].name;
  return {};
}

Bytes encodeLineFilters(const LineFilters& filters) {
  RecordWriter w;
  for (const Field& field : kFields) w.writeFreeInt(filters.*field.value);
  w.endLine();
  return w.take();
}

LineFilters decodeLineFilters(std::string_view bytes) {
  RecordReader r(bytes, kLineFilterFile);
  LineFilters read;
  for (const Field& field : kFields) read.*field.value = r.readInt();
  if (!refusedFilterField(read).empty()) throw malformedAtLine(kLineFilterFile, r.itemLine());
  return read;
}

}  // namespace lotto49
