/*
 * Copies a page's line texts for printing, leaving the highlights behind.
 */
#include "statistics/statistics_page.h"

namespace lotto49 {

std::vector<Bytes> pageText(const StatisticsPage& page) {
  std::vector<Bytes> lines;
  lines.reserve(page.lines.size());
  for (const PageLine& line : page.lines) {
    Bytes text = line.text;
    // All blanks: npos + 1 wraps to 0, erasing everything.
    text.erase(text.find_last_not_of(' ') + 1);
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace lotto49
