#include "statistics/page_view.h"

#include <algorithm>
#include <string>

#include "console/screen_elements.h"
#include "edges/printer.h"
#include "frame/active_mark.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "output/print_output.h"
#include "output/printout.h"
#include "text/number_format.h"
#include "text/printable.h"

namespace lotto49 {

namespace {

void drawKeys(Console& con, int index, int count) {
  con.writeAt(22, 1, Bytes(80, glyph::kDoubleHorizontal));
  con.writeAt(23, 1, Bytes(80, ' '));
  const Bytes keys =
      count > 1 ? cp437(u8"   (W)EITER / (Z)URÜCK / (D)RUCKEN / (E)NDE >") : "   (D)RUCKEN / (E)NDE >";
  if (count > 1) {
    con.writeAt(23, 66, "SEITE " + formatMaskedInt("##", index + 1) + " VON " + formatMaskedInt("##", count));
  }
  con.writeAt(23, 1, keys);
  con.moveCursor(23, static_cast<int>(keys.size()) + 2, true);
}

}  // namespace

void startScreen(Console& con, const ProgramState& state, std::string_view title) {
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  drawTitleLine(con, title);
  showTodayDateLine(con, state);
  showDrawName(con, state);
}

void drawPage(Console& con, const ProgramState& state, const StatisticsPage& page, int index, int count) {
  startScreen(con, state, page.title);
  int row = kPageFirstRow;
  for (const PageLine& line : page.lines) {
    if (line.printOnly) continue;
    if (row >= kPageFirstRow + kPageLines) break;
    con.writeAt(row, 1, line.text.substr(0, Screen::kColumns));
    for (const auto& [column, length] : line.emphasis) {
      if (column < 1 || column > static_cast<int>(line.text.size())) continue;
      con.setHighlight();
      con.writeAt(row, column,
                  line.text.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length)));
      con.setNormal();
    }
    ++row;
  }
  drawKeys(con, index, count);
}

void printPage(App& app, const StatisticsPage& page) {
  Console& con = app.console;
  con.pollAbortKey();
  PrintLayout layout = printLayout(app.state.outputSettings, page.title);
  layout.drawName = drawName(app.state);
  const Bytes printout = printInfoLines(pageText(page), layout);
  sendPrintoutGuarded(app, printout, false, false);
}

void showPages(App& app, const std::vector<StatisticsPage>& pages, int first) {
  if (pages.empty()) return;
  Console& con = app.console;
  const int count = static_cast<int>(pages.size());
  // A first page outside the list is moved to the nearest end.
  int index = std::clamp(first, 0, count - 1);
  drawPage(con, app.state, pages[static_cast<std::size_t>(index)], index, count);
  for (;;) {
    const Key key = Console::upperCase(con.waitKey());
    if (key == "E") return;
    if (key == "W" || key == "Z") {
      const int next = index + (key == "W" ? 1 : -1);
      // Turning past either end beeps and keeps the page without a redraw.
      if (next < 0 || next >= count) {
        con.beep();
        continue;
      }
      index = next;
    } else if (key == "D") {
      try {
        printPage(app, pages[static_cast<std::size_t>(index)]);
      } catch (const OperationGivenUp& failure) {
        // Only a given-up printer is handled here; a failure on another file goes on to the
        // caller.
        if (failure.fileName != kPrinterDevice) throw;
        // The user gave the printer up: it is released, the page shown again.
        guarded(app, [&] {
          if (app.printer.isOpen()) app.printer.close();
        });
      }
    } else {
      continue;
    }
    drawPage(con, app.state, pages[static_cast<std::size_t>(index)], index, count);
  }
}

void showPageWritten(App& app, std::string_view file) {
  showCornerMessage(app.console, file, "geschrieben");
  const ProgramState& s = app.state;
  const std::string where =
      s.workingDirectory.empty() ? std::string(file) : s.workingDirectory + "/" + std::string(file);
  Bytes path = cp437FromUtf8(printableText(where));
  const Bytes lead = " Geschrieben: ";
  if (path.size() > 79 - lead.size()) path = "..." + path.substr(path.size() - (76 - lead.size()));
  writeStatusRow(app.console, 24, lead + path, app.console.scheme().normal);
}

}  // namespace lotto49
