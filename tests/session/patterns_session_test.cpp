// The pattern pages and the popularity score through the statistics menu.
#include <gtest/gtest.h>

#include <string>

#include "formats/draw_history.h"
#include "formats/line_filters.h"
#include "formats/program_parameters.h"
#include "formats/result_rows.h"
#include "generation/generation_plan.h"
#include "generation/generation_results.h"
#include "oracle/generation_oracle.h"
#include "patterns/popularity_score.h"
#include "session/session_runner.h"
#include "statistics/german_numbers.h"
#include "support/generated_history.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// Joins rows 1 to 25 as they stood when the key script ran out. The line break after each row
// keeps a search text from matching across two rows, and the same string serves as the message of
// a failed check.
std::string screenText(const TestApp& t) {
  std::string all;
  for (int r = 1; r <= 25; ++r) all += t.row(r) + "\n";
  return all;
}

TEST(PatternSession, PTurnsThroughThePairsTriplesAndPatterns) {
  TestApp t;
  testing::putHistoryWithBackups(t.fs, formatHistory(testing::generatedHistory(60, 3)));
  // The leading blank is the key the start-up discards; 7 then opens the statistics menu and P its
  // pattern pages.
  t.terminal.type(" 7P");
  testing::runSession(t.app);
  EXPECT_NE(screenText(t).find("PAARE VON GEWINNZAHLEN IN DEN NEUESTEN 60 ZIEHUNGEN"), std::string::npos)
      << screenText(t);
  TestApp u;
  testing::putHistoryWithBackups(u.fs, formatHistory(testing::generatedHistory(60, 3)));
  // A second session on the same history turns on with W, because each session leaves just its
  // last screen to be checked.
  u.terminal.type(" 7PWWWWWWWW");
  testing::runSession(u.app);
  EXPECT_NE(screenText(u).find("ZIEHUNGEN NACH DEN ZAHLEN AUS DER ZIEHUNG DAVOR"), std::string::npos)
      << screenText(u);
}

TEST(PatternSession, TScoresATypedLineThenTheGamesOfResuDat) {
  const DrawHistory history = testing::generatedHistory(30, 4);
  // Row index 29 is the newest of the 30 draws. Its first six numbers make up the game; a seventh,
  // the supplementary number, stays out of the score.
  const Game lastDraw{history.rows[29][0], history.rows[29][1], history.rows[29][2],
                      history.rows[29][3], history.rows[29][4], history.rows[29][5]};
  const Game typed{3, 7, 12, 19, 25, 31};
  const Game game{8, 15, 23, 36, 41, 47};
  TestApp t;
  testing::putHistoryWithBackups(t.fs, formatHistory(history));
  t.fs.put("resu.dat", encodeResultRows({game}));
  t.terminal.type(" 7T31\r7\r12\r19\r25\r3\r");  // typed in any order
  testing::runSession(t.app);
  const std::string line = screenText(t);
  // The expected score comes from popularityScore itself, so this checks the sorting, the layout
  // and the draw used as reference, not the formula. The line typed as 31, 7, 12, 19, 25, 3 has to
  // appear in ascending order.
  EXPECT_NE(
      line.find("DIE REIHE  3  7 12 19 25 31: GESCHÄTZT " + decimal(popularityScore(typed, lastDraw), 2)),
      std::string::npos)
      << line;

  TestApp u;
  testing::putHistoryWithBackups(u.fs, formatHistory(history));
  u.fs.put("resu.dat", encodeResultRows({game}));
  u.terminal.type(" 7T0\r");  // no line: the games at once
  testing::runSession(u.app);
  const std::string games = screenText(u);
  EXPECT_NE(games.find("   1.  8 15 23 36 41 47    " + decimal(popularityScore(game, lastDraw), 2)),
            std::string::npos)
      << games;
}

// Choice 2 on a history with the parameters of `parmb`, and with
// "filter.dat" holding `filters` when given; the bytes of "resu.dat".
std::string choice2Games(const DrawHistory& history, const std::string& parmb, const std::string* filters) {
  TestApp t;
  testing::putHistoryWithBackups(t.fs, formatHistory(history));
  t.fs.put("parmb.dat", parmb);
  // A null pointer leaves the file out altogether, which is a different case from a file with
  // every filter off.
  if (filters != nullptr) t.fs.put("filter.dat", *filters);
  t.terminal.type(" 2J");
  testing::runSession(t.app);
  // An empty string stands for a run that wrote no games, so a caller has to rule it out before
  // comparing two results.
  return t.fs.has("resu.dat") ? t.fs.get("resu.dat") : std::string();
}

TEST(FilterSession, ChoiceTwoAsBeforeOrAsTheLiteralFilteredRun) {
  const DrawHistory history = testing::generatedHistory(60, 11);
  const std::string parmb = " 60  7  3  0  40  2  2  2  2  2  0 ";
  const std::string old = choice2Games(history, parmb, nullptr);
  // Without this check two runs that both wrote nothing would compare as equal below.
  ASSERT_FALSE(old.empty());
  const std::string allOff = encodeLineFilters(LineFilters{});
  EXPECT_EQ(choice2Games(history, parmb, &allOff), old);

  LineFilters f;
  f.sumFrom = 110;
  f.sumTo = 180;
  f.oddFrom = 2;
  f.oddTo = 4;
  f.mostPopularity = 120;
  const std::string on = encodeLineFilters(f);
  const std::string filtered = choice2Games(history, parmb, &on);
  ProgramParameters p;
  ReducedSet removed;
  decodeGenerationParameters(parmb, p, removed);
  // The plan is built from the same parameter text as the session's, and the filters are set on it
  // by hand, so the oracle works from the same input as the program.
  GenerationPlan plan = planGeneration(p, history.drawCount(), GenerationChoice::menu2);
  plan.filters = f;
  EXPECT_EQ(filtered, recordFileBytes(oracle::literalGeneration(history, p, removed, plan).games));
  // Shows that these limits really change the games of this history; with a seed where they change
  // nothing, the comparison with the oracle would say little about filtering.
  EXPECT_NE(filtered, old);
}

TEST(FilterSession, TheFormWritesTheFileTheFormsShowIt) {
  const DrawHistory history = testing::generatedHistory(60, 12);
  TestApp t;
  testing::putHistoryWithBackups(t.fs, formatHistory(history));
  // N: the fields in order (sum from, to, odd from, to, ...), Enter keeps a value; J writes.
  t.terminal.type(" 7FN100\r200\r\r\r\r\r3\r\r\r\rJ");
  testing::runSession(t.app);
  ASSERT_TRUE(t.fs.has("filter.dat"));
  // Starts from the defaults and sets just the three typed fields. The keys are 100, 200, four
  // times Enter, 3, three times Enter, so the 3 lands in the seventh field, and the comparison
  // also shows that Enter left the others alone.
  LineFilters expected;
  expected.sumFrom = 100;
  expected.sumTo = 200;
  expected.longestRun = 3;
  EXPECT_EQ(decodeLineFilters(t.fs.get("filter.dat")), expected);

  TestApp form;
  testing::putHistoryWithBackups(form.fs, formatHistory(history));
  // The file goes over as the first session wrote it, so the form of choice 2 has to read what the
  // filter form really produces.
  form.fs.put("filter.dat", t.fs.get("filter.dat"));
  form.terminal.type(" 2");
  testing::runSession(form.app);
  // Only 40 columns are compared, which is why the expected text breaks off after the B.
  EXPECT_EQ(form.text(13, 1, 40), "   FILTER    ---> SUMME 100-200  FOLGE B") << screenText(form);

  TestApp count;
  testing::putHistoryWithBackups(count.fs, formatHistory(history));
  count.fs.put("filter.dat", t.fs.get("filter.dat"));
  count.terminal.type(" 7V");
  testing::runSession(count.app);
  EXPECT_NE(screenText(count).find("VON DEN FILTERN AUSGESCHLOSSEN"), std::string::npos) << screenText(count);
}

TEST(FilterSession, ADamagedFilterFileIsNamed) {
  TestApp t;
  testing::putHistoryWithBackups(t.fs, formatHistory(testing::generatedHistory(30, 2)));
  // Two numbers are not a complete set of filters. The check looks for the file name alone, so the
  // wording of the message may change.
  t.fs.put("filter.dat", " 300  20 ");
  t.terminal.type(" 2");
  testing::runSession(t.app);
  EXPECT_NE(screenText(t).find("filter.dat"), std::string::npos) << screenText(t);
}

}  // namespace
}  // namespace lotto49
