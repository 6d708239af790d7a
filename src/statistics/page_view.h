#pragma once
// The statistics pages on the screen: one page at a time under its title
// line, the keys on row 23. "W" and "Z" turn the pages, "D" prints the page
// shown through the printer with the layout of the output settings (lines
// per page, form feeds) under the page header of every printout, "E" ends.
#include <string_view>
#include <vector>

#include "frame/app.h"
#include "statistics/statistics_page.h"

namespace lotto49 {

// A screen of the statistics begins with this: cleared in the normal pair,
// the title line and today's date on row 2.
void startScreen(Console& console, const ProgramState& state, std::string_view title);

// Draws page `index` of `count` with its keys (cursor after the prompt).
void drawPage(Console& console, const ProgramState& state, const StatisticsPage& page, int index, int count);

// Shows the pages, from page `first`, until "E". A printer the user gives up leaves the page on
// the screen; every other failure passes through.
void showPages(App& app, const std::vector<StatisticsPage>& pages, int first = 0);

// After a page for a browser was written: "<file> geschrieben" in the
// corner and, on row 24, the file's whole path (its end when it is long).
void showPageWritten(App& app, std::string_view file);

// Prints one page: the check point, the AKTIV mark while it prints.
void printPage(App& app, const StatisticsPage& page);

}  // namespace lotto49
