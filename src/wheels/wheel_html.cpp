/*
 * Builds the page from top to bottom by appending to one string. It counts no coverage itself: the
 * table, the guarantees and the holes come ready in the WheelPage, and shares are taken of its
 * draw total. Report texts held as Bytes pass through toUtf8 before they join the UTF-8 page.
 */
#include "wheels/wheel_html.h"

#include "statistics/german_numbers.h"
#include "text/cp437.h"
#include "text/html_text.h"
#include "wheels/wheel_report.h"

namespace lotto49 {

namespace {

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string wheelHtml(const WheelPage& p) {
  std::string h;
  h += "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n";
  h += "<title>lotto49 - Abdeckung</title>\n";
  h += "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
       "td,th{border:1px solid #999;padding:.2em .6em;text-align:right}"
       "p.word{font-style:italic;max-width:40em}</style>\n</head>\n<body>\n";
  h += "<h1>Abdeckung von " + counted(p.games, "Spiel", "Spielen") + "</h1>\n";
  h += "<p>Erstellt am " + two(p.created.day) + "." + two(p.created.month) + "." +
       std::to_string(p.created.year) + ", über alle " + groupedInt(p.draws.total) +
       " Ziehungen 6 aus 49.</p>\n";
  h += "<table>\n<tr><th>Bestes Spiel</th><th>Ziehungen</th><th>Anteil</th></tr>\n";
  for (int k = 6; k >= 2; --k) {
    const std::int64_t c = p.draws.byBest[static_cast<std::size_t>(k)];
    // The attribute keeps the plain digits beside the grouped ones. A tiny share is shown with a
    // "<", hence the escaping.
    h += "<tr><td>" + std::to_string(k) + " Richtige</td><td data-count=\"" + std::to_string(c) + "\">" +
         groupedInt(c) + "</td><td>" + htmlEscaped(percentOf(c, p.draws.total)) + "</td></tr>\n";
  }
  // Folds the classes 0 and 1 into one row, so the table still adds up to the total.
  const std::int64_t low = p.draws.byBest[0] + p.draws.byBest[1];
  h += "<tr><td>weniger als 2</td><td data-count=\"" + std::to_string(low) + "\">" + groupedInt(low) +
       "</td><td>" + htmlEscaped(percentOf(low, p.draws.total)) + "</td></tr>\n</table>\n";
  h += "<p>Garantie in jeder Ziehung: " +
       (p.draws.guaranteed == 0 ? std::string("keine") : std::to_string(p.draws.guaranteed) + " Richtige") +
       ".</p>\n";
  h += "<h2>Auf den " + std::to_string(p.numbers) + " Zahlen der Spiele</h2>\n<ul>\n";
  for (std::size_t i = 0; i < p.guaranteeByM.size(); ++i) {
    // Entry 0 stands for m = 2; a list of fewer than five entries gives fewer items.
    const int m = static_cast<int>(i) + 2;
    const int t = p.guaranteeByM[i];
    h += "<li>" + std::to_string(m) + " gezogen: " +
         (t == 0 ? std::string("keine Garantie") : "mindestens " + std::to_string(t) + " Richtige") +
         "</li>\n";
  }
  h += "</ul>\n";
  // The heading fits only holes collected below guaranteed + 1: with a guarantee of 2 it says
  // "unter 3".
  if (!p.draws.holes.empty()) {
    h += "<h2>Ziehungen unter " + std::to_string(p.draws.guaranteed + 1) +
         " Richtigen (die ersten)</h2>\n<ul>\n";
    for (NumberMask hole : p.draws.holes) h += "<li>" + toUtf8(numbersText(hole)) + "</li>\n";
    h += "</ul>\n";
  }
  h += "<p class=\"word\">";
  for (const Bytes& line : honestWordLines()) h += htmlEscaped(toUtf8(line)) + " ";
  // Drops the blank after the last line; without at least one line it would cut into the opening
  // tag.
  h.pop_back();
  h += "</p>\n</body>\n</html>\n";
  return h;
}

}  // namespace lotto49
