/*
 * Lays out popularity scores as pages of fixed-width text. The score, the features and their
 * weights come from the popularity module; the code here turns them into aligned columns and marks
 * the notable ones. One page breaks a single line down into a factor per feature, the others list
 * many games in two columns under a summary of them all. Texts are written in UTF-8 and converted
 * to CP437, where one byte is one screen column, so widths and highlight positions can be counted
 * in bytes.
 */
#include "statistics/popularity_pages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "patterns/popularity_score.h"
#include "statistics/german_numbers.h"

namespace lotto49 {

namespace {

PageLine plain(const std::string& utf8) { return PageLine{cp437FromUtf8(utf8)}; }

// Three columns per number make 18 for a line, a width the two-column layout of gameScorePages
// counts on.
std::string numbersText(const Game& line) {
  std::string text;
  for (const std::int16_t n : line) text += rightAligned(std::to_string(n), 3);
  return text;
}

// There is no default case, so a compiler that warns about unhandled enumerators points to a new
// feature that lacks its text.
const char* featureText(PopularityFeature f) {
  switch (f) {
    case PopularityFeature::birthdays:
      return "ZAHLEN 1-31 (TAGE EINES GEBURTSTAGS)";
    case PopularityFeature::months:
      return "ZAHLEN 1-12 (MONATE)";
    case PopularityFeature::high:
      return "ZAHLEN 41-49";
    case PopularityFeature::inRuns:
      return "ZAHLEN IN FOLGEN (WIE 7 8)";
    case PopularityFeature::slipRow:
      return "MEISTE ZAHLEN IN EINER ZEILE DES SCHEINS";
    case PopularityFeature::slipColumn:
      return "MEISTE ZAHLEN IN EINER SPALTE DES SCHEINS";
    case PopularityFeature::slipDiagonals:
      return "ZAHLEN AUF DEN DIAGONALEN DES SCHEINS";
    case PopularityFeature::slipBorder:
      return "ZAHLEN AUF DEM RAND DES SCHEINS";
    case PopularityFeature::slipNeighbours:
      return "NACHBARPAARE AUF DEM SCHEIN";
    case PopularityFeature::sequence:
      return "LÄNGSTE GLEICHABSTÄNDIGE FOLGE (AB 3)";
    case PopularityFeature::lastDraw:
      return "ZAHLEN AUS DER LETZTEN ZIEHUNG";
    case PopularityFeature::famous:
      return "GEMEINSAM MIT EINER BEKANNTEN REIHE";
    case PopularityFeature::lowSum:
      return "SUMME UNTER 120 (JE 10)";
    case PopularityFeature::sevens:
      return "ZAHLEN MIT DER ZIFFER 7";
    case PopularityFeature::count:
      break;
  }
  return "";
}

std::string scoreText(double score) { return decimal(score, 2); }

}  // namespace

// The range is checked before the cast to 16 bits, and a 0 left in any place is refused there.
// Sorting comes before the search for duplicates because adjacent_find compares neighbours only: 7
// 3 7 becomes 3 7 7 and is refused.
std::optional<Game> typedLine(const std::array<int, 6>& numbers) {
  Game line{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] < 1 || numbers[i] > 49) return std::nullopt;
    line[i] = static_cast<std::int16_t>(numbers[i]);
  }
  std::sort(line.begin(), line.end());
  if (std::adjacent_find(line.begin(), line.end()) != line.end()) return std::nullopt;
  return line;
}

StatisticsPage lineScorePage(const Game& line, const Game& lastDraw) {
  StatisticsPage page{cp437(u8"   B E L I E B T H E I T  "), {}};
  const double score = popularityScore(line, lastDraw);
  page.lines.push_back(plain(" DIE REIHE" + numbersText(line) + ": GESCHÄTZT " + scoreText(score) +
                             " MAL SO VIELE MITSPIELER"));
  page.lines.push_back(plain(" WIE AUF DER DURCHSCHNITTLICHEN REIHE (GEWICHTE AUS DEN QUOTEN DER KLASSE 8,"));
  // A first number of 0 stands for a history without draws.
  page.lines.push_back(plain(" 2013-2025; LETZTE ZIEHUNG" +
                             (lastDraw[0] != 0 ? numbersText(lastDraw) : std::string(" UNBEKANNT")) + ")"));
  page.lines.push_back(plain(" MERKMAL                                       WERT   FAKTOR"));
  const PopularityVector f = popularityFeatures(line, lastDraw);
  // Four lines above the table, the 14 features named in featureText and one line below make 19,
  // exactly kPageLines. A further feature needs a line saved elsewhere.
  for (std::size_t k = 0; k < kPopularityFeatures; ++k) {
    Bytes text = cp437FromUtf8(std::string(" ") + featureText(static_cast<PopularityFeature>(k)));
    // Padding follows the conversion to CP437; in UTF-8 an umlaut takes two bytes and would shift
    // the columns after it.
    text.resize(45, ' ');
    // A feature value of 0 gives the factor 1. A positive weight makes a line less popular: weight
    // 0.1 and value 2 give exp(-0.2) = 0.819, weight -0.1 gives 1.221.
    const double factor = std::exp(-kPopularityWeights[k] * f[k]);
    text += rightAligned(decimal(f[k], 1), 6) + rightAligned(decimal(factor, 3), 9);
    PageLine l{text};
    // Marks factors that move the score by 5 % or more, up or down.
    if (std::fabs(factor - 1) >= 0.05) l.emphasis.emplace_back(47, 15);
    page.lines.push_back(l);
  }
  page.lines.push_back(
      plain(" FAKTOR MAL FAKTOR ... GEGEN DEN MITTELWERT ALLER REIHEN GIBT DIE BELIEBTHEIT."));
  return page;
}

std::vector<StatisticsPage> gameScorePages(const std::vector<Game>& games, const Game& lastDraw) {
  const Bytes title = cp437(u8"   B E L I E B T H E I T  ");
  // Returning here also keeps the mean below from dividing by zero.
  if (games.empty()) return {StatisticsPage{title, {plain(" IN RESU.DAT STEHT KEIN SPIEL.")}}};
  std::vector<double> scores(games.size());
  // Scores are computed for all games before paging, since each page's heading gives the mean and
  // the popular count of the whole list.
  for (std::size_t i = 0; i < games.size(); ++i) scores[i] = popularityScore(games[i], lastDraw);
  double sum = 0;
  int popular = 0;
  for (const double s : scores) {
    sum += s;
    // A score of exactly 1.5 does not count, and the highlights below use the same limit.
    popular += s > 1.5 ? 1 : 0;
  }
  const auto count = static_cast<std::int64_t>(games.size());
  constexpr std::size_t kPerPage = 32;
  std::vector<StatisticsPage> pages;
  for (std::size_t first = 0; first < games.size(); first += kPerPage) {
    StatisticsPage page{title, {}};
    page.lines.push_back(plain(" DIE SPIELE AUS RESU.DAT: " + counted(count, "SPIEL", "SPIELE") +
                               ", BELIEBTHEIT IM MITTEL " + scoreText(sum / static_cast<double>(count)) +
                               ", ÜBER 1,5: " + groupedInt(popular)));
    page.lines.push_back(plain(" 1,00 = SO VIELE MITSPIELER WIE AUF DER DURCHSCHNITTLICHEN REIHE"));
    const std::size_t end = std::min(games.size(), first + kPerPage);
    // Rounded up, so the left column takes the odd game: 5 games give 3 on the left and 2 on the
    // right. A full page has 16 rows, 18 lines with its headings.
    const std::size_t half = (end - first + 1) / 2;
    for (std::size_t i = first; i < first + half; ++i) {
      // A cell is 4 + 1 + 18 + 8 = 31 characters wide. After two blanks the left one starts in
      // column 3 and ends in 33; six more blanks put the right one at 40. The highlights repeat
      // these numbers and must change with them.
      const auto cell = [&](std::size_t g) {
        return rightAligned(std::to_string(g + 1), 4) + "." + numbersText(games[g]) +
               rightAligned(scoreText(scores[g]), 8);
      };
      PageLine line{"  " + cell(i)};
      if (scores[i] > 1.5) line.emphasis.emplace_back(3, 31);
      const std::size_t right = i + half;
      // The last row has no right-hand game when the page holds an odd number.
      if (right < end) {
        line.text += "      " + cell(right);
        if (scores[right] > 1.5) line.emphasis.emplace_back(40, 31);
      }
      page.lines.push_back(line);
    }
    pages.push_back(page);
  }
  return pages;
}

}  // namespace lotto49
