/*
 * Turns a page into plain lines for print and, built on the same lines, into an HTML section; the
 * highlight columns are used by neither.
 */
#include "statistics/statistics_page.h"

namespace lotto49 {

std::vector<Bytes> pageText(const StatisticsPage& page) {
  std::vector<Bytes> lines;
  lines.reserve(page.lines.size());
  for (const PageLine& line : page.lines) {
    Bytes text = line.text;
    // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    lines.push_back(std::move(text));
  }
  return lines;
}

std::string preformattedPageHtml(const StatisticsPage& page, std::string_view id, std::string_view heading) {
  std::string out =
      "<section id=\"" + std::string(id) + "\">\n<h3>" + std::string(heading) + "</h3>\n<pre>\n";
  for (const Bytes& line : pageText(page)) {
    // Going byte by byte is enough, as no byte of a multi-byte UTF-8 character equals <, > or &.
    for (const char c : toUtf8(line)) {
      out += c == '<'   ? std::string("&lt;")
             : c == '>' ? std::string("&gt;")
             : c == '&' ? std::string("&amp;")
                        : std::string(1, c);
    }
    out += "\n";
  }
  return out + "</pre>\n</section>\n";
}

}  // namespace lotto49
