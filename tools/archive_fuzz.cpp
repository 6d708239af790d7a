// libFuzzer target: any bytes as a draw archive. The readers and the plan
// must never crash or read out of bounds, and whatever they accept must be
// valid evaluation file lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "archive.h"
#include "formats/draw_history.h"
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
  for (Edition edition : {Edition::saturday, Edition::wednesday}) {
    PlanOptions options;
    options.edition = edition;
    ImportPlan plan = planImport(archive, {" 1  2  3  4  5  6  7 \r\n", "01-01-1990\r\n"}, options);
    for (const FileWrite& write : plan.writes) {
      if (write.name == options.evaluationFileName) {
        // What is written must read back as a history of the right size.
        auto history = lotto49::parseHistory(write.bytes, write.name);
        if (history.drawCount() != plan.existingDraws + static_cast<int>(plan.added.size())) {
          std::abort();
        }
      }
    }
  }
  return 0;
}
