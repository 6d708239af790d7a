#pragma once
// The files the output viewer shows and prints: which file each output of the
// output menu reads and the title it shows. The files' bytes are read by the
// decoders of formats/.
#include <cstddef>
#include <string>

#include "formats/program_parameters.h"
#include "text/cp437.h"

namespace lotto49 {

// The outputs of the output menu.
enum class OutputKind { games, reduction, info, history, combinations, backtest };

// The file of an output: a fixed name, or the evaluation file for `history`.
std::string outputFileName(OutputKind kind, const std::string& evaluationFileName);
// The 26-character title of the output, with the file's result tag.
Bytes outputTitle(OutputKind kind, const ResultTags& tags);

// The row pager keeps at most this many rows of "resu.dat" or "comb.dat".
inline constexpr std::size_t kRowBufferCapacity = 15000;

}  // namespace lotto49
