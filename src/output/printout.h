#pragma once
// Printer output: the printed form of each output file, built as bytes first
// (pure, so every byte can be checked), then sent to the printer line by line.
//
// Each printed line is one operation under the error handler: when a write
// fails, Enter repeats exactly that line (the device continues where it
// stopped), so a retry never loses or repeats bytes; Esc abandons the output.
#include <string>
#include <string_view>
#include <vector>

#include "formats/reduction_list.h"
#include "formats/result_rows.h"
#include "frame/app.h"
#include "frame/program_state.h"
#include "output/output_files.h"
#include "text/cp437.h"

namespace lotto49 {

struct PrintLayout {
  Bytes title;  // outputTitle, 26 characters
  int linesPerPage = 60;
  bool formFeedAtStart = false;
  bool formFeedAtEnd = true;
};

PrintLayout printLayout(const OutputSettings& settings, Bytes title);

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

// Prints the output's file (currentFileName is set to it) on the printer:
// check point, read, open, print, close. Failures go to the error handler;
// its Esc leaves by OutputSettingsReentry with the printer closed.
void printOutput(App& app, OutputKind kind, const Bytes& title);

}  // namespace lotto49
