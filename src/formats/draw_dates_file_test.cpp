/*
 * Checks the file's name, its exact bytes, the refusal of bad lines with their number, and the
 * fitting of a list to a history's length.
 */
#include "formats/draw_dates_file.h"

#include <gtest/gtest.h>

#include "formats/file_names.h"
#include "formats/io_error.h"

namespace lotto49 {
namespace {

TEST(DrawDatesFile, NamedAfterTheEvaluationFile) {
  EXPECT_EQ(drawDatesFileName("fsa49.dat"), "fsa49.zd");
  EXPECT_EQ(drawDatesFileName("fmi49.dat"), "fmi49.zd");
}

// Compares the bytes as well as the parsed list, since a fault shared by writer and reader would
// survive a mere round trip.
TEST(DrawDatesFile, RoundTripsKnownAndUnknownDates) {
  const DrawDateList dates{CalendarDate{2013, 5, 4}, std::nullopt, CalendarDate{2025, 12, 31}};
  const Bytes bytes = formatDrawDatesFile(dates);
  EXPECT_EQ(bytes, "04-05-2013\r\n00-00-0000\r\n31-12-2025\r\n");
  EXPECT_EQ(parseDrawDatesFile(bytes, "fsa49.zd"), dates);
  // One input for three allowances: blanks around the date, a bare LF as line end, and text
  // ignored behind Ctrl-Z.
  EXPECT_EQ(parseDrawDatesFile(" 04-05-2013 \n\x1agarbage", "fsa49.zd"),
            (DrawDateList{CalendarDate{2013, 5, 4}}));
}

TEST(DrawDatesFile, RefusesWhatIsNoDateNamingTheLine) {
  // The first line is good each time, so "Zeile 2" shows that lines are counted from 1. The bad
  // ones are an impossible day, the dotted form, an empty line and trailing text.
  for (const char* bytes : {"04-05-2013\r\n31-02-2013\r\n", "04-05-2013\r\n04.05.2013\r\n",
                            "04-05-2013\r\n\r\n", "04-05-2013\r\n04-05-2013 x\r\n"}) {
    try {
      parseDrawDatesFile(bytes, "fsa49.zd");
      // Reached only if nothing was thrown; without it an accepted file would pass unnoticed.
      ADD_FAILURE() << "accepted: " << bytes;
    } catch (const IoError& error) {
      EXPECT_EQ(error.kind, FailureKind::malformed);
      EXPECT_EQ(error.fileName, "fsa49.zd");
      EXPECT_EQ(error.detail, "Zeile 2: kein Datum TT-MM-JJJJ") << bytes;
    }
  }
}

TEST(DrawDatesFile, FollowsTheHistoryFillingWithUnknownDates) {
  const DrawDate day = CalendarDate{2013, 5, 4};
  EXPECT_EQ(alignedDrawDates({day, day}, 1), DrawDateList{day});
  EXPECT_EQ(alignedDrawDates({day}, 3), (DrawDateList{day, std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace lotto49
