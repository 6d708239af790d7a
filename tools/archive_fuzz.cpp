// libFuzzer target: any bytes as a draw archive. The readers and the plan
// must never crash or read out of bounds, and whatever they accept must be
// valid evaluation file lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "archive.h"
#include "formats/draw_history.h"
#include "formats/file_names.h"
#include "formats/superzahl_file.h"
#include "import_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lotto49::importer;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ArchiveContents archive = parseArchive(bytes);
  for (const ArchiveDraw& draw : archive.draws) {
    for (int n : draw.numbers) {
      if (n < 1 || n > 49) std::abort();
    }
  }
  archive.problems.clear();  // plan the draws that were read, as if all were fine
  for (const lotto49::Edition& edition : lotto49::allEditions()) {
    PlanOptions options;
    options.edition = edition;
    ImportPlan plan = planImport(archive, {" 1  2  3  4  5  6  7 \r\n", "01-01-1990\r\n"}, options);
    const int drawCount = plan.existingDraws + static_cast<int>(plan.added.size());
    for (const FileWrite& write : plan.writes) {
      // What is written must read back as a history of the right size, and
      // its Superzahl file with one entry per draw.
      if (write.name == options.evaluationFileName &&
          lotto49::parseHistory(write.bytes, write.name).drawCount() != drawCount) {
        std::abort();
      }
      if (write.name == lotto49::superzahlFileName(options.evaluationFileName) &&
          lotto49::parseSuperzahlFile(write.bytes, write.name).size() !=
              static_cast<std::size_t>(drawCount)) {
        std::abort();
      }
    }
  }
  return 0;
}
