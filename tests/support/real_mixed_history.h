#pragma once
// The real draws of one edition across the change of 4 May 2013: the history
// of 1991..2013 (with supplementary numbers) followed by the draws since then
// from the downloaded archive (six numbers and the gap, and a Superzahl).
#include <cstddef>
#include <optional>
#include <string>

#include "formats/draw_history.h"
#include "formats/superzahl_file.h"

namespace lotto49::testing {

enum class Edition { saturday, wednesday };

// The files of such a history, as a directory would hold them.
struct MixedHistory {
  std::string evaluationFile;  // the bytes of fsa49.dat (or fmi49.dat)
  std::string dateFile;        // datum.dat: the date of the newest draw
  SuperzahlList superzahlen;   // one entry per line: kGap before May 2013
  int drawsBefore2013 = 0;     // the lines with a supplementary number
};

// `recentDraws` cuts the draws since May 2013 to the first that many; nullopt
// when the shared data are absent.
std::optional<MixedHistory> realMixedFiles(Edition edition = Edition::saturday,
                                           std::size_t recentDraws = std::string::npos);

// All of those draws as a history in memory; nullopt when the shared data are
// absent.
std::optional<DrawHistory> realMixedHistory(Edition edition);

}  // namespace lotto49::testing
