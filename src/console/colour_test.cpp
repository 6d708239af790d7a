/*
 * Pins the exact pairs of both display kinds. Backgrounds are compared as stored, so a colour
 * highlight must be 10, not the 10 % 8 = 2 that is displayed.
 */
#include "console/colour.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

TEST(ColourScheme, ColourDisplay) {
  const ColourScheme s = ColourScheme::forDisplay(false);
  EXPECT_EQ(s.normal, (ColourPair{14, 0}));
  EXPECT_EQ(s.highlight, (ColourPair{14, 10}));
  EXPECT_EQ(s.alert, (ColourPair{14, 4}));
  EXPECT_EQ(s.title, (ColourPair{14, 10}));
}

TEST(ColourScheme, MonochromeEmphasisIsBlackOnGreyForEveryRole) {
  const ColourScheme s = ColourScheme::forDisplay(true);
  EXPECT_EQ(s.normal, (ColourPair{7, 0}));
  for (const ColourPair& pair : {s.highlight, s.alert, s.title}) EXPECT_EQ(pair, (ColourPair{0, 7}));
}

}  // namespace
}  // namespace lotto49
