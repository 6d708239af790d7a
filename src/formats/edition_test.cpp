/*
 * Compares each edition with a table of literal values, then runs the lookups in both directions:
 * known names must lead to the very object, unknown ones to none. The literals are spelled out
 * here so that a changed constant or naming rule shows up as a failure.
 */
#include "formats/edition.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

TEST(Edition, CarriesEveryNameAndPropertyOfBothDraws) {
  struct Case {
    // A reference, so that &c.edition is the address of the static object and not of a copy.
    const Edition& edition;
    const char* evaluation;
    const char* backup;
    const char* initial;
    const char* superzahl;
    const char* dates;
    const char* drawName;
    const char* editionName;
    const char* option;
    int weekday;
    bool threeSupplementary;
  };
  const Case cases[] = {
      {Edition::saturday, "fsa49.dat", "fsa49.bak", "fsa49.ini", "fsa49.sz", "fsa49.zd", "LOTTO am SAMSTAG",
       "Samstagsausgabe", "sa", 6, true},
      {Edition::wednesday, "fmi49.dat", "fmi49.bak", "fmi49.ini", "fmi49.sz", "fmi49.zd", "LOTTO am MITTWOCH",
       "Mittwochsausgabe", "mi", 3, false},
  };
  for (const Case& c : cases) {
    const Edition& e = c.edition;
    // STREQ compares the characters; EXPECT_EQ on two const char* would compare addresses.
    EXPECT_STREQ(e.evaluationFile, c.evaluation);
    EXPECT_EQ(e.backupFile(), c.backup);
    EXPECT_EQ(e.initialFile(), c.initial);
    EXPECT_EQ(e.superzahlFile(), c.superzahl);
    EXPECT_EQ(e.drawDatesFile(), c.dates);
    EXPECT_STREQ(e.drawName, c.drawName);
    EXPECT_STREQ(e.editionName, c.editionName);
    EXPECT_STREQ(e.option, c.option);
    EXPECT_EQ(e.weekday, c.weekday);
    EXPECT_EQ(e.hasThreeSupplementaryClass, c.threeSupplementary);

    // Compares addresses, which is stricter than operator==, as that looks at the weekday alone.
    EXPECT_EQ(findEdition(c.evaluation), &e) << c.evaluation;
    EXPECT_EQ(editionByOption(c.option), &e) << c.option;
    EXPECT_EQ(editionOf(c.evaluation), e) << c.evaluation;
    // Each of the five files must lead back to its edition, which also shows that no name is
    // shared between the two.
    for (const std::string& file : {std::string(c.evaluation), std::string(c.backup), std::string(c.initial),
                                    std::string(c.superzahl), std::string(c.dates)}) {
      EXPECT_EQ(editionOfDataFile(file), &e) << file;
    }
  }
  EXPECT_FALSE(Edition::saturday == Edition::wednesday);
  EXPECT_EQ(&allEditions()[0].get(), &Edition::saturday);
  EXPECT_EQ(&allEditions()[1].get(), &Edition::wednesday);
}

TEST(Edition, KnowsNoOtherFile) {
  // Includes a name without its ending, one in capitals, one with an ending too many and the empty
  // name, so neither part matches nor other spellings count.
  for (const char* name : {"probe.dat", "fsa49", "FSA49.DAT", "datum.dat", "fmi49.dat.bak", ""}) {
    EXPECT_EQ(findEdition(name), nullptr) << name;
    EXPECT_EQ(editionByOption(name), nullptr) << name;
    EXPECT_EQ(editionOfDataFile(name), nullptr) << name;
    // The one lookup that does not report an unknown name but answers with Saturday.
    EXPECT_EQ(editionOf(name), Edition::saturday) << name;
  }
}

}  // namespace
}  // namespace lotto49
