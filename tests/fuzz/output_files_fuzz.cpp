// The viewer's and the printer's readers of "redu.dat", "resu.dat",
// "comb.dat", "refe.dat" and the evaluation file on arbitrary bytes: they
// give rows or report the file as damaged, and a printout of what they
// accept is always built in whole lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/draw_history.h"
#include "formats/info_report.h"
#include "formats/io_error.h"
#include "formats/reduction_list.h"
#include "formats/result_rows.h"
#include "output/output_files.h"
#include "output/printout.h"

using namespace lotto49;

namespace {

template <class Read>
bool accepted(Read read, const char* name) {
  try {
    read();
    return true;
  } catch (const IoError& error) {
    if (error.kind != FailureKind::malformed || error.fileName != name) __builtin_trap();
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte picks the file kind and the page layout, the rest is the file.
  const std::uint8_t plan = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  static const OutputKind kKinds[] = {OutputKind::games, OutputKind::reduction, OutputKind::info,
                                      OutputKind::history, OutputKind::combinations};
  static const char* kNames[] = {"resu.dat", "redu.dat", "refe.dat", "fsa49.dat", "comb.dat"};
  const int which = plan % 5;

  (void)accepted([&] { parseReductionList(bytes, "redu.dat"); }, "redu.dat");
  (void)accepted([&] { parseResultRows(bytes, "resu.dat", 15000); }, "resu.dat");
  (void)accepted([&] { parseInfoLines(bytes, "refe.dat"); }, "refe.dat");

  DrawHistory history;
  history.reset(static_cast<int>(plan % 7));
  for (int r = 0; r < history.drawCount(); ++r)
    for (int c = 0; c < 7; ++c) history.rows[r][c] = static_cast<std::int16_t>(1 + (r * 7 + c) % 49);
  PrintLayout layout;
  layout.title = Bytes(26, 'T');
  layout.linesPerPage = 1 + (plan >> 3) % 60;
  layout.formFeedAtStart = (plan & 0x40) != 0;
  layout.formFeedAtEnd = (plan & 0x80) != 0;
  std::string printout;
  if (accepted([&] { printout = composePrintout(kKinds[which], bytes, kNames[which], history, layout); },
               kNames[which])) {
    if (printout.size() >= 2 && printout.back() != '\n' && printout.back() != '\f') __builtin_trap();
  }
  return 0;
}
