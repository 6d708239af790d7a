#pragma once
// The evaluation file, its date file "datum.dat" and the backup and initial
// pairs as the program uses them, every operation under the error handler.
// Their bytes are formats/draw_history.h, their names formats/file_names.h.
#include <cstdint>

#include "formats/draw_history.h"
#include "frame/app.h"

namespace lotto49 {

enum class HistorySource { backupPair, initialPair };

void countDraws(App& app);
void loadHistory(App& app);
void makeBackup(App& app);
// `superzahl` (0..9, or kGap when unknown) is the draw's entry in the
// Superzahl file. The file is written anew, aligned to the history, for a
// draw without a supplementary number, and for any draw once it exists.
void appendDraw(App& app, const Draw& draw, int day, int month, std::int16_t superzahl = kGap);
void restoreHistory(App& app, HistorySource source);
// Reads the first line of "datum.dat" into evaluationFileDate.
void readEvaluationFileDate(App& app);

}  // namespace lotto49
