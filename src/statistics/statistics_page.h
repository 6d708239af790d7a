#pragma once
// A page of the statistics: what one screen shows below its title line and
// what the printer prints under its page header, the same text for both.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {

// Screen rows 3..21 hold a page.
inline constexpr int kPageFirstRow = 3;
inline constexpr int kPageLines = 19;

struct PageLine {
  Bytes text;  // at most 80 characters
  // Columns (1-based first column, length) shown in the highlight pair.
  std::vector<std::pair<int, int>> emphasis{};
  // Printed only: what paper needs in place of the highlight (the marks
  // under the labels, the numbers named); the screen leaves it out.
  bool printOnly = false;
};

struct StatisticsPage {
  Bytes title;  // 26 characters: the title line and the printout's page header
  std::vector<PageLine> lines;
};

// The lines' texts, as printed (trailing blanks dropped), the lines printed
// only among them.
std::vector<Bytes> pageText(const StatisticsPage& page);

// The page as a section of the web page: its lines in UTF-8 as preformatted
// text under `heading`, with <, > and & escaped.
std::string preformattedPageHtml(const StatisticsPage& page, std::string_view id, std::string_view heading);

}  // namespace lotto49
