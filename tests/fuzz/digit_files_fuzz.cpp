// The readers of the Superzahl file and of the ticket digit file on
// arbitrary bytes: what they accept holds only digits 0..9 and the gap, and
// is written back to the same values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/io_error.h"
#include "formats/superzahl_file.h"
#include "formats/ticket_digit_file.h"

using namespace lotto49;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const SuperzahlList list = parseSuperzahlFile(bytes, "fsa49.sz");
    for (std::int16_t value : list)
      if (value != kGap && (value < 0 || value > 9)) __builtin_trap();
    if (parseSuperzahlFile(formatSuperzahlFile(list), "fsa49.sz") != list) __builtin_trap();
  } catch (const IoError& error) {
    if (error.kind != FailureKind::malformed) __builtin_trap();
  }
  try {
    const std::optional<int> digit = parseTicketDigitFile(bytes, "losnr.dat");
    if (digit && (*digit < 0 || *digit > 9)) __builtin_trap();
    if (parseTicketDigitFile(formatTicketDigitFile(digit), "losnr.dat") != digit) __builtin_trap();
  } catch (const IoError& error) {
    if (error.kind != FailureKind::malformed) __builtin_trap();
  }
  return 0;
}
