#pragma once
// The questions the program asks before it could lose draws or a Superzahl:
// whether a backup with fewer draws may replace the evaluation file ("R"),
// whether a backup may take the place of a missing evaluation file, whether
// a draw is stored without the Superzahl its damaged file cannot take, and,
// when the date file is missing beside a history that stays, the date of the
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

// True (Enter) when the backup may take the place of the missing evaluation
// file, false (Esc) when nothing is restored.
bool askRestoreMissingHistory(Console& console, const Bytes& backupDate, int backupDraws,
                              const std::string& evaluationFileName);

// Rows 24 and 25 only: true (Enter) when the draw is stored with an unknown
// Superzahl, false (Esc) when nothing is stored.
bool askStoreWithoutSuperzahl(Console& console, const std::string& superzahlFileName);

// The date "DD-MM-YYYY" of the newest draw, as the user types it (Enter), or
// nullopt (Esc). Day 1..31, month 1..12 and a year from 1955 on are taken;
// anything else is asked again.
std::optional<Bytes> askNewestDrawDate(Console& console, const std::string& evaluationFileName,
                                       int drawCount);

}  // namespace lotto49
