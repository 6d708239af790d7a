#pragma once
// The evaluation file (one draw per line), its date file "datum.dat", the
// backup pair and the initial pair.
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "frame/app.h"

namespace lotto49 {

inline constexpr const char* kDateFile = "datum.dat";
inline constexpr const char* kDateBackupFile = "datum.bak";
inline constexpr const char* kDateInitialFile = "datum.ini";
inline constexpr int kMaxDrawLines = 9999;

enum class HistorySource { backupPair, initialPair };

// "fsa49.dat" -> "fsa49.bak" / "fsa49.ini".
std::string evaluationBackupName(const std::string& evaluationFileName);
std::string evaluationInitialName(const std::string& evaluationFileName);

// One line of the evaluation file: seven "## " fields and CR LF.
Bytes formatDrawLine(const Draw& draw);
// Parses a whole evaluation file strictly: every line exactly seven numbers
// 1..49 (99 allowed as a gap). Throws IoError(malformed, fileName, "Zeile n").
DrawHistory parseHistory(std::string_view bytes, const std::string& fileName);

void countDraws(App& app);
void loadHistory(App& app);
void makeBackup(App& app);
void appendDraw(App& app, const Draw& draw, int day, int month);
void restoreHistory(App& app, HistorySource source);
// Reads the first line of "datum.dat" into evaluationFileDate.
void readEvaluationFileDate(App& app);

}  // namespace lotto49
