#pragma once
// The recurring screen elements that many screens share. All write in the
// current (normal) pair unless said otherwise and hide the cursor while they
// write. Elements that read program-wide state (ActiveMark and friends) live
// in frame/active_mark.h.
#include <string_view>
#include <vector>

#include "console/console.h"
#include "text/cp437.h"
#include "text/glyphs.h"

namespace lotto49 {

// Row 1: 27 x "═", the title in the title pair, "═" up to column 80, line end.
void drawTitleLine(Console& console, std::string_view title);
// Row 1 columns 54..80: 27 x "═"; row 2 columns 54..79: blanks.
void restoreCorner(Console& console);
// beep, then the two lines at (1, 62) and (2, 62), each with a line end. A
// line shorter than the corner message still shown covers the rest of it
// (with "═" on row 1, blanks on row 2).
void showCornerMessage(Console& console, std::string_view first, std::string_view second);
// The corner message about a file: "Datei:  " and its name, whole up to 11
// characters (all that row 1 holds), longer ones as their start, "~" and
// their extension ("stati~.html"); then `second`.
void showFileCornerMessage(Console& console, std::string_view fileName, std::string_view second);
// At (2, 1): DD-MM-YYYY and a line end.
void showDateLine(Console& console, std::string_view day, std::string_view month, std::string_view year);
// At (21, 4) "AUSWERTEDATEI ---> " + date, line end; at (21, 33) " / " + drawCount "####", line end.
void showEvaluationFileLine(Console& console, std::string_view evaluationFileDate, int drawCount);
// Row 22: 80 x "═"; row 23: blanks in 42..67 and "F4=ABBRUCH" in 68..77; cursor (23, 23) hidden.
void showAbortStatusLine(Console& console);
// left, count x fill, right at the cursor, then a line end.
void drawFrameLine(Console& console, char left, char fill, int count, char right);
// "║" text "║" at the cursor, then a line end.
void drawBoxText(Console& console, std::string_view text);
// A framed NoticeBox: top frame on `topRow`, one row per text, bottom frame;
// every row starts at `leftColumn`. Texts are padded by the caller to `innerWidth`.
void drawNoticeBox(Console& console, int topRow, int leftColumn, int innerWidth,
                   const std::vector<Bytes>& texts);
// An 80-character status row (24 or 25): text padded with blanks, in the given pair.
void writeStatusRow(Console& console, int row, std::string_view text, ColourPair pair);

}  // namespace lotto49
