// The pattern pages and the popularity score through the statistics menu.
#include <gtest/gtest.h>

#include <string>

#include "formats/draw_history.h"
#include "formats/result_rows.h"
#include "patterns/popularity_score.h"
#include "session/session_runner.h"
#include "statistics/german_numbers.h"
#include "support/generated_history.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

std::string screenText(const TestApp& t) {
  std::string all;
  for (int r = 1; r <= 25; ++r) all += t.row(r) + "\n";
  return all;
}

TEST(PatternSession, PTurnsThroughThePairsTriplesAndPatterns) {
  TestApp t;
  testing::putHistoryWithBackups(t.fs, formatHistory(testing::generatedHistory(60, 3)));
  t.terminal.type(" 7P");
  testing::runSession(t.app);
  EXPECT_NE(screenText(t).find("PAARE VON GEWINNZAHLEN IN DEN NEUESTEN 60 ZIEHUNGEN"), std::string::npos)
      << screenText(t);
  TestApp u;
  testing::putHistoryWithBackups(u.fs, formatHistory(testing::generatedHistory(60, 3)));
  u.terminal.type(" 7PWWWWWWWW");
  testing::runSession(u.app);
  EXPECT_NE(screenText(u).find("ZIEHUNGEN NACH DEN ZAHLEN AUS DER ZIEHUNG DAVOR"), std::string::npos)
      << screenText(u);
}

TEST(PatternSession, TScoresATypedLineThenTheGamesOfResuDat) {
  const DrawHistory history = testing::generatedHistory(30, 4);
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

}  // namespace
}  // namespace lotto49
