// The evaluation file reader on arbitrary bytes: a history it accepts holds
// only valid draws and is written back to the same draws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/draw_history.h"
#include "formats/io_error.h"

using namespace lotto49;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    DrawHistory history = parseHistory(bytes, "fsa49.dat");
    std::string again;
    for (int r = 1; r <= history.drawCount(); ++r) again += formatDrawLine(history.rows[r - 1]);
    DrawHistory reread = parseHistory(again, "fsa49.dat");
    if (reread.rows != history.rows) __builtin_trap();
  } catch (const IoError& error) {
    if (error.kind != FailureKind::malformed) __builtin_trap();
  }
  return 0;
}
