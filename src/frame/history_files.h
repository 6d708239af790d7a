#pragma once
// The evaluation file, its date file "datum.dat" and the backup and initial
// pairs as the program uses them, every operation under the error handler.
// Their bytes are formats/draw_history.h, their names formats/file_names.h.
//
// Files that belong together change as one group (FileSystem::writeFiles):
// the history with its date file and its Superzahl file, and the backup
// pair. The files on disk are the truth: the backup is made from them, and a
// history changed from outside is reloaded, never written over.
#include <cstdint>

#include "formats/draw_history.h"
#include "frame/app.h"

namespace lotto49 {

enum class HistorySource { backupPair, initialPair };

// A checked draw on its way into the history files.
struct DrawToStore {
  Draw draw{};                    // the six numbers, then the supplementary number or kGap
  std::int16_t superzahl = kGap;  // kGap: none
  int day = 0;                    // dated with the year of today
  int month = 0;
};

void countDraws(App& app);
// Also keeps the bytes read, to tell a later change from outside.
void loadHistory(App& app);
// The backup pair from the evaluation file and "datum.dat" as they are on disk;
// marks the backup of this run as made.
void makeBackup(App& app);
// Appends the draw (dated day, month and the year of today) to the history,
// with its date file and, when there is one or the draw has a Superzahl, the
// Superzahl file, as one group. Stores nothing and returns false when the
// history is full, or when the evaluation file or "datum.dat" changed on disk
// since they were loaded: they are reloaded then, and row 24 says so.
bool appendDraw(App& app, const DrawToStore& entry);
// Rewrites "datum.dat" and the evaluation file from the pair, as one group.
// A backup pair of fewer draws than the evaluation file (an empty one too)
// replaces it only when the user agrees; returns whether it restored.
bool restoreHistory(App& app, HistorySource source);
// "datum.dat" is missing: an evaluation file that is there stays. Its date
// comes from the backup pair when the backup holds the same draws, else the
// user is asked for it (Esc ends the program with nothing changed). Without
// an evaluation file both come back from the backup pair.
void recoverMissingDateFile(App& app);
// The evaluation file is missing at start-up: the backup pair takes its
// place; beside a date file that is still there (a history that existed) only
// once the user agrees. False when the user declines.
bool restoreMissingHistory(App& app);
// Reads the first line of "datum.dat" into evaluationFileDate.
void readEvaluationFileDate(App& app);

}  // namespace lotto49
