/*
 * Turns integers into text for fields and masks; a minus sign stands directly before the digits.
 */
#include "console/number_format.h"

#include <cstdlib>

namespace lotto49 {

namespace {

// Sign and digits: "-" before the digits of a negative value, nothing else.
std::string signedDigits(int value) {
  // Widened first because the magnitude of the smallest int does not fit an int.
  const long long wide = value;
  std::string digits = std::to_string(std::llabs(wide));
  return wide < 0 ? "-" + digits : digits;
}

}  // namespace

std::string freeIntFieldText(int value) {
  return (value < 0 ? "" : " ") + signedDigits(value);
}

std::string formatFreeInt(int value) { return freeIntFieldText(value) + " "; }

std::string formatMaskedInt(std::string_view mask, int value) {
  const std::size_t first = mask.find('#');
  // Only the first run of # is filled; a mask without one comes back unchanged.
  if (first == std::string_view::npos) return std::string(mask);
  std::size_t last = first;
  while (last < mask.size() && mask[last] == '#') ++last;
  const std::size_t width = last - first;

  const std::string digits = signedDigits(value);
  std::string field;
  if (digits.size() <= width) {
    field = std::string(width - digits.size(), ' ') + digits;
  } else {
    // Too wide for the run: "##" with 123 gives "%123", pushing the rest of the mask right.
    field = "%" + digits;
  }
  std::string out(mask.substr(0, first));
  out += field;
  out += mask.substr(last);
  return out;
}

}  // namespace lotto49
