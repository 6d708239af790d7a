/*
 * Renders one page from fixed counts and looks for the fragments that depend on them, then checks
 * the shape of the closing paragraph.
 */
#include "wheels/wheel_html.h"

#include <gtest/gtest.h>

#include <string>

namespace lotto49 {
namespace {

TEST(WheelHtml, CarriesTheCountsTheGuaranteesAndTheWord) {
  WheelPage page{.created = {2027, 1, 1, 3, 0, 0}, .games = 19, .numbers = 49};
  // The classes add up to the total below. The 19 draws in the last one are a share small enough
  // to be shown as less than 0,01 %.
  page.draws.byBest = {0, 0, 10070148, 3668868, 239927, 4854, 19};
  page.draws.total = 13'983'816;
  page.draws.guaranteed = 2;
  page.guaranteeByM = {0, 0, 0, 1, 2};
  const std::string html = wheelHtml(page);
  EXPECT_NE(html.find("<h1>Abdeckung von 19 Spielen</h1>"), std::string::npos);
  EXPECT_NE(html.find("data-count=\"3668868\">3.668.868<"), std::string::npos);
  EXPECT_NE(html.find("&lt; 0,01 %"), std::string::npos);
  EXPECT_NE(html.find("Garantie in jeder Ziehung: 2 Richtige."), std::string::npos);
  EXPECT_NE(html.find("<li>6 gezogen: mindestens 2 Richtige</li>"), std::string::npos);
  EXPECT_NE(html.find("der erwartete Gewinn eines Systems ist derselbe wie der ebenso vieler"),
            std::string::npos);
  // 16 is the length of the opening tag: the next "<" after it must begin the closing tag.
  EXPECT_EQ(html.find('<', html.find("<p class=\"word\">") + 16),
            html.find("</p>", html.find("class=\"word\"")));
}

}  // namespace
}  // namespace lotto49
