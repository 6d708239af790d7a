/*
 * Checks the defaults of the filters, their text form and the refusal of bad values. A refused
 * line must make decodeLineFilters throw; when it has all ten numbers, they also go through
 * refusedFilterField, which must name the expected field.
 */
#include "formats/line_filters.h"

#include <gtest/gtest.h>

#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {
namespace {

TEST(LineFilters, AllOffByDefaultAndRoundTrip) {
  EXPECT_FALSE(LineFilters{}.any());
  EXPECT_EQ(encodeLineFilters(LineFilters{}), " 21  279  0  6  0  6  6  1  6  0 \r\n");
  LineFilters f;
  f.sumFrom = 100;
  f.oddTo = 4;
  f.leastDecades = 3;
  f.mostPopularity = 150;
  EXPECT_TRUE(f.any());
  EXPECT_EQ(decodeLineFilters(encodeLineFilters(f)), f);
}

TEST(LineFilters, ValuesOutsideTheirBoundsAreRefused) {
  struct Case {
    const char* bytes;
    const char* refused;  // empty: decodes
  };
  // None of these lines has a CR LF; the first, all defaults, shows that one decodes without it.
  // In the last the tenth number is absent.
  const Case cases[] = {
      {" 21  279  0  6  0  6  6  1  6  0 ", ""},
      {" 20  279  0  6  0  6  6  1  6  0 ", "SUMME VON (21 - 279)"},
      {" 200  100  0  6  0  6  6  1  6  0 ", "SUMME BIS (21 - 279)"},
      {" 21  279  5  4  0  6  6  1  6  0 ", "UNGERADE BIS (0 - 6)"},
      {" 21  279  0  6  0  7  6  1  6  0 ", "NIEDRIGE BIS (0 - 6)"},
      {" 21  279  0  6  0  6  0  1  6  0 ", "FOLGE HÖCHSTENS (1 - 6)"},
      {" 21  279  0  6  0  6  6  6  6  0 ", "ZEHNER MINDESTENS (1 - 5)"},
      {" 21  279  0  6  0  6  6  1  6  1000 ", "BELIEBTHEIT HÖCHSTENS (0 - 999)"},
      {" 21  279  0  6  0  6  6  1  6 ", "missing"},
  };
  for (const Case& c : cases) {
    const std::string refused = c.refused;
    if (refused.empty()) {
      EXPECT_NO_THROW(decodeLineFilters(c.bytes)) << c.bytes;
      continue;
    }
    EXPECT_THROW(decodeLineFilters(c.bytes), IoError) << c.bytes;
    // With only nine numbers there is no full set of values to check, so no field can be named.
    if (refused == "missing") continue;
    LineFilters f;
    // The same values through the form's check name the field.
    RecordReader r(c.bytes, "x");
    // The order must be that of the numbers in the file, or a value lands in the wrong field and
    // another name comes back.
    int* fields[] = {&f.sumFrom, &f.sumTo,      &f.oddFrom,      &f.oddTo,       &f.lowFrom,
                     &f.lowTo,   &f.longestRun, &f.leastDecades, &f.mostRepeats, &f.mostPopularity};
    for (int* v : fields) *v = r.readInt();
    EXPECT_EQ(refusedFilterField(f), refused) << c.bytes;
  }
}

}  // namespace
}  // namespace lotto49
