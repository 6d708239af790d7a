// The page for a browser: every chart carries its axis titles and a legend,
// and on paper a heading is kept with its chart.
#include "statistics/html_report.h"

#include <gtest/gtest.h>

#include <string>

namespace lotto49 {
namespace {

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HtmlReport, ChartsHaveAxisTitlesALegendAndKeepTheirHeading) {
  HtmlReport report{.created = {2026, 12, 22, 14, 30, 5}, .evaluationFileName = "fsa49.dat", .drawCount = 50};
  report.numbers.firstRow = 1;
  report.numbers.lastRow = 50;
  report.numbers.count.fill(6);
  report.numbers.superzahlDraws = 20;
  report.numbers.superzahlCount.fill(2);
  const std::string page = htmlReport(report);

  // Three charts, each in a figure with two axis titles and a legend.
  EXPECT_EQ(count(page, "<svg "), 3U);
  EXPECT_EQ(count(page, "<figure class=\"chart-figure\">"), 3U);
  EXPECT_EQ(count(page, "class=\"axis-title\""), 6U);
  EXPECT_EQ(count(page, "<p class=\"legend\">"), 3U);
  for (const char* title : {">Gewinnzahl</text>", ">Ziehungen mit der Zahl</text>", ">Superzahl</text>"}) {
    EXPECT_NE(page.find(title), std::string::npos) << title;
  }
  for (const char* meaning : {"95%-Band des Zufalls", "außerhalb des Bandes", "längste Lücke", "Erwartung"}) {
    EXPECT_NE(page.find("</span>" + std::string(meaning)), std::string::npos) << meaning;
  }
  // Each heading of a chart comes right before its text and figure.
  for (const char* id : {"haeufigkeit", "luecken", "superzahl"}) {
    const std::size_t section = page.find("<section id=\"" + std::string(id) + "\">");
    ASSERT_NE(section, std::string::npos) << id;
    const std::size_t end = page.find("</section>", section);
    EXPECT_LT(page.find("<figure", section), end) << id;
  }
  // On paper no heading ends a page alone and no chart is cut.
  const std::size_t print = page.find("@media print{");
  ASSERT_NE(print, std::string::npos);
  EXPECT_NE(page.find("h2,h3,h2+p,h3+p{break-after:avoid", print), std::string::npos);
  EXPECT_NE(page.find("figure,svg,table{break-inside:avoid", print), std::string::npos);
}

}  // namespace
}  // namespace lotto49
