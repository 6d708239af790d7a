#include "output/output_files.h"

#include <string>

#include "frame/io_error.h"
#include "frame/record_text.h"

namespace lotto49 {

namespace {

constexpr std::int16_t kListEnd = 99;
constexpr std::size_t kMaxReducedNumbers = 49;

}  // namespace

std::string outputFileName(OutputKind kind, const std::string& evaluationFileName) {
  switch (kind) {
    case OutputKind::games:
      return kGamesFile;
    case OutputKind::reduction:
      return kReductionFile;
    case OutputKind::info:
      return kInfoFileName;
    case OutputKind::combinations:
      return kCombinationsFile;
    case OutputKind::history:
      break;
  }
  return evaluationFileName;
}

Bytes outputTitle(OutputKind kind, const ResultTags& tags) {
  auto tagged = [](const char* name, const std::string& tag) { return Bytes(name) + "(" + tag + ") "; };
  switch (kind) {
    case OutputKind::games:
      return tagged("  S P I E L - ZAHLEN  ", tags.gamesTag);
    case OutputKind::reduction:
      return tagged(" REDUKTIONS - ZAHLEN  ", tags.reductionTag);
    case OutputKind::info:
      return tagged(" PARAMETER - I N F O  ", tags.infoTag);
    case OutputKind::combinations:
      return tagged("     KOMBINATIONEN    ", tags.combinationsTag);
    case OutputKind::history:
      break;
  }
  return "   AUSWERTE - D A T E I   ";
}

ReductionList parseReductionList(std::string_view bytes, const std::string& fileName) {
  RecordReader reader(bytes, fileName);
  ReductionList list;
  for (;;) {
    const std::int16_t value = reader.readInt();
    if (value == kListEnd) break;
    if (list.numbers.size() == kMaxReducedNumbers) {
      throw IoError(FailureKind::malformed, fileName, "Zeile " + std::to_string(reader.line()));
    }
    list.numbers.push_back(value);
  }
  list.reductionError = reader.readInt();
  return list;
}

std::vector<OutputRow> parseRecordRows(std::string_view bytes, const std::string& fileName,
                                       std::size_t maxRows) {
  RecordReader reader(bytes, fileName);
  std::vector<OutputRow> rows;
  while (rows.size() < maxRows) {
    OutputRow row{};
    for (auto& value : row) value = reader.readInt();
    if (row[0] == 0) break;
    rows.push_back(row);
  }
  return rows;
}

std::vector<Bytes> parseInfoLines(std::string_view bytes, const std::string& fileName) {
  RecordReader reader(bytes, fileName);
  std::vector<Bytes> lines;
  while (!reader.atEnd()) lines.push_back(reader.readLine());
  return lines;
}

}  // namespace lotto49
