#pragma once
// The pieces the program's pages for a browser share: HTML escapes, SVG
// coordinates and attributes, a chart's legend and one style sheet (with its
// rules for paper). Every page is UTF-8, self-contained, without script.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lotto49 {

// `&`, `<`, `>` and `"` as entities.
std::string htmlEscaped(std::string_view text);
// A coordinate: a point and one decimal whatever the locale says.
std::string svgNumber(double value);
// ` name="value"`, the value escaped.
std::string htmlAttribute(std::string_view name, const std::string& value);
// A legend as a line of swatches (their style class) with their meanings.
std::string htmlLegend(const std::vector<std::pair<std::string, std::string>>& items);
// The start of a page up to and including `<body>`: the title (UTF-8, not
// yet escaped) and the shared styles.
std::string htmlPageStart(std::string_view title);

// The styles of every page: charts, tables, legends and print rules that keep
// a heading with its chart and never cut a chart or a table.
extern const std::string_view kHtmlPageStyle;

}  // namespace lotto49
