#pragma once
// The blocks of the parameter info report "refe.dat" that the reduction
// writes: the header with the run's start and end, and the reduction block.
// Pure: the generation's report of choice 1 repeats both, and builds its own
// blocks from the same line forms.
#include <string_view>

#include "formats/date_time.h"
#include "formats/program_parameters.h"
#include "formats/record_text.h"

namespace lotto49 {

// The main-menu choice a reduction runs for: choice 1 (before the
// generation) or choice 3 (alone).
enum class ReductionChoice { menu1, menu3 };

// The line forms of the report: a blank line holds one blank; a value line
// is its label and the value through `mask`.
void writeBlankLine(RecordWriter& out);
void writeLabelledValue(RecordWriter& out, std::string_view label, std::string_view mask, int value);

// " AUSWERTE-ZEITRAUM ": the run's start and end as DD-MM-YYYY / HH:MM:SS.
void writeInfoHeader(RecordWriter& out, const DateTime& start, const DateTime& end);
// The menu 1 block (ends with a blank line) or the menu 3 block (ends with
// the end line of 80 blanks).
void writeReductionBlock(RecordWriter& out, const ProgramParameters& parameters, int reducedCount,
                         ReductionChoice choice);

}  // namespace lotto49
