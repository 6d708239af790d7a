/*
 * Checks the exact titles of five outputs and the file names of two, through the two functions of
 * output_files.h alone, with no app or screen.
 */
#include "output/output_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lotto49 {
namespace {

TEST(OutputTitle, EachOutputCarriesItsOwnResultTag) {
  const ResultTags tags{"A", "B", "C", "B"};  // games, info, combinations, reduction
  struct Case {
    OutputKind kind;
    const char* title;
  };
  const std::vector<Case> cases{
      {OutputKind::games, "  S P I E L - ZAHLEN  (A) "},
      {OutputKind::reduction, " REDUKTIONS - ZAHLEN  (B) "},
      {OutputKind::info, " PARAMETER - I N F O  (B) "},
      {OutputKind::combinations, "     KOMBINATIONEN    (C) "},
      {OutputKind::history, "   AUSWERTE - D A T E I   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(outputTitle(c.kind, tags), c.title);
    EXPECT_EQ(outputTitle(c.kind, tags).size(), 26u);
  }
  // The history takes its name from the second argument, while the combinations keep "comb.dat"
  // whatever evaluation file is passed.
  EXPECT_EQ(outputFileName(OutputKind::history, "fmi49.dat"), "fmi49.dat");
  EXPECT_EQ(outputFileName(OutputKind::combinations, "fmi49.dat"), "comb.dat");
}

}  // namespace
}  // namespace lotto49
