/*
 * Builds the HTML and SVG text fragments that pages are put together from, each returned as a
 * string for the caller to append. Text meant for readers goes through one escaping function,
 * while class names, attribute names and the style sheet are inserted as they are. The class names
 * written by the legend must match the rules in the style sheet.
 */
#include "text/html_text.h"

#include <charconv>

namespace lotto49 {

const std::string_view kHtmlPageStyle =
    "body{font-family:sans-serif;margin:1.5em;color:#222;max-width:62em}"
    "h1{font-size:1.5em}h2{font-size:1.2em;margin-top:1.6em}h3{font-size:1em}"
    "svg.chart{display:block;margin:.5em 0}"
    ".bar{fill:#3465a4}.bar.outside{fill:#cc0000}.mark{fill:#222}.band{fill:#d3d7cf;opacity:.8}"
    ".expected{stroke:#222;stroke-width:1.5;stroke-dasharray:4 3}.grid{stroke:#eee}.axis{stroke:#555}"
    ".tick,.label{font-size:10px;fill:#555;text-anchor:middle}.tick{text-anchor:end}.row-label{font-size:"
    "12px}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #bbb;padding:.15em "
    ".6em;text-align:right}"
    "td:first-child,th:first-child{text-align:left}tr.outside td{color:#cc0000;font-weight:bold}"
    "figure{margin:0}.axis-title{font-size:11px;fill:#333;text-anchor:middle}"
    ".legend{font-size:.85em;margin:.1em 0 .8em}.legend .item{margin-right:1.2em;white-space:nowrap}"
    ".swatch{display:inline-block;width:.9em;height:.9em;vertical-align:-.1em;margin-right:.3em}"
    ".s-bar{background:#3465a4}.s-outside{background:#cc0000}.s-band{background:#d3d7cf}"
    ".s-mark{background:#222;height:.25em;vertical-align:.2em}.s-expected{border-top:2px dashed "
    "#222;height:0;vertical-align:.3em}"
    ".net{fill:none;stroke:#3465a4;stroke-width:2}.staked{fill:none;stroke:#cc0000;stroke-width:1.5}"
    ".won{fill:none;stroke:#4e9a06;stroke-width:1.5}.zero{stroke:#222}"
    ".s-net{border-top:3px solid #3465a4;height:0;vertical-align:.3em}"
    ".s-staked{border-top:2px solid #cc0000;height:0;vertical-align:.3em}"
    ".s-won{border-top:2px solid #4e9a06;height:0;vertical-align:.3em}"
    // On paper a heading stays with its chart, and a chart or a table is not cut.
    "@media print{body{margin:0;max-width:none}h1,h2,h3,h2+p,h3+p{break-after:avoid;page-break-after:avoid}"
    "figure,svg,table{break-inside:avoid;page-break-inside:avoid}"
    ".bar,.band,.swatch{-webkit-print-color-adjust:exact;print-color-adjust:exact}}";

// A single pass, so the "&" of an entity just written is not escaped again; "a<b" gives "a&lt;b".
// The apostrophe stays, so attribute values must stand in double quotes.
std::string htmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// to_chars ignores the locale, so 12.34 gives "12.3" even where a comma is usual. A value too long
// for the 32 characters, such as 1e40, gives "0".
std::string svgNumber(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// The leading blank lets calls be joined directly behind an element name.
std::string htmlAttribute(std::string_view name, const std::string& value) {
  return " " + std::string(name) + "=\"" + htmlEscaped(value) + "\"";
}

// The first of each pair is a class such as "s-bar" and is not escaped; the second is plain text.
std::string htmlLegend(const std::vector<std::pair<std::string, std::string>>& items) {
  std::string out = "<p class=\"legend\">";
  for (const auto& [swatch, meaning] : items) {
    out += "<span class=\"item\"><span class=\"swatch " + swatch + "\"></span>" + htmlEscaped(meaning) +
           "</span>";
  }
  return out + "</p>\n";
}

// The body element is left open, so the caller adds the content and the closing tags.
std::string htmlPageStart(std::string_view title) {
  return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         htmlEscaped(title) + "</title>\n<style>" + std::string(kHtmlPageStyle) +
         "</style>\n</head>\n<body>\n";
}

}  // namespace lotto49
