/*
 * Pins the exact bytes of the four parameter and tag files, then checks that they read back, that
 * line breaks do not matter and that damaged input is refused. The targets of decoding often start
 * with values unlike the expected ones, so that a field left alone can be told from a field
 * overwritten. The sample parameters come from a shared helper; the bytes expected below show
 * their generation values.
 */
#include "formats/program_parameters.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/file_names.h"
#include "formats/io_error.h"
#include "support/sample_parameters.h"

namespace lotto49 {
namespace {

using testing::sampleParameters;

TEST(ParameterLayouts, DefaultsGiveTheEstablishedBytes) {
  // A number that is not negative is written with a blank on both sides, hence two blanks between
  // neighbours. The combined line is the 2 reduction fields followed by the 10 generation fields;
  // the generation file ends with the count 0 of an empty set and no line end.
  const ProgramParameters defaults;
  EXPECT_EQ(encodeReductionParameters(defaults), " 0  8 \r\n");
  EXPECT_EQ(encodeCombinedParameters(defaults), " 0  8  1  7  6  0  1  1  1  1  1  1 \r\n");
  EXPECT_EQ(encodeGenerationParameters(defaults, {}), " 1  7  6  0  1  1  1  1  1  1  0 ");
  EXPECT_EQ(encodeTags(ResultTags{}), "A,A,A,A\r\n");
}

TEST(ParameterLayouts, ReducedSetFollowsItsCountAndReadsBack) {
  const ProgramParameters p = sampleParameters();
  const ReducedSet reduced{3, 17, 22};
  const Bytes bytes = encodeGenerationParameters(p, reduced);
  // gameCount 999 to exclusionRange 850 come first, then the factors 1, 2, 3, 40, -5 for the sizes
  // 6 down to 2, then the count 3 and its numbers. The sign of -5 takes the place of the leading
  // blank.
  EXPECT_EQ(bytes, " 999  63  4  1  850  1  2  3  40 -5  3  3  17  22 ");

  ProgramParameters read;
  // Not empty, so the test would notice numbers being appended instead of replaced.
  ReducedSet readSet{1, 2};
  decodeGenerationParameters(bytes, read, readSet);
  EXPECT_EQ(readSet, reduced);
  // parmb.dat holds no reduction fields: those keep the values in memory.
  ProgramParameters expected = p;
  expected.reductionError = ProgramParameters{}.reductionError;
  expected.reductionRange = ProgramParameters{}.reductionRange;
  EXPECT_EQ(read, expected);
}

TEST(ParameterLayouts, EveryFileRoundTrips) {
  const ProgramParameters p = sampleParameters();
  ProgramParameters combined;
  decodeCombinedParameters(encodeCombinedParameters(p), combined);
  EXPECT_EQ(combined, p);

  ProgramParameters reduction;
  decodeReductionParameters(encodeReductionParameters(p), reduction);
  EXPECT_EQ(reduction.reductionError, 2);
  EXPECT_EQ(reduction.reductionRange, 1200);
  EXPECT_EQ(reduction.gameCount, ProgramParameters{}.gameCount);

  ResultTags tags{"B", "C", "B", "C"};
  EXPECT_EQ(encodeTags(tags), "B,C,B,C\r\n");
  ResultTags read;
  decodeTags(encodeTags(tags), read);
  EXPECT_EQ(read, tags);
}

TEST(ParameterLayouts, ReadersDoNotDependOnLinesOrBlanks) {
  ProgramParameters p;
  ReducedSet reduced;
  // The breaks fall in the middle of the fields: 5, 28, 5, 0, 9 and five factors of 1 make ten,
  // then the count 2 with 49 and 1 on separate lines. The numbers keep the order of the file.
  decodeGenerationParameters("5\r\n28 5 0\r\n9 1 1 1 1 1\r\n2 49\r\n1\r\n", p, reduced);
  EXPECT_EQ(p.gameCount, 5);
  EXPECT_EQ(p.subsetRowCount, 28);
  EXPECT_EQ(reduced, (ReducedSet{49, 1}));

  decodeGenerationParameters(" 1  7  6  0  1  1  1  1  1  1  0 ", p, reduced);
  EXPECT_TRUE(reduced.empty());  // a count of 0 is followed by nothing
}

TEST(ParameterLayouts, DamagedFilesAreRefusedAndChangeNothing) {
  struct Case {
    const char* file;
    std::string bytes;
    std::string detail;
  };
  const Case cases[] = {
      {kReductionParameterFile, " 0 \r\n", "Zeile 2"},
      {kReductionParameterFile, "", "Zeile 1"},
      {kReductionParameterFile, " 0  acht \r\n", "Zeile 1"},
      {kCombinedParameterFile, " 0  8  1  7  6  0  1  1  1  1  1 \r\n", "Zeile 2"},
      {kCombinedParameterFile, " 0  8  1  7  6  0  1  1  1  1  1  99999 \r\n", "Zeile 1"},
      {kGenerationParameterFile, " 1  7  6  0  1  1  1  1  1 ", "Zeile 1"},
      {kGenerationParameterFile, " 1  7  6  0  1  1  1  1  1  1  50 ", "Zeile 1"},
      {kGenerationParameterFile, " 1  7  6  0  1  1  1  1  1  1 -1 ", "Zeile 1"},
      {kGenerationParameterFile, " 1  7  6  0  1  1  1  1  1  1  2  5 ", "Zeile 1"},
      {kGenerationParameterFile, " 1  7  6  0  1  1  1  1  1  1  2  5 \r\n 0 ", "Zeile 2"},
      {kGenerationParameterFile, " 1  7  6  0  1  1  1  1  1  1  1  50 ", "Zeile 1"},
      {kResultTagFile, "A,A,A\r\n", "Zeile 2"},
      {kResultTagFile, "", "Zeile 1"},
  };
  for (const auto& c : cases) {
    // Fresh for each case and unlike the defaults, so a decoder that assigned too early would be
    // caught by the comparisons after the try block.
    ProgramParameters p = sampleParameters();
    ReducedSet reduced{7, 8};
    ResultTags tags{"C", "C", "C", "C"};
    const std::string name = c.file;
    try {
      if (name == kReductionParameterFile) decodeReductionParameters(c.bytes, p);
      if (name == kCombinedParameterFile) decodeCombinedParameters(c.bytes, p);
      if (name == kGenerationParameterFile) decodeGenerationParameters(c.bytes, p, reduced);
      if (name == kResultTagFile) decodeTags(c.bytes, tags);
      ADD_FAILURE() << name << " accepted \"" << c.bytes << "\"";
    } catch (const IoError& e) {
      EXPECT_EQ(e.kind, FailureKind::malformed);
      EXPECT_EQ(e.fileName, name);
      EXPECT_EQ(e.detail, c.detail) << name << " \"" << c.bytes << "\"";
    }
    EXPECT_EQ(p, sampleParameters()) << name;
    EXPECT_EQ(reduced, (ReducedSet{7, 8})) << name;
    EXPECT_EQ(tags, (ResultTags{"C", "C", "C", "C"})) << name;
  }
}

}  // namespace
}  // namespace lotto49
