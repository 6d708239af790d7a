#pragma once
// The two questions the program asks before it could lose draws: whether a
// backup with fewer draws may replace the evaluation file ("R"), and, when
// the date file is missing beside a history that stays, the date of the
// newest draw. Both are drawn below the title block (rows 12 to 16) with
// their keys on rows 24 and 25, and they return the answer; the caller acts.
#include <optional>
#include <string>

#include "console/console.h"
#include "text/cp437.h"

namespace lotto49 {

// "keine Ziehung", "1 Ziehung", "1081 Ziehungen".
std::string drawsText(int draws);

// True (Enter) when the backup may replace the evaluation file, false (Esc)
// when the evaluation file stays.
bool askReplaceByBackup(Console& console, const Bytes& backupDate, int backupDraws,
                        const std::string& evaluationFileName, int currentDraws);

// The date "DD-MM-YYYY" of the newest draw, as the user types it (Enter), or
// nullopt (Esc). Day 1..31, month 1..12 and a year from 1955 on are taken;
// anything else is asked again.
std::optional<Bytes> askNewestDrawDate(Console& console, const std::string& evaluationFileName, int drawCount);

}  // namespace lotto49
