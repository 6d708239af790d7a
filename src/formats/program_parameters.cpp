/*
 * Encodes the program's parameters, the removed numbers and the result tags as text and decodes
 * them again. The bytes name no field, so encoder and decoder of a file agree only through the
 * order of the items; the ten generation fields have one list for writing and one for reading,
 * used by both files that hold them. Decoding goes through a RecordReader, which throws on a
 * missing or malformed item.
 */
#include "formats/program_parameters.h"

#include "formats/file_names.h"
#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

namespace {

// The numbers run from 1 to 49, so a set without repeats cannot be larger.
constexpr int kMaxReducedCount = 49;

// This order is the file format and must match readGenerationFields item by item. The exclusion
// factors go from size 6 down to size 2.
void writeGenerationFields(RecordWriter& w, const ProgramParameters& p) {
  for (int value : {p.gameCount, p.subsetRowCount, p.smallestCombination, p.controlMode, p.exclusionRange,
                    p.exclusionFactors[6], p.exclusionFactors[5], p.exclusionFactors[4],
                    p.exclusionFactors[3], p.exclusionFactors[2]}) {
    w.writeFreeInt(value);
  }
}

void readGenerationFields(RecordReader& r, ProgramParameters& p) {
  for (std::int16_t* field : {&p.gameCount, &p.subsetRowCount, &p.smallestCombination, &p.controlMode,
                              &p.exclusionRange, &p.exclusionFactors[6], &p.exclusionFactors[5],
                              &p.exclusionFactors[4], &p.exclusionFactors[3], &p.exclusionFactors[2]}) {
    *field = r.readInt();
  }
}

}  // namespace

Bytes encodeReductionParameters(const ProgramParameters& p) {
  RecordWriter w;
  w.writeFreeInt(p.reductionError);
  w.writeFreeInt(p.reductionRange);
  w.endLine();
  return w.take();
}

Bytes encodeCombinedParameters(const ProgramParameters& p) {
  RecordWriter w;
  w.writeFreeInt(p.reductionError);
  w.writeFreeInt(p.reductionRange);
  writeGenerationFields(w, p);
  w.endLine();
  return w.take();
}

// The count stands before the numbers because the decoder needs it to know how many to read.
// Nothing is checked here: the caller must pass at most 49 numbers, each from 1 to 49, or the
// decoder refuses the file.
Bytes encodeGenerationParameters(const ProgramParameters& p, const ReducedSet& reduced) {
  RecordWriter w;
  writeGenerationFields(w, p);
  w.writeFreeInt(static_cast<int>(reduced.size()));
  for (int number : reduced) w.writeFreeInt(number);
  return w.take();  // no line end: the file is one unterminated line
}

// A tag must hold no comma or line end: readText stops there, and the tags behind it would shift
// by one.
Bytes encodeTags(const ResultTags& tags) {
  RecordWriter w;
  w.writeText(tags.gamesTag);
  w.writeText(",");
  w.writeText(tags.infoTag);
  w.writeText(",");
  w.writeText(tags.combinationsTag);
  w.writeText(",");
  w.writeText(tags.reductionTag);
  w.endLine();
  return w.take();
}

// The decoders fill a copy and hand it over only when the whole file was
// read, so a damaged file changes nothing in memory.
void decodeReductionParameters(std::string_view bytes, ProgramParameters& p) {
  RecordReader r(bytes, kReductionParameterFile);
  ProgramParameters read = p;
  read.reductionError = r.readInt();
  read.reductionRange = r.readInt();
  p = read;
}

void decodeCombinedParameters(std::string_view bytes, ProgramParameters& p) {
  RecordReader r(bytes, kCombinedParameterFile);
  ProgramParameters read = p;
  read.reductionError = r.readInt();
  read.reductionRange = r.readInt();
  readGenerationFields(r, read);
  p = read;
}

void decodeGenerationParameters(std::string_view bytes, ProgramParameters& p, ReducedSet& reduced) {
  RecordReader r(bytes, kGenerationParameterFile);
  ProgramParameters read = p;
  readGenerationFields(r, read);
  const int count = r.readInt();
  // The count sizes the list and the numbers index per-number tables: a
  // value outside their range would corrupt the generation.
  if (count < 0 || count > kMaxReducedCount) {
    throw malformedAtLine(kGenerationParameterFile, r.itemLine());
  }
  ReducedSet numbers;
  for (int i = 0; i < count; ++i) {
    const std::int16_t number = r.readInt();
    if (number < 1 || number > 49) {
      throw malformedAtLine(kGenerationParameterFile, r.itemLine());
    }
    numbers.push_back(number);
  }
  // Reached only when every number has passed. Neither assignment can throw, so p and reduced
  // change together.
  p = read;
  reduced = std::move(numbers);
}

void decodeTags(std::string_view bytes, ResultTags& tags) {
  RecordReader r(bytes, kResultTagFile);
  ResultTags read;
  read.gamesTag = r.readText();
  read.infoTag = r.readText();
  read.combinationsTag = r.readText();
  read.reductionTag = r.readText();
  tags = std::move(read);
}

}  // namespace lotto49
