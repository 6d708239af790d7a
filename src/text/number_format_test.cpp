/*
 * Checks the two integer formats against tables of values and expected texts. The cases cover
 * zero, negative numbers, the 16-bit limits, values wider than their mask and masks without a
 * field.
 */
#include "text/number_format.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

TEST(NumberFormat, FreeFormatIntegers) {
  struct Case {
    int value;
    const char* free;
    const char* field;
  };
  const Case cases[] = {
      {0, " 0 ", " 0"},
      {8, " 8 ", " 8"},
      {60, " 60 ", " 60"},
      {1234, " 1234 ", " 1234"},
      {-1, "-1 ", "-1"},
      {32767, " 32767 ", " 32767"},
      {-32768, "-32768 ", "-32768"},
  };
  // Both forms are checked from one row, as they differ by the trailing blank alone.
  for (const Case& c : cases) {
    EXPECT_EQ(formatFreeInt(c.value), c.free) << c.value;
    EXPECT_EQ(freeIntFieldText(c.value), c.field) << c.value;
  }
}

TEST(NumberFormat, MaskedIntegers) {
  struct Case {
    const char* mask;
    int value;
    const char* expected;
  };
  const Case cases[] = {
      {"## ", 3, " 3 "},
      {"## ", 17, "17 "},
      {"## ", 123, "%123 "},
      {"## ", 5, " 5 "},
      {"## ", 0, " 0 "},
      {" ####", 8, "    8"},
      {" ####", 9999, " 9999"},
      {"#####", 150, "  150"},
      {"###", 1000, "%1000"},
      {"####", 6, "   6"},
      {"#", 7, "7"},
      {"#", 10, "%10"},
      {" ##", -5, " -5"},
      {"##", -5, "-5"},
      {"##", -10, "%-10"},
      {"  #", 4, "  4"},
      {"#### ", 2024, "2024 "},
      {"Nr.##:", 7, "Nr. 7:"},
      {"SEITE", 7, "SEITE%7"},
      {"", -3, "%-3"},
  };
  // The minus sign takes a position: "-5" just fits "##", while "-10" needs three and becomes
  // "%-10". Literals behind the run stay even on overflow, as in "%123 ".
  for (const Case& c : cases) {
    EXPECT_EQ(formatMaskedInt(c.mask, c.value), c.expected) << c.mask << " / " << c.value;
  }
}

TEST(NumberFormat, ConsecutiveMaskedValuesEachUseTheWholeMask) {
  EXPECT_EQ(formatMaskedInt("## ", 99) + formatMaskedInt("## ", 0), "99  0 ");
}

}  // namespace
}  // namespace lotto49
