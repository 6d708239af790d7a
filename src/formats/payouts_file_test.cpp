/*
 * Checks the text forms of euro amounts, then the payouts file in both directions, the lookup, the
 * merge and the refusal messages. Amounts are whole cents throughout, so 720620 stands for
 * 7206,20. The refusal cases put one good line before a damaged one, which shows that the reported
 * line number is really counted.
 */
#include "formats/payouts_file.h"

#include <gtest/gtest.h>

#include "formats/io_error.h"

namespace lotto49 {
namespace {

TEST(EuroAmount, WritesAndReadsCentsExactly) {
  EXPECT_EQ(formatEuroAmount(1424579270), "14245792,70");
  EXPECT_EQ(formatEuroAmount(5), "0,05");
  EXPECT_EQ(formatEuroAmount(-120), "-1,20");
  EXPECT_EQ(formatEuroDisplay(1424579270), "14.245.792,70");
  EXPECT_EQ(formatEuroDisplay(-99999), "-999,99");
  EXPECT_EQ(parseEuroAmount("14245792,70"), 1424579270);
  EXPECT_EQ(parseEuroAmount("5,1"), 510);
  EXPECT_EQ(parseEuroAmount("5"), 500);
  EXPECT_EQ(parseEuroAmount("8.70", '.'), 870);
  // A minus sign is refused although formatEuroAmount writes one, and so are grouping dots, a
  // third decimal and a comma without digits on both sides.
  for (const char* text : {"", ",50", "5,", "5,001", "-5,00", "1.234,00", "5,0x", "1234567890123"}) {
    EXPECT_FALSE(parseEuroAmount(text)) << text;
  }
}

TEST(PayoutsFile, RoundTripsAndFindsByDate) {
  PayoutTable table;
  table.draws.push_back({{2013, 5, 4}, {1424579270, 77347600, 720620, 246500, 13820, 3290, 1620, 870, 500}});
  table.draws.push_back({{2013, 5, 8}, {0, 0, 748240, 272480, 14730, 3720, 1610, 950, 500}});
  const Bytes bytes = formatPayoutsFile(table);
  EXPECT_EQ(bytes.substr(0, bytes.find('\r')),
            "04-05-2013;14245792,70;773476,00;7206,20;2465,00;138,20;32,90;16,20;8,70;5,00");
  EXPECT_EQ(parsePayoutsFile(bytes, "quoten.dat").draws, table.draws);
  ASSERT_NE(table.find({2013, 5, 8}), nullptr);
  EXPECT_FALSE(table.find({2013, 5, 8})->known(1)) << "0,00: nobody won, the payout is unknown";
  EXPECT_TRUE(table.find({2013, 5, 8})->known(3));
  // 5 May lies between the two draws, so the search stops at 8 May and the comparison of the dates
  // gives nullptr.
  EXPECT_EQ(table.find({2013, 5, 5}), nullptr);

  // 1 May is new and goes to the front, 8 May exists and is replaced: 2 + 2 - 1 = 3 draws.
  table.merge({{{2013, 5, 1}, {}}, {{2013, 5, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}});
  ASSERT_EQ(table.draws.size(), 3u);
  EXPECT_EQ(table.draws[0].date, (CalendarDate{2013, 5, 1}));
  EXPECT_EQ(table.draws[2].perClass[0], 1) << "a new import replaces the payouts of its dates";
}

TEST(PayoutsFile, RefusesADamagedLineSayingWhatIsWrong) {
  const std::string good = "04-05-2013;1,00;1,00;1,00;1,00;1,00;1,00;1,00;1,00;5,00\r\n";
  struct Case {
    std::string second;
    const char* detail;
  };
  const Case cases[] = {
      {"08-05-2013;1,00;1,00", "Zeile 2: nicht Datum und neun Quoten"},
      {"32-05-2013;1,00;1,00;1,00;1,00;1,00;1,00;1,00;1,00;5,00", "Zeile 2: kein Datum TT-MM-JJJJ"},
      {"04-05-2013;1,00;1,00;1,00;1,00;1,00;1,00;1,00;1,00;5,00", "Zeile 2: Datum nicht aufsteigend"},
      {"08-05-2013;1,00;1,00;1,00;x;1,00;1,00;1,00;1,00;5,00", "Zeile 2: Quote der Klasse 4 fehlerhaft"},
  };
  for (const Case& c : cases) {
    try {
      parsePayoutsFile(good + c.second + "\r\n", "quoten.dat");
      ADD_FAILURE() << "accepted: " << c.second;
    } catch (const IoError& error) {
      EXPECT_EQ(error.fileName, "quoten.dat");
      EXPECT_EQ(error.detail, c.detail);
    }
  }
}

}  // namespace
}  // namespace lotto49
