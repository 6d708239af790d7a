#include "formats/result_rows.h"

#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

Bytes encodeResultRows(const std::vector<ResultRow>& rows) {
  RecordWriter out;
  for (const ResultRow& row : rows) {
    for (std::int16_t n : row) out.writeMaskedInt(" ##", n);
    out.writeText(" ");
    out.endLine();
  }
  for (int i = 0; i < 6; ++i) out.writeMaskedInt("  #", 0);
  out.writeText(" ");
  out.endLine();
  return out.take();
}

void readResultRows(std::string_view bytes, const std::string& fileName,
                    const std::function<void(const ResultRow&)>& onRow,
                    const std::function<void()>& beforeRow) {
  RecordReader reader(bytes, fileName);
  for (;;) {
    if (beforeRow) beforeRow();
    // A list always ends with its end row; a file cut off before it must not
    // be taken as a shorter list, nor read past its end.
    if (reader.atEnd()) {
      throw malformedAtLine(fileName, reader.line());
    }
    ResultRow row{};
    for (auto& number : row) number = reader.readInt();
    if (row[0] == 0) return;
    onRow(row);
  }
}

std::vector<ResultRow> parseResultRows(std::string_view bytes, const std::string& fileName,
                                       std::size_t maxRows) {
  std::vector<ResultRow> rows;
  readResultRows(bytes, fileName, [&](const ResultRow& row) {
    if (rows.size() < maxRows) rows.push_back(row);
  });
  return rows;
}

}  // namespace lotto49
