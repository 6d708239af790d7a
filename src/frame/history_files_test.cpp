/*
 * Drives the history operations through a TestApp, whose fake file system holds files as name and
 * bytes and whose fake terminal replays queued keys and keeps the screen readable. A test seeds
 * files, usually loads them as the program would at start-up, runs one operation, then compares
 * file bytes, program state and screen text. The load matters before an append, because appendDraw
 * compares the disk with what was loaded. A refused or failed operation is checked by comparing
 * the whole file map with a copy taken before it. When a question comes and no key is queued, the
 * fake terminal throws SessionEnd, so an unexpected question also fails a test.
 */
#include "frame/history_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "console/keys.h"
#include "formats/io_error.h"
#include "formats/superzahl_file.h"
#include "frame/control.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// n well-formed lines; line i holds 1..6 shifted by i, and i % 49 + 1.
std::string historyLines(int n) {
  // Each line is 23 bytes long, seven fields of three characters and CR LF, which lets a test cut
  // off whole lines by byte count.
  std::string bytes;
  for (int i = 0; i < n; ++i) {
    Draw d{};
    // The remainder keeps the sixth number at 48 or less: i = 42 gives 43 to 48, and i = 43 starts
    // again at 1 to 6. So even 9999 lines hold only valid lottery numbers.
    for (int k = 0; k < 6; ++k) d[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((i % 43) + k + 1);
    d[6] = static_cast<std::int16_t>(i % 49 + 1);
    bytes += formatDrawLine(d);
  }
  return bytes;
}

class HistoryFilesTest : public ::testing::Test {
 protected:
  // appendDraw takes the year of a stored date from here, so a fixed year makes the expected date
  // files constant. Tests that build their own TestApp and check a written date set it themselves.
  HistoryFilesTest() { t.app.state.todayYear = "2026"; }
  // Reads the state of the fixture's own TestApp. Tests that loop over cases declare a local t
  // that hides that one, and therefore go through t.app.state instead.
  ProgramState& s() { return t.app.state; }
  TestApp t;
};

// What the start-up and the first menu entry leave: the history and its date
// loaded from the files as they are.
void loadAsAtStartUp(TestApp& t) {
  // The count comes first because it settles whether there is a readable evaluation file at all:
  // it restores a missing one and ends the program on a damaged or too long one.
  countDraws(t.app);
  loadHistory(t.app);
  readEvaluationFileDate(t.app);
  // The two flags are set by hand here, after the calls they stand for, so that the state reads as
  // loaded when the operation under test starts.
  t.app.state.evaluationFileDateRead = true;
  t.app.state.historyLoaded = true;
}

// Draws and positions count from 1 in the history, while historyLines counts lines from 0. Draw 3
// is line i = 2: it holds 3 to 8, and its seventh value is 2 % 49 + 1 = 3. Reading the row behind
// the last draw gives 0.
TEST_F(HistoryFilesTest, CountAndLoadShowTheWaitBoxAndFillTheHistory) {
  t.fs.put("fsa49.dat", historyLines(3));
  countDraws(t.app);
  EXPECT_EQ(s().drawCount(), 3);
  EXPECT_EQ(t.text(14, 24, 34), "║ ...bitte einen Moment warten ! ║");
  loadHistory(t.app);
  EXPECT_EQ(s().history.at(3, 1), 3);
  EXPECT_EQ(s().history.at(3, 7), 3);
  EXPECT_EQ(s().history.at(4, 1), 0);
}

// An empty file is a valid history and causes neither a restore nor an error. One row exists even
// without draws, so rows.size() must not be taken for the draw count.
TEST_F(HistoryFilesTest, AnEmptyFileIsAnEmptyHistory) {
  t.fs.put("fsa49.dat", "");
  countDraws(t.app);
  loadHistory(t.app);
  EXPECT_EQ(s().drawCount(), 0);
  EXPECT_EQ(s().history.rows.size(), 1u);
}

// The upper limit itself is still accepted; the next test goes one line beyond it.
TEST_F(HistoryFilesTest, NineThousandNineHundredNinetyNineLinesLoad) {
  t.fs.put("fsa49.dat", historyLines(kMaxDrawLines));
  countDraws(t.app);
  loadHistory(t.app);
  EXPECT_EQ(s().drawCount(), kMaxDrawLines);
}

TEST_F(HistoryFilesTest, Over9999LinesEndTheProgramAfterTheNotice) {
  t.fs.put("fsa49.dat", historyLines(kMaxDrawLines + 1));
  const auto before = t.fs.files();
  EXPECT_THROW(countDraws(t.app), ProgramEnd);
  const auto& waits = t.terminal.waits();
  // The terminal records each wait instead of sleeping, so finding 4000 in the list shows that the
  // notice was held on screen before the program ended.
  EXPECT_NE(std::find(waits.begin(), waits.end(), 4000), waits.end());
  EXPECT_EQ(t.fs.files(), before);
}

// The fifth line has six numbers instead of seven, with well-formed lines on both sides. A usable
// backup pair is present on purpose: a damaged evaluation file must not be replaced by it
// silently, unlike a missing one.
TEST_F(HistoryFilesTest, ADamagedLineEndsTheProgramAndChangesNoFile) {
  t.fs.put("fsa49.dat", historyLines(4) + " 1  2  3  4  5  6 \r\n" + historyLines(2));
  t.fs.put("fsa49.bak", historyLines(2));
  t.fs.put("datum.dat", "01-01-2013\r\n");
  t.fs.put("datum.bak", "01-01-2012\r\n");
  const auto before = t.fs.files();
  // EXPECT_THROW would hide the exception object, and the exit code has to be looked at: a damaged
  // file must end the program with a failure code.
  try {
    countDraws(t.app);
    ADD_FAILURE() << "accepted";
  } catch (const ProgramEnd& end) {
    EXPECT_NE(end.exitCode, 0);
  }
  EXPECT_EQ(t.fs.files(), before);
}

// Neither fsa49.dat nor datum.dat exists, so no question is due and no key is queued. countDraws
// alone brings both files back and also sets the date in memory, since readEvaluationFileDate is
// not called here.
TEST_F(HistoryFilesTest, NoEvaluationFileAtStartUpRestoresTheBackup) {
  t.fs.put("fsa49.bak", historyLines(2));
  t.fs.put("datum.bak", "11-05-2013\r\n");
  countDraws(t.app);
  loadHistory(t.app);
  EXPECT_EQ(s().drawCount(), 2);
  EXPECT_EQ(t.fs.get("fsa49.dat"), historyLines(2));
  EXPECT_EQ(t.fs.get("datum.dat"), "11-05-2013\r\n");
  EXPECT_EQ(s().evaluationFileDate, "11-05-2013");
}

TEST_F(HistoryFilesTest, RestoreRewritesBothFilesFromEitherPair) {
  struct Case {
    HistorySource source;
    const char* dateFile;
    const char* drawFile;
  };
  for (const auto& c : {Case{HistorySource::backupPair, "datum.bak", "fsa49.bak"},
                        Case{HistorySource::initialPair, "datum.ini", "fsa49.ini"}}) {
    // A fresh TestApp for each source, so that files and screen text of the first pass cannot
    // satisfy the checks of the second.
    TestApp t;
    t.fs.put("fsa49.dat", historyLines(5));
    t.fs.put("datum.dat", "09-09-2099\r\n");
    // Only the first line of a date copy is used; the second must not turn up in the rewritten
    // datum.dat.
    t.fs.put(c.dateFile, "04-05-2013\r\nsecond line ignored\r\n");
    // The first line has single blanks and the second no line end. Both must come out in the fixed
    // three-character layout with CR LF, which shows that the copy is parsed and formatted anew
    // rather than copied byte for byte.
    t.fs.put(c.drawFile, "1 2 3 4 5 6 7\r\n 8  9 10 11 12 13 99");  // re-formatted on the way
    // Memory gets five draws while the pair on disk holds two, so the last check can tell whether
    // the restore touched the history in memory. A caller that needs the restored draws has to
    // load them afterwards.
    t.app.state.history.reset(5);
    t.terminal.press(keys::kEnter);  // the backup has fewer draws: asked first
    EXPECT_TRUE(restoreHistory(t.app, c.source));
    EXPECT_EQ(t.fs.get("datum.dat"), "04-05-2013\r\n") << c.dateFile;
    EXPECT_EQ(t.fs.get("fsa49.dat"), " 1  2  3  4  5  6  7 \r\n 8  9 10 11 12 13 99 \r\n") << c.drawFile;
    EXPECT_EQ(t.text(14, 24, 34), "║  Backupdatei vom 04-05-2013 !  ║");
    EXPECT_EQ(t.app.state.evaluationFileDate, "04-05-2013");
    EXPECT_EQ(t.app.state.drawCount(), 5) << "restore leaves the history in memory alone";
  }
}

// A backup that would lose draws replaces the evaluation file only when the
// user agrees; one that loses none, or an evaluation file that is missing or
// damaged, is restored without a question.
TEST_F(HistoryFilesTest, BackupOfFewerDrawsReplacesOnlyIfAgreed) {
  struct Case {
    const char* name;
    std::optional<std::string> current;
    std::string backup;
    std::optional<Key> answer;  // none: no question may come
    bool restored;
  };
  // The question depends on the draw counts alone. Cutting 23 bytes from six lines drops the first
  // line and leaves five different draws, as many as the current file has, so nothing is asked.
  // With a missing or damaged evaluation file there is no count that the backup could fall short
  // of.
  const Case cases[] = {
      {"fewer draws, Enter", historyLines(5), historyLines(2), keys::kEnter, true},
      {"fewer draws, Esc", historyLines(5), historyLines(2), keys::kEscape, false},
      {"an empty backup, Enter", historyLines(5), "", keys::kEnter, true},
      {"an empty backup, Esc", historyLines(5), "", keys::kEscape, false},
      {"as many other draws", historyLines(5), historyLines(6).substr(23), std::nullopt, true},
      {"no evaluation file", std::nullopt, historyLines(2), std::nullopt, true},
      {"a damaged evaluation file", historyLines(5) + "1 2\r\n", historyLines(2), std::nullopt, true},
  };
  for (const Case& c : cases) {
    TestApp t;
    if (c.current) t.fs.put("fsa49.dat", *c.current);
    t.fs.put("datum.dat", "09-09-2099\r\n");
    t.fs.put("datum.bak", "01-01-2000\r\n");
    t.fs.put("fsa49.bak", c.backup);
    const auto before = t.fs.files();
    // Cases without an answer leave the queue empty, so a question that should not come would end
    // in SessionEnd instead of passing unnoticed.
    if (c.answer) t.terminal.press(*c.answer);
    EXPECT_EQ(restoreHistory(t.app, HistorySource::backupPair), c.restored) << c.name;
    // A key still in the queue means that the expected question never came.
    EXPECT_TRUE(t.terminal.queueEmpty()) << c.name << ": not asked";
    // Declining must leave the whole group as it was, the date file included, not just the
    // evaluation file.
    if (!c.restored) {
      EXPECT_EQ(t.fs.files(), before) << c.name;
      continue;
    }
    EXPECT_EQ(t.fs.get("fsa49.dat"), formatHistory(parseHistory(c.backup, "fsa49.bak"))) << c.name;
    EXPECT_EQ(t.fs.get("datum.dat"), "01-01-2000\r\n") << c.name;
  }
}

// Five current draws against one in the backup gives 5 - 1 = 4 lost draws. The singular and plural
// forms are checked in the same box: "1 Ziehung" for the backup, "5 Ziehungen" for the file.
TEST_F(HistoryFilesTest, TheQuestionSaysWhatWouldBeLost) {
  t.fs.put("fsa49.dat", historyLines(5));
  t.fs.put("datum.bak", "01-01-2000\r\n");
  t.fs.put("fsa49.bak", historyLines(1));
  // No key comes: the session ends at the question, which stays on the screen.
  EXPECT_THROW(restoreHistory(t.app, HistorySource::backupPair), SessionEnd);
  EXPECT_EQ(t.text(13, 9, 64), "║ Die Sicherungskopie vom 01-01-2000 hat 1 Ziehung,            ║");
  EXPECT_EQ(t.text(14, 9, 64), "║ die Auswertedatei fsa49.dat hat 5 Ziehungen.                 ║");
  EXPECT_EQ(t.text(15, 9, 64), "║ Beim Wiederherstellen gingen 4 Ziehungen verloren !          ║");
  EXPECT_EQ(t.row(24).substr(0, 61), " Auswertedatei wirklich durch die Sicherungskopie ersetzen ? ");
  EXPECT_EQ(t.row(25).substr(0, 64), " <ESC> = Abbruch (Auswertedatei bleibt) / <RETURN> = Ersetzen ! ");

  // The usual case: the backup from before the one draw stored since.
  TestApp one;
  one.fs.put("fsa49.dat", historyLines(2));
  one.fs.put("datum.bak", "01-01-2000\r\n");
  one.fs.put("fsa49.bak", historyLines(1));
  // Here 2 - 1 = 1 draw is lost, so the verb has to change to "ginge" along with the noun.
  EXPECT_THROW(restoreHistory(one.app, HistorySource::backupPair), SessionEnd);
  EXPECT_EQ(one.text(15, 9, 64), "║ Beim Wiederherstellen ginge 1 Ziehung verloren !             ║");
}

// The Superzahl file follows the history: after a restore it keeps the
// entries of the draws both histories share, and knows none for the rest.
TEST_F(HistoryFilesTest, RestoreKeepsTheSuperzahlenOfSharedDraws) {
  const std::string other = formatDrawLine({5, 6, 7, 8, 9, 10, 99});
  t.fs.put("fsa49.dat", historyLines(4));
  t.fs.put("fsa49.sz", formatSuperzahlFile({1, 2, 3, 4}));
  t.fs.put("fsa49.ini", historyLines(2) + other + other);
  t.fs.put("datum.ini", "01-01-2000\r\n");
  restoreHistory(t.app, HistorySource::initialPair);
  EXPECT_EQ(t.fs.get("fsa49.sz"), formatSuperzahlFile({1, 2, kGap, kGap}));
}

// Both copies have to be read and checked before the first write. Otherwise a good date file could
// be replaced before the damaged or missing draw file is noticed, leaving a date that does not
// belong to the history.
TEST_F(HistoryFilesTest, ABadCopyEndsTheRestoreBeforeAnyFileChanges) {
  struct Case {
    const char* name;
    std::optional<std::string> dateCopy;
    std::optional<std::string> drawCopy;
  };
  const Case cases[] = {
      {"no datum.bak", std::nullopt, historyLines(2)},
      {"no fsa49.bak", "01-01-2000\r\n", std::nullopt},
      {"damaged fsa49.bak", "01-01-2000\r\n", historyLines(2) + "1 2 3\r\n"},
  };
  for (const auto& c : cases) {
    TestApp t;
    t.fs.put("fsa49.dat", historyLines(5));
    t.fs.put("datum.dat", "09-09-2099\r\n");
    if (c.dateCopy) t.fs.put("datum.bak", *c.dateCopy);
    if (c.drawCopy) t.fs.put("fsa49.bak", *c.drawCopy);
    const auto before = t.fs.files();
    EXPECT_THROW(restoreHistory(t.app, HistorySource::backupPair), ProgramEnd) << c.name;
    EXPECT_EQ(t.fs.files(), before) << c.name;
  }
}

// Both copies come from one source, the pair on disk, even when memory holds
// another history: a backup never pairs a history with another one's date.
TEST_F(HistoryFilesTest, BackupPairIsMadeFromThePairOnDiskAsOneGroup) {
  t.fs.put("fsa49.dat", historyLines(3));
  t.fs.put("datum.dat", "04-05-2013\r\nsecond line\r\n");
  countDraws(t.app);
  loadHistory(t.app);
  t.fs.put("fsa49.dat", historyLines(4));  // changed from outside since
  makeBackup(t.app);
  EXPECT_EQ(t.fs.get("datum.bak"), "04-05-2013\r\n");
  EXPECT_EQ(t.fs.get("fsa49.bak"), historyLines(4));
  // One journal entry in the log means that both backup files were written as a single group. Two
  // separate writes could leave a new history beside an old date if the second one failed.
  EXPECT_EQ(std::count(t.fs.log().begin(), t.fs.log().end(), "journal:.lotto49.journal"), 1);
  EXPECT_TRUE(s().backupMade);
  EXPECT_EQ(t.row(24), " Sicherungskopie der Auswertedatei wird erstellt !" + std::string(30, ' '));
  EXPECT_EQ(t.text(1, 3, 5), "AKTIV");
}

TEST_F(HistoryFilesTest, AppendRewritesTheFileWithTheLineAndReloads) {
  struct Case {
    std::string old;
    std::string expected;
  };
  const std::string line = " 3  9 12 30 41 49  7 \r\n";
  const std::string first = " 1  2  3  4  5  6  7 \r\n";
  // The expected bytes are those of a fully rewritten file. Merely adding bytes at the end would
  // join the new line to an unfinished one, or put it behind Ctrl-Z, where it would never be read.
  const Case cases[] = {
      {"", line},
      {first, first + line},
      {" 1  2  3  4  5  6  7 ", first + line},    // last line without CR LF
      {" 1  2  3  4  5  6  7 \r", first + line},  // torn line end
      {first + "\x1a", first + line},             // behind Ctrl-Z nothing is read
  };
  for (const auto& c : cases) {
    TestApp t;
    t.app.state.todayYear = "2026";
    t.fs.put("fsa49.dat", c.old);
    t.fs.put("datum.dat", "01-01-2013\r\n");
    loadAsAtStartUp(t);
    // No Superzahl is given and no fsa49.sz exists, so that file plays no part here. Day 5 and
    // month 3 are padded to two digits and joined with the year from the state: 05-03-2026.
    EXPECT_TRUE(appendDraw(t.app, {.draw = {3, 9, 12, 30, 41, 49, 7}, .day = 5, .month = 3}));
    EXPECT_EQ(t.fs.get("fsa49.dat"), c.expected);
    EXPECT_EQ(t.fs.get("datum.dat"), "05-03-2026\r\n");
    EXPECT_EQ(t.app.state.evaluationFileDate, "05-03-2026");
    // An empty old file leaves the new draw as number 1, any other case as number 2. Its sixth
    // number, 49, shows that memory was brought up to date together with the file.
    const int draws = c.old.empty() ? 1 : 2;
    EXPECT_EQ(t.app.state.drawCount(), draws);
    EXPECT_EQ(t.app.state.history.at(draws, 6), 49);
    EXPECT_EQ(t.row(24), " Auswertedatei wird aktualisiert !" + std::string(46, ' '));
  }
}

// Entry n of the Superzahl file belongs to draw n, so the file is brought to the length of the old
// history before the new entry is added. With two stored draws, a single entry 5 becomes 5, 99,
// 99, while of four entries the last two go before 8 is added.
TEST_F(HistoryFilesTest, TheSuperzahlFileFollowsTheHistoryLineByLine) {
  // Two stored draws; the Superzahl file before and after one more.
  const Draw withSupplementary{3, 9, 12, 30, 41, 49, 7};
  // Has no supplementary number, so its seventh value is the gap; such a draw may carry a
  // Superzahl instead.
  const Draw today{3, 9, 12, 30, 41, 49, kGap};
  struct Case {
    const char* what;
    std::optional<std::string> before;
    Draw draw;
    std::int16_t superzahl;
    std::optional<std::string> after;
  };
  const Case cases[] = {
      {"a draw with a supplementary number writes none", std::nullopt, withSupplementary, kGap, std::nullopt},
      {"an existing file is kept aligned", " 5 \r\n", withSupplementary, kGap, " 5 \r\n99 \r\n99 \r\n"},
      {"today's draw starts the file", std::nullopt, today, 7, "99 \r\n99 \r\n 7 \r\n"},
      {"0 is a Superzahl", " 1 \r\n 2 \r\n", today, 0, " 1 \r\n 2 \r\n 0 \r\n"},
      {"an unknown Superzahl is the gap", " 1 \r\n 2 \r\n", today, kGap, " 1 \r\n 2 \r\n99 \r\n"},
      {"entries beyond the history go", " 1 \r\n 2 \r\n 3 \r\n 4 \r\n", today, 8, " 1 \r\n 2 \r\n 8 \r\n"},
  };
  for (const auto& c : cases) {
    TestApp fresh;
    fresh.fs.put("fsa49.dat", historyLines(2));
    fresh.fs.put("datum.dat", "01-01-2013\r\n");
    if (c.before) fresh.fs.put("fsa49.sz", *c.before);
    loadAsAtStartUp(fresh);
    EXPECT_TRUE(appendDraw(fresh.app, {.draw = c.draw, .superzahl = c.superzahl, .day = 5, .month = 3}))
        << c.what;
    EXPECT_EQ(fresh.fs.get("fsa49.dat"), historyLines(2) + formatDrawLine(c.draw)) << c.what;
    EXPECT_EQ(fresh.fs.has("fsa49.sz"), c.after.has_value()) << c.what;
    // The presence check above already reports a missing file; this guard keeps the case from
    // reading a file that is not there.
    if (c.after && fresh.fs.has("fsa49.sz")) {
      EXPECT_EQ(fresh.fs.get("fsa49.sz"), *c.after) << c.what;
    }
  }
}

// Writing a damaged Superzahl file anew would lose the Superzahlen it still
// holds, so a typed Superzahl cannot be stored: rows 24 and 25 say so and ask
// before anything is written. Enter stores the draw with its Superzahl
// unknown (the corner names the file), Esc stores nothing.
TEST_F(HistoryFilesTest, ADamagedSuperzahlFileAsksBeforeStoring) {
  // The entry 42 is what damages the file, since a Superzahl is a single digit. Its first entry is
  // still readable, and that is what rewriting the file would put at risk.
  const auto seed = [](TestApp& app) {
    app.app.state.todayYear = "2026";
    app.fs.put("fsa49.dat", historyLines(2));
    app.fs.put("datum.dat", "01-01-2013\r\n");
    app.fs.put("fsa49.sz", " 1 \r\n42 \r\n");
    loadAsAtStartUp(app);
  };
  const Draw draw{3, 9, 12, 30, 41, 49, kGap};
  {
    TestApp asked;
    seed(asked);
    const auto before = asked.fs.files();
    // With no key queued the session ends at the question, so rows 24 and 25 can be read as the
    // user would see them and the files show that nothing was written beforehand.
    EXPECT_THROW(appendDraw(asked.app, {.draw = draw, .superzahl = 4, .day = 5, .month = 3}), SessionEnd);
    // rfind with position 0 tests whether the row starts with the text, leaving the padding behind
    // it out of the comparison.
    EXPECT_EQ(
        asked.row(24).rfind(" Datei fsa49.sz ist beschädigt: die Superzahl wird nicht gespeichert !", 0), 0u)
        << asked.row(24);
    EXPECT_EQ(
        asked.row(25).rfind(" <ESC> = Nichts speichern / <RETURN> = Ziehung ohne Superzahl speichern", 0), 0u)
        << asked.row(25);
    EXPECT_EQ(asked.fs.files(), before);
  }
  {
    TestApp escaped;
    seed(escaped);
    const auto before = escaped.fs.files();
    escaped.terminal.press(keys::kEscape);
    EXPECT_FALSE(appendDraw(escaped.app, {.draw = draw, .superzahl = 4, .day = 5, .month = 3}));
    EXPECT_EQ(escaped.fs.files(), before);
    EXPECT_EQ(escaped.app.state.drawCount(), 2);
  }
  // Enter stores the draw and its date but leaves the damaged file byte for byte as it was, with
  // no entry for the new draw.
  seed(t);
  t.terminal.type("\r");
  EXPECT_TRUE(appendDraw(t.app, {.draw = draw, .superzahl = 4, .day = 5, .month = 3}));
  EXPECT_EQ(t.fs.get("fsa49.dat"), historyLines(2) + formatDrawLine(draw));
  EXPECT_EQ(t.fs.get("datum.dat"), "05-03-2026\r\n");
  EXPECT_EQ(t.fs.get("fsa49.sz"), " 1 \r\n42 \r\n");
  EXPECT_EQ(s().drawCount(), 3);
  EXPECT_EQ(t.text(1, 62, 16), "Datei:  fsa49.sz");
  EXPECT_EQ(t.text(2, 62, 11), "beschädigt!");
}

TEST_F(HistoryFilesTest, AFullHistoryTakesNoFurtherDraw) {
  // A 10000th line would make a file that the next start-up refuses.
  t.fs.put("fsa49.dat", historyLines(kMaxDrawLines));
  t.fs.put("datum.dat", "01-01-2013\r\n");
  loadAsAtStartUp(t);
  const auto before = t.fs.files();
  // A full history is an ordinary refusal: the call returns false, the program goes on and row 24
  // gives the reason.
  EXPECT_FALSE(appendDraw(t.app, {.draw = {3, 9, 12, 30, 41, 49, 7}, .day = 5, .month = 3}));
  EXPECT_EQ(t.fs.files(), before);
  EXPECT_EQ(s().drawCount(), kMaxDrawLines);
  EXPECT_NE(t.row(24).find("Auswertedatei ist voll"), std::string::npos);
}

// Whichever step of the group fails, Enter stores the line once, dated.
TEST_F(HistoryFilesTest, AppendAfterARetriedWriteAddsTheLineOnce) {
  // The cases cover the steps of a group write: writing the new contents, writing the journal and
  // renaming into place. A failure at a rename is the delicate one, because other files of the
  // group may already have been replaced when the retry starts.
  for (const auto& [op, name] :
       {std::pair{FakeFileSystem::Op::write, "fsa49.dat"}, std::pair{FakeFileSystem::Op::write, "datum.dat"},
        std::pair{FakeFileSystem::Op::journal, ".lotto49.journal"},
        std::pair{FakeFileSystem::Op::rename, "fsa49.dat"},
        std::pair{FakeFileSystem::Op::rename, "datum.dat"}}) {
    TestApp t;
    t.app.state.todayYear = "2026";
    t.fs.put("fsa49.dat", historyLines(2));
    t.fs.put("datum.dat", "01-01-2013\r\n");
    loadAsAtStartUp(t);
    t.fs.addFault({op, std::string(name), FailureKind::driveNotReady});
    // A single Enter is queued, so the first retry has to complete the whole group.
    t.terminal.press(keys::kEnter);
    EXPECT_TRUE(appendDraw(t.app, {.draw = {1, 2, 3, 4, 5, 6, 7}, .day = 12, .month = 11})) << name;
    // Comparing the complete map also catches a journal or temporary file left behind. The dates
    // file is new here, so the two older draws get the unknown date 00-00-0000 and only the third
    // gets a real one.
    EXPECT_EQ(t.fs.files(), (std::map<std::string, std::string>{
                                {"fsa49.dat", historyLines(2) + " 1  2  3  4  5  6  7 \r\n"},
                                {"datum.dat", "12-11-2026\r\n"},
                                {"fsa49.zd", "00-00-0000\r\n00-00-0000\r\n12-11-2026\r\n"}}))
        << name;
    EXPECT_EQ(t.app.state.drawCount(), 3) << name;
  }
}

// The Superzahl file is part of the history's group: written anew, aligned
// to the history, whenever it exists or the draw has a Superzahl; a damaged
// one is left alone.
TEST_F(HistoryFilesTest, TheSuperzahlFileIsWrittenAlignedWithTheDraw) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    std::int16_t superzahl;
    std::optional<std::string> after;
  };
  // Two draws are stored, so each rewritten file ends up with three entries: the single entry 7 is
  // filled up with one gap before 4 follows, and of the four entries 7, 8, 9, 1 only the first two
  // stay.
  const Case cases[] = {
      {"none, no Superzahl", std::nullopt, kGap, std::nullopt},
      {"none, Superzahl 4", std::nullopt, 4, formatSuperzahlFile({kGap, kGap, 4})},
      {"shorter", formatSuperzahlFile({7}), 4, formatSuperzahlFile({7, kGap, 4})},
      {"longer", formatSuperzahlFile({7, 8, 9, 1}), kGap, formatSuperzahlFile({7, 8, kGap})},
      {"damaged", std::string("x\r\n"), 4, std::string("x\r\n")},
  };
  for (const Case& c : cases) {
    TestApp t;
    t.fs.put("fsa49.dat", historyLines(2));
    t.fs.put("datum.dat", "01-01-2013\r\n");
    if (c.before) t.fs.put("fsa49.sz", *c.before);
    loadAsAtStartUp(t);
    // Queued for every case, though only the damaged file asks; in the other cases the key is not
    // needed.
    t.terminal.type("\r");  // a damaged file asks first
    EXPECT_TRUE(appendDraw(
        t.app, {.draw = {1, 2, 3, 4, 5, 6, kGap}, .superzahl = c.superzahl, .day = 12, .month = 11}))
        << c.name;
    EXPECT_EQ(t.fs.has("fsa49.sz") ? std::optional<std::string>(t.fs.get("fsa49.sz")) : std::nullopt, c.after)
        << c.name;
    // Exactly one journal entry shows that the Superzahl file did not get a group write of its
    // own.
    EXPECT_EQ(std::count(t.fs.log().begin(), t.fs.log().end(), "journal:.lotto49.journal"), 1) << c.name;
  }
}

// The dates file takes the typed date of each stored draw, aligned to the
// history as the Superzahl file is; a damaged one is left alone, the draw
// stored and the corner says why its date is missing.
TEST_F(HistoryFilesTest, TheDatesFileTakesTheTypedDateAligned) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    int day;
    std::string after;
  };
  // A date that does not exist, such as 31 November, is stored as unknown while the draw itself
  // still goes in. In the longer file the third date belongs to no stored draw, so it is dropped
  // and the typed one takes its place.
  const Case cases[] = {
      {"none", std::nullopt, 12, "00-00-0000\r\n00-00-0000\r\n12-11-2026\r\n"},
      {"shorter", std::string("04-11-2026\r\n"), 12, "04-11-2026\r\n00-00-0000\r\n12-11-2026\r\n"},
      {"longer", std::string("01-11-2026\r\n04-11-2026\r\n08-11-2026\r\n"), 12,
       "01-11-2026\r\n04-11-2026\r\n12-11-2026\r\n"},
      {"no such day", std::string("01-11-2026\r\n04-11-2026\r\n"), 31,
       "01-11-2026\r\n04-11-2026\r\n00-00-0000\r\n"},
      {"damaged", std::string("01-11-2026\r\nx\r\n"), 12, "01-11-2026\r\nx\r\n"},
  };
  for (const Case& c : cases) {
    TestApp t;
    t.app.state.todayYear = "2026";
    t.fs.put("fsa49.dat", historyLines(2));
    t.fs.put("datum.dat", "01-01-2013\r\n");
    if (c.before) t.fs.put("fsa49.zd", *c.before);
    loadAsAtStartUp(t);
    // No key is queued, so a damaged dates file must not ask anything, unlike a damaged Superzahl
    // file.
    EXPECT_TRUE(
        appendDraw(t.app, {.draw = {1, 2, 3, 4, 5, 6, kGap}, .superzahl = 4, .day = c.day, .month = 11}))
        << c.name;
    EXPECT_EQ(t.fs.get("fsa49.zd"), c.after) << c.name;
    EXPECT_EQ(t.fs.get("fsa49.dat"), historyLines(2) + formatDrawLine({1, 2, 3, 4, 5, 6, kGap})) << c.name;
    if (std::string(c.name) == "damaged") {
      EXPECT_EQ(t.text(1, 62, 16), "Datei:  fsa49.zd");
    }
  }
}

// R and I keep the date of each line the restored history shares with the
// current one; the others are unknown, never made up.
TEST_F(HistoryFilesTest, RestoreKeepsTheDatesOfSharedDraws) {
  const std::string other = formatDrawLine({5, 6, 7, 8, 9, 10, 99});
  for (const HistorySource source : {HistorySource::initialPair, HistorySource::backupPair}) {
    TestApp t;
    t.fs.put("fsa49.dat", historyLines(4));
    t.fs.put("fsa49.zd", "01-11-2026\r\n04-11-2026\r\n08-11-2026\r\n11-11-2026\r\n");
    for (const char* name : {"fsa49.ini", "fsa49.bak"})
      t.fs.put(name, historyLines(2) + other + other + other);
    for (const char* name : {"datum.ini", "datum.bak"}) t.fs.put(name, "01-01-2000\r\n");
    restoreHistory(t.app, source);
    EXPECT_EQ(t.fs.get("fsa49.zd"), "01-11-2026\r\n04-11-2026\r\n00-00-0000\r\n00-00-0000\r\n00-00-0000\r\n");
  }
}

// The files on disk are the truth: changed since they were loaded, they are
// reloaded and the draw is not written over them.
TEST_F(HistoryFilesTest, OutsideChangesAreReloadedNotWrittenOver) {
  struct Case {
    const char* name;
    std::string history;
    std::string date;
  };
  // A change in either file alone is enough to refuse the draw. The second case keeps the history
  // bytes equal and the third keeps the date equal, so checking only one of the files would miss
  // one of them.
  const Case cases[] = {
      {"a draw added", historyLines(3), "08-01-2013\r\n"},
      {"only the date", historyLines(2), "08-01-2013\r\n"},
      {"only the history", historyLines(1), "01-01-2013\r\n"},
  };
  for (const Case& c : cases) {
    TestApp t;
    t.fs.put("fsa49.dat", historyLines(2));
    t.fs.put("datum.dat", "01-01-2013\r\n");
    loadAsAtStartUp(t);
    t.fs.put("fsa49.dat", c.history);
    t.fs.put("datum.dat", c.date);
    const auto changed = t.fs.files();
    EXPECT_FALSE(appendDraw(t.app, {.draw = {1, 2, 3, 4, 5, 6, 7}, .day = 12, .month = 11})) << c.name;
    EXPECT_EQ(t.fs.files(), changed) << c.name;
    // The refused call has to leave memory equal to the changed files, history and date alike, or
    // the next append would be refused again.
    EXPECT_EQ(t.app.state.history.rows, parseHistory(c.history, "fsa49.dat").rows) << c.name;
    EXPECT_EQ(t.app.state.evaluationFileDate, parseDateFile(c.date, "datum.dat")) << c.name;
    EXPECT_EQ(t.row(24), " Auswertedatei von außen geändert und neu geladen: Ziehung nicht gespeichert !  ")
        << c.name;
    // The panel shows the count right-aligned; the fixed blanks in the expected text fit because
    // each count here has one digit.
    const std::string count = std::to_string(parseHistory(c.history, "fsa49.dat").drawCount());
    EXPECT_EQ(t.text(21, 4, 36),
              "AUSWERTEDATEI ---> " + parseDateFile(c.date, "datum.dat") + " /    " + count)
        << c.name;
    // Stored on the reloaded files, the next draw goes in.
    EXPECT_TRUE(appendDraw(t.app, {.draw = {1, 2, 3, 4, 5, 6, 7}, .day = 12, .month = 11})) << c.name;
    EXPECT_EQ(t.fs.get("fsa49.dat"), c.history + " 1  2  3  4  5  6  7 \r\n") << c.name;
  }
}

// The file is damaged after loading, so the append finds a change and the reload then fails. The
// program ends before any write, which leaves the date file at its old value too.
TEST_F(HistoryFilesTest, AppendToADamagedFileAddsNothing) {
  const std::string damaged = historyLines(2) + " 1  2 \r\n";
  t.fs.put("fsa49.dat", historyLines(2));
  t.fs.put("datum.dat", "01-01-2013\r\n");
  loadAsAtStartUp(t);
  t.fs.put("fsa49.dat", damaged);
  EXPECT_THROW(appendDraw(t.app, {.draw = {1, 2, 3, 4, 5, 6, 7}, .day = 12, .month = 11}), ProgramEnd);
  EXPECT_EQ(t.fs.get("fsa49.dat"), damaged);
  EXPECT_EQ(t.fs.get("datum.dat"), "01-01-2013\r\n");
}

TEST_F(HistoryFilesTest, AFileLostWhileRunningGetsTheHistoryInMemory) {
  t.fs.put("fsa49.dat", historyLines(3));
  t.fs.put("datum.dat", "01-01-2013\r\n");
  loadAsAtStartUp(t);
  // A missing file is not treated as a change from outside: there is nothing newer on disk to
  // respect, so the three draws in memory and the new one are written as a complete file.
  t.fs.files().erase("fsa49.dat");
  appendDraw(t.app, {.draw = {1, 2, 3, 4, 5, 6, 7}, .day = 1, .month = 2});
  EXPECT_EQ(t.fs.get("fsa49.dat"), historyLines(3) + " 1  2  3  4  5  6  7 \r\n");
  EXPECT_EQ(s().drawCount(), 4);
}

// The line is taken as it stands, without checking that it is a date: "a" is accepted, a missing
// line end does no harm, and an empty file gives an empty date.
TEST_F(HistoryFilesTest, TheDateIsTheFirstLineOfTheDateFile) {
  const std::pair<std::string, std::string> cases[] = {
      {"04-05-2013\r\n", "04-05-2013"}, {"04-05-2013", "04-05-2013"}, {"a\r\nb\r\n", "a"}, {"", ""}};
  for (const auto& [bytes, date] : cases) {
    t.fs.put("datum.dat", bytes);
    readEvaluationFileDate(t.app);
    EXPECT_EQ(s().evaluationFileDate, date) << bytes;
  }
}

}  // namespace
}  // namespace lotto49
