/*
 * Builds German-style number text by plain string work, with decimal() resting on groupedInt() and
 * the signed, percent and noun forms resting on those two, so that grouping and rounding each have
 * one place.
 */
#include "statistics/german_numbers.h"

#include <cmath>

namespace lotto49 {

std::string groupedInt(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  // The first group takes the one to three digits left over, so that the later groups are full:
  // 13983816 has 8 digits, which gives "13", ".983" and ".816".
  const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out = digits.substr(0, first);
  for (std::size_t i = first; i < digits.size(); i += 3) out += "." + digits.substr(i, 3);
  return value < 0 ? "-" + out : out;
}

std::string decimal(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // The whole value is rounded once, before it is split, so a carry reaches the integer part: 0.96
  // with one decimal gives 10 tenths and prints "1,0".
  const auto scaled = static_cast<std::int64_t>(std::llround(std::fabs(value) * scale));
  const auto unit = static_cast<std::int64_t>(scale);
  std::string out = groupedInt(scaled / unit);
  if (decimals > 0) {
    std::string fraction = std::to_string(scaled % unit);
    // Puts back the leading zeros the integer lost: 0.05 with two decimals leaves "5", which must
    // read "05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    out += "," + fraction;
  }
  // A negative value that rounds to zero loses its minus: -0.04 with one decimal prints "0,0".
  return value < 0 && scaled != 0 ? "-" + out : out;
}

std::string signedDecimal(double value, int decimals) {
  std::string text = decimal(value, decimals);
  if (text[0] == '-') return text;
  const bool zero = text.find_first_not_of("0,.") == std::string::npos;
  return (zero ? " " : "+") + text;
}

std::string percentOf(std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return "0,00 %";
  const std::string text = decimal(100.0 * static_cast<double>(part) / static_cast<double>(whole), 2);
  // A share that rounds to nothing or to everything is neither.
  if (part > 0 && text == "0,00") return "< 0,01 %";
  if (part < whole && text == "100,00") return "> 99,99 %";
  return text + " %";
}

std::string counted(std::int64_t count, std::string_view one, std::string_view many) {
  return groupedInt(count) + " " + std::string(count == 1 ? one : many);
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace lotto49
