#include "text/number_format.h"

#include <algorithm>
#include <cstdlib>

namespace lotto49 {

namespace {

// Sign and digits: "-" before the digits of a negative value, nothing else.
// Built by appending (not "-" + s): GCC 12 at -O3 warns falsely on the latter.
std::string signedDigits(int value) {
  const long long wide = value;
  std::string out;
  if (wide < 0) out.push_back('-');
  out += std::to_string(std::llabs(wide));
  return out;
}

}  // namespace

std::string freeIntFieldText(int value) {
  std::string out;
  if (value >= 0) out.push_back(' ');
  out += signedDigits(value);
  return out;
}

std::string formatFreeInt(int value) {
  std::string out = freeIntFieldText(value);
  out.push_back(' ');
  return out;
}

std::string formatMaskedInt(std::string_view mask, int value) {
  // A mask without a run is a field of no width at its end: the value is
  // written whole behind a "%" rather than dropped.
  const std::size_t first = std::min(mask.find('#'), mask.size());
  std::size_t last = first;
  while (last < mask.size() && mask[last] == '#') ++last;
  const std::size_t width = last - first;

  const std::string digits = signedDigits(value);
  std::string out(mask.substr(0, first));
  if (digits.size() <= width) {
    out.append(width - digits.size(), ' ');
  } else {
    out.push_back('%');  // the value is wider than its field: written whole
  }
  out += digits;
  out += mask.substr(last);
  return out;
}

}  // namespace lotto49
