// Every reading operation of the record encoding on arbitrary bytes: items
// come back or a malformed-file error is thrown, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/io_error.h"
#include "formats/record_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::uint8_t plan = data[0];
  lotto49::RecordReader reader(bytes, "fuzz.dat");
  try {
    for (int step = 0; step < 4096 && !reader.atEnd(); ++step) {
      switch ((plan >> (2 * (step % 4))) & 3) {
        case 0:
          (void)reader.readInt();
          break;
        case 1:
          (void)reader.readText();
          break;
        default:
          (void)reader.readLine();
          break;
      }
    }
  } catch (const lotto49::IoError& error) {
    if (error.kind != lotto49::FailureKind::malformed) __builtin_trap();
  }
  return 0;
}
