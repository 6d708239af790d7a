/*
 * Writes a reduction list as one record and reads it back item by item; the marker 99 tells the
 * reader where the numbers stop and the error follows.
 */
#include "formats/reduction_list.h"

#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

namespace {

constexpr std::size_t kMaxReducedNumbers = 49;

}  // namespace

Bytes encodeReductionList(const std::vector<std::int16_t>& numbers, int reductionError) {
  RecordWriter out;
  // A 99 among the numbers would end the list early when it is read back.
  for (std::int16_t number : numbers) out.writeMaskedInt("## ", number);
  out.writeMaskedInt("## ", kReductionListEnd);
  out.writeMaskedInt("## ", reductionError);
  out.endLine();
  return out.take();
}

ReductionList parseReductionList(std::string_view bytes, const std::string& fileName) {
  RecordReader reader(bytes, fileName);
  ReductionList list;
  for (;;) {
    const std::int16_t value = reader.readInt();
    if (value == kReductionListEnd) break;
    // The marker is tested first, so 49 numbers and then 99 pass; a fiftieth number throws.
    if (list.numbers.size() == kMaxReducedNumbers) {
      throw malformedAtLine(fileName, reader.line());
    }
    list.numbers.push_back(value);
  }
  list.reductionError = reader.readInt();
  return list;
}

}  // namespace lotto49
