#pragma once
// The printed form of each output file: page headers, page length and form
// feeds around the lines of the file. Pure, so every byte can be checked;
// print_output.h sends it to the printer.
#include <string>
#include <string_view>
#include <vector>

#include "formats/draw_history.h"
#include "formats/reduction_list.h"
#include "formats/result_rows.h"
#include "output/output_files.h"
#include "text/cp437.h"

namespace lotto49 {

struct PrintLayout {
  Bytes title;  // outputTitle, 26 characters
  int linesPerPage = 60;
  bool formFeedAtStart = false;
  bool formFeedAtEnd = true;
  // When set, it stands at the start of the page number line of every
  // page: the draw a statistics printout belongs to.
  Bytes drawName{};
};

// The whole printout of each file kind, from the first to the last byte sent.
Bytes printRecordRows(const std::vector<ResultRow>& rows, const PrintLayout& layout);
Bytes printHistory(const DrawHistory& history, const PrintLayout& layout);
Bytes printInfoLines(const std::vector<Bytes>& lines, const PrintLayout& layout);
Bytes printReductionList(const ReductionList& list, const PrintLayout& layout);

// The printout of `kind` from the file's bytes (or, for the draw history, the
// history in memory). Throws IoError(malformed) for a damaged file.
Bytes composePrintout(OutputKind kind, std::string_view fileBytes, const std::string& fileName,
                      const DrawHistory& history, const PrintLayout& layout);

// Splits a printout into the pieces sent one by one: each ends with its CR LF.
std::vector<std::string_view> printLines(std::string_view printout);

}  // namespace lotto49
