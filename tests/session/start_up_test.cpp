// Whole-program sessions on fakes: start-up, the main menu and the program end.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/fake_terminal.h"
#include "console/keys.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// One draw as the history file stores it: seven numbers, each two characters wide and followed by
// a blank, then CR LF. Tests repeat the line to get a wanted number of draws, so two copies must
// give a drawCount of 2.
const std::string kDrawLine = " 1  2  3  4  5  6  7 \r\n";

// A directory with a small history, its date file and both backups.
void seedHistory(TestApp& t, const std::string& history) { testing::putHistoryWithBackups(t.fs, history); }

using Outcome = testing::SessionOutcome;
// Each call starts the whole program anew on the same fakes. Files left by an earlier call are
// still there, which lets a test run once up to a question and again with the answer.
Outcome run(TestApp& t) { return testing::runSession(t.app); }

TEST(StartUp, ShowsTheMainMenuAsTabled) {
  TestApp t;
  seedHistory(t, kDrawLine + kDrawLine);
  Outcome o = run(t);
  ASSERT_FALSE(o.ended);
  EXPECT_EQ(t.row(1),
            std::string("═══════════════════════════   PROGRAMM--FUNKTIONEN   ═══════════════════════════"));
  // The date in row 2 differs from the 19-12-2026 of the date file expected in row 22, so mixing
  // up the two would show.
  EXPECT_EQ(t.text(2, 1, 10), "22-12-2026");
  EXPECT_EQ(t.text(2, 76, 5), "V1.01");
  EXPECT_EQ(t.text(6, 20, 43), "<1>  SPIEL-ZAHLEN / REDUKTION / KOMBINATION");
  EXPECT_EQ(t.text(8, 20, 31), "<2>  SPIEL-ZAHLEN / KOMBINATION");
  EXPECT_EQ(t.text(10, 20, 29), "<3>  SPIEL-ZAHLEN / REDUKTION");
  EXPECT_EQ(t.text(12, 20, 38), "<4>  GEWINN-ERMITTLUNG / DATEN-EINGABE");
  EXPECT_EQ(t.text(14, 20, 18), "<5>  DATEN-AUSGABE");
  EXPECT_EQ(t.text(16, 20, 18), "<6>  PROGRAMM-ENDE");
  EXPECT_EQ(t.text(20, 20, 23), "<8>  TIPPSCHEINE / GELD");
  // Built by appending, because the line character takes several bytes in UTF-8 and cannot be
  // passed as the single char of a string constructor.
  std::string doubleLine;
  for (int i = 0; i < 80; ++i) doubleLine += "═";
  EXPECT_EQ(t.row(21), doubleLine);
  EXPECT_EQ(t.text(22, 53, 28), "AUSWERTEDATEI vom 19-12-2026");
  EXPECT_EQ(t.text(23, 11, 9), "AUSWAHL >");
  EXPECT_EQ(t.console.cursorRow(), 23);
  // The prompt fills columns 11 to 19, so the cursor stands one blank behind it.
  EXPECT_EQ(t.console.cursorColumn(), 21);
  EXPECT_EQ(t.app.state.drawCount(), 2);
}

TEST(StartUp, MissingParameterFilesGetDefaultsAndTagsAtTheEnd) {
  TestApp t;
  seedHistory(t, kDrawLine);
  t.terminal.type("x6");  // the first key is discarded at start-up
  t.terminal.type("6");
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  // The contents are compared to the byte, line ends included: parma.dat and parmab.dat close with
  // CR LF, parmb.dat with a blank alone.
  EXPECT_EQ(t.fs.get("parma.dat"), " 0  8 \r\n");
  EXPECT_EQ(t.fs.get("parmab.dat"), " 0  8  1  7  6  0  1  1  1  1  1  1 \r\n");
  EXPECT_EQ(t.fs.get("parmb.dat"), " 1  7  6  0  1  1  1  1  1  1  0 ");
  EXPECT_EQ(t.fs.get("refa.dat"), "A,A,A,A\r\n");
}

TEST(StartUp, RefaIsNotWrittenBeforeTheEnd) {
  TestApp t;
  seedHistory(t, kDrawLine);
  Outcome o = run(t);
  ASSERT_FALSE(o.ended);
  // Counterpart of the test above: a session still waiting at the menu must not have written the
  // file that the program end writes.
  EXPECT_FALSE(t.fs.has("refa.dat"));
}

TEST(StartUp, OtherKeysOnTheMenuDoNothing) {
  TestApp t;
  seedHistory(t, kDrawLine);
  // The start-up takes the blank, so 0, a, Z and the Up key are what the menu really sees.
  t.terminal.type(" 0aZ");
  t.terminal.press(keys::kUp);
  Outcome o = run(t);
  ASSERT_FALSE(o.ended);
  EXPECT_EQ(t.text(1, 31, 20), "PROGRAMM--FUNKTIONEN");
  EXPECT_FALSE(t.fs.has("refa.dat"));
}

// A command tail and whether it must bring back the backup.
struct TailCase {
  const char* tail;
  bool restores;
};

class CommandTail : public ::testing::TestWithParam<TailCase> {};

TEST_P(CommandTail, OnlyTheWholeWordRestores) {
  TestApp t;
  // Three draws here against one in the backup, and two different dates, so both the count and the
  // date tell which pair is in use afterwards.
  seedHistory(t, kDrawLine + kDrawLine + kDrawLine);
  t.fs.put("fsa49.bak", kDrawLine);
  t.fs.put("datum.bak", "01-02-2003\r\n");
  t.app.commandTail = GetParam().tail;
  // The backup has fewer draws: Enter answers the question before it
  // replaces them (without a restore the start-up discards the key).
  t.terminal.type("\r");
  run(t);
  if (GetParam().restores) {
    EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine);
    EXPECT_EQ(t.fs.get("datum.dat"), "01-02-2003\r\n");
    EXPECT_EQ(t.app.state.drawCount(), 1);
    EXPECT_EQ(t.text(22, 71, 10), "01-02-2003");
  } else {
    EXPECT_EQ(t.app.state.drawCount(), 3);
    EXPECT_EQ(t.fs.get("datum.dat"), "19-12-2026\r\n");
  }
}

// Blanks before the word and lower case are accepted; a blank or anything else behind it makes the
// tail a different word, which leaves the history alone.
INSTANTIATE_TEST_SUITE_P(Words, CommandTail,
                         ::testing::Values(TailCase{"R", true}, TailCase{"r", true}, TailCase{"  R", true},
                                           TailCase{"R ", false}, TailCase{"R I", false},
                                           TailCase{"RI", false}, TailCase{"", false}, TailCase{"X", false}));

TEST(StartUp, InitialPairReinitialises) {
  TestApp t;
  seedHistory(t, kDrawLine);
  // Two draws replace one and no key is queued, so this must go through without an answer from the
  // user.
  t.fs.put("fsa49.ini", kDrawLine + kDrawLine);
  t.fs.put("datum.ini", "05-05-2005\r\n");
  t.app.commandTail = "i";
  run(t);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine + kDrawLine);
  EXPECT_EQ(t.fs.get("datum.dat"), "05-05-2005\r\n");
  EXPECT_EQ(t.app.state.drawCount(), 2);
}

// The evaluation file missing beside its date file: a history existed, so
// the backup takes its place only when the user agrees; Esc ends the program
// and changes nothing. Without the date file too, the backup pair is put back
// unasked.
TEST(StartUp, MissingEvaluationFileAsksBeforeTheBackupIsRestored) {
  {
    TestApp t;
    seedHistory(t, kDrawLine + kDrawLine);
    t.fs.files().erase("fsa49.dat");
    // Taken after the erase, so it holds the state the program finds. The three remaining files
    // are compared with it once Esc has declined the restore.
    const auto before = t.fs.files();
    t.terminal.press(keys::kEscape);
    Outcome o = run(t);
    ASSERT_TRUE(o.ended);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.report, "lotto49: fsa49.dat fehlt; die Sicherungskopie wurde nicht eingesetzt.\n");
    EXPECT_FALSE(t.fs.has("fsa49.dat"));
    for (const char* name : {"datum.dat", "fsa49.bak", "datum.bak"})
      EXPECT_EQ(t.fs.get(name), before.at(name));
  }
  {
    TestApp t;
    seedHistory(t, kDrawLine + kDrawLine);
    t.fs.files().erase("fsa49.dat");
    Outcome o = run(t);
    ASSERT_FALSE(o.ended);
    // A search from the end limited to position 0 finds the text only at the start of the row, so
    // whatever follows the question is left open.
    EXPECT_EQ(t.row(24).rfind(" Auswertedatei aus der Sicherungskopie wiederherstellen ?", 0), 0u)
        << t.row(24);
    // The first run stopped at the question with nothing restored. The second meets it again and
    // takes this Enter as the answer; it is not lost as a discarded start-up key, since the
    // question comes first.
    t.terminal.type("\r");
    o = run(t);
    ASSERT_FALSE(o.ended);
    EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine + kDrawLine);
    EXPECT_EQ(t.app.state.drawCount(), 2);
  }
  TestApp t;
  seedHistory(t, kDrawLine + kDrawLine);
  t.fs.files().erase("fsa49.dat");
  // With the date file gone as well nothing points to an earlier history, so the run has to reach
  // the menu without any key.
  t.fs.files().erase("datum.dat");
  Outcome o = run(t);
  ASSERT_FALSE(o.ended);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine + kDrawLine);
  EXPECT_EQ(t.app.state.drawCount(), 2);
}

// Each word needs only its own pair: "I" in a directory with just the
// initial pair, "R" with just the backup pair, as the README's example and
// the no-history hint have it.
TEST(StartUp, EachWordWorksWithNothingButItsOwnPair) {
  struct Case {
    const char* word;
    const char* drawFile;
    const char* dateFile;
  };
  for (const Case& c : {Case{"I", "fsa49.ini", "datum.ini"}, Case{"R", "fsa49.bak", "datum.bak"}}) {
    // A fresh directory for each word holds just the two files put here, so success cannot depend
    // on an existing history or on the other pair.
    TestApp t;
    t.fs.put(c.drawFile, kDrawLine + kDrawLine);
    t.fs.put(c.dateFile, "05-05-2005\r\n");
    t.app.commandTail = c.word;
    Outcome o = run(t);
    // The report is added to the message because a program that ended says there why it did.
    ASSERT_FALSE(o.ended) << c.word << ": " << o.report;
    EXPECT_EQ(t.text(23, 11, 9), "AUSWAHL >") << c.word;
    EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine + kDrawLine) << c.word;
    EXPECT_EQ(t.fs.get("datum.dat"), "05-05-2005\r\n") << c.word;
    EXPECT_EQ(t.app.state.drawCount(), 2) << c.word;
  }
}

// A missing date file never lets a longer history give way to a shorter
// backup: the history stays, the backup's date is taken only when the backup
// holds the same draws, and otherwise the user is asked for the date.
TEST(StartUp, MissingDateFileKeepsTheHistoryAndLooksOnlyForItsDate) {
  // The third draw differs from the first two. Three copies of kDrawLine therefore have the same
  // count but not the same draws, which catches a comparison by count alone.
  const std::string three = kDrawLine + kDrawLine + " 8  9 10 11 12 13 14 \r\n";
  // An empty backup option means no fsa49.bak at all, and asked says whether the date question
  // must have come up.
  struct Case {
    const char* name;
    std::optional<std::string> backup;
    std::string keys;
    std::optional<std::string> date;  // none: the program ends
    bool asked;
  };
  // Day, month and year each end with Enter, and one more Enter confirms the whole date. N at that
  // point starts the entry again, so 27-04-2013 gives way to 03-05-2013; Esc there ends the
  // program. Day 32 is refused after the year without a confirming key, and the next three entries
  // are read as a new date.
  const Case cases[] = {
      {"the same draws in the backup", three, "", "07-07-2007\r\n", false},
      {"a shorter backup", kDrawLine + kDrawLine, "27\r4\r2013\r\r", "27-04-2013\r\n", true},
      {"another backup of as many draws", kDrawLine + kDrawLine + kDrawLine, "27\r4\r2013\r\r",
       "27-04-2013\r\n", true},
      {"no backup", std::nullopt, "27\r4\r2013\r\r", "27-04-2013\r\n", true},
      {"a date typed anew", std::nullopt, "27\r4\r2013\rN3\r5\r2013\r\r", "03-05-2013\r\n", true},
      {"a date out of range, then a good one", std::nullopt, "32\r4\r2013\r1\r4\r2013\r\r", "01-04-2013\r\n",
       true},
      {"Esc", std::nullopt, "27\r4\r2013\r\x1b", std::nullopt, true},
  };
  for (const Case& c : cases) {
    TestApp t;
    t.fs.put("fsa49.dat", three);
    if (c.backup) t.fs.put("fsa49.bak", *c.backup);
    // Present in every case, even without a backup history. Its 07-07-2007 may turn up only where
    // the backup holds the same draws; anywhere else it would be a date taken over wrongly.
    t.fs.put("datum.bak", "07-07-2007\r\n");
    t.terminal.type(c.keys);
    Outcome o = run(t);
    EXPECT_EQ(t.fs.get("fsa49.dat"), three) << c.name;
    // A missing backup and an expected absence both become an empty string, so one comparison
    // covers the cases with and without the file.
    EXPECT_EQ(t.fs.has("fsa49.bak") ? t.fs.get("fsa49.bak") : "", c.backup.value_or("")) << c.name;
    if (!c.date) {
      EXPECT_TRUE(o.ended) << c.name;
      EXPECT_NE(o.exitCode, 0) << c.name;
      EXPECT_FALSE(t.fs.has("datum.dat")) << c.name;
      // After Esc the program has ended without a date file, so the checks of the menu and of the
      // date do not apply.
      continue;
    }
    ASSERT_FALSE(o.ended) << c.name;
    EXPECT_EQ(t.fs.get("datum.dat"), *c.date) << c.name;
    // The first ten characters are the date without its CR LF.
    EXPECT_EQ(t.text(22, 71, 10), c.date->substr(0, 10)) << c.name;
    EXPECT_EQ(t.app.state.drawCount(), 3) << c.name;
    // The question is recognised by its sound: a start without it gives one beep at most, a start
    // with it more.
    EXPECT_EQ(t.terminal.beeps().size() > 1, c.asked) << c.name;
  }
}

TEST(StartUp, TheDateQuestionNamesTheFileAndItsDraws) {
  TestApp t;
  t.fs.put("fsa49.dat", kDrawLine + kDrawLine);
  Outcome o = run(t);  // no key: the session ends at the question
  ASSERT_FALSE(o.ended);
  EXPECT_EQ(t.text(13, 9, 64), "║ Die Datumsdatei datum.dat fehlt; die Auswertedatei bleibt.   ║");
  EXPECT_EQ(t.text(14, 9, 64), "║ Datum der neuesten Ziehung in fsa49.dat (2 Ziehungen):       ║");
  // The empty mask shows that no date is suggested, neither today's nor one from a backup.
  EXPECT_EQ(t.text(15, 9, 64), "║                                            ..-..-....        ║");
  EXPECT_EQ(t.text(24, 1, 53), " Tag, Monat und Jahr eingeben, jeweils mit <RETURN> !");
  EXPECT_FALSE(t.fs.has("datum.dat"));
}

TEST(StartUp, MissingDateFileIsRestoredFromTheBackupPair) {
  TestApp t;
  seedHistory(t, kDrawLine);
  t.fs.files().erase("datum.dat");
  // Overwrites the date that seedHistory gave the backup. The draws still match, so the changed
  // date proves that it was read from the backup.
  t.fs.put("datum.bak", "07-07-2007\r\n");
  run(t);
  EXPECT_EQ(t.fs.get("datum.dat"), "07-07-2007\r\n");
  EXPECT_EQ(t.text(22, 71, 10), "07-07-2007");
}

TEST(StartUp, NoEvaluationFileNorBackupEndsWithNoRecoveryNotice) {
  TestApp t;
  // Both date files exist but no draws anywhere, so there is nothing to restore and the program
  // has to end with the hint at the import.
  t.fs.put("datum.dat", "19-12-2026\r\n");
  t.fs.put("datum.bak", "19-12-2026\r\n");
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_NE(o.exitCode, 0);
  EXPECT_NE(o.report.find("lotto49-import"), std::string::npos);
  // An assertion that stops the test, since back() on an empty list would be undefined.
  ASSERT_FALSE(t.terminal.waits().empty());
  EXPECT_EQ(t.terminal.waits().back(), 15000);
  EXPECT_FALSE(t.fs.has("fsa49.dat"));
}

TEST(StartUp, TheHintWithoutHistoryNamesWhatTheEditionCanStartFrom) {
  // Each edition has its initial pair of real draws (the Wednesday one in
  // its own folder) and the import.
  struct Case {
    // The two lists work against each other: the first holds what the hint must say for this
    // edition, the second what belongs to the other one and must not slip in.
    const char* evaluationFile;
    std::vector<const char*> named;
    std::vector<const char*> notNamed;
  };
  const Case cases[] = {
      {"fsa49.dat",
       {"/fsa49.ini ", "/datum.ini ", "/fsa49.sz ", "/fsa49.zd ", "/quoten.dat .", "lotto49 I",
        "lotto49-import ARCHIV", "Samstagsziehungen vom 04.09.1965"},
       {"--edition", "mittwoch"}},
      {"fmi49.dat",
       {"/mittwoch/fmi49.ini ", "/mittwoch/datum.ini ", "/mittwoch/fmi49.sz ", "/mittwoch/fmi49.zd ",
        "/mittwoch/quoten.dat .", "lotto49 --edition mi I", "lotto49-import --edition mi ARCHIV",
        "Mittwochsziehungen vom 04.06.1986"},
       {"fsa49"}},
  };
  for (const auto& c : cases) {
    TestApp t;
    // The edition is set directly in the state, before the run, in place of the command line
    // option.
    t.app.state.evaluationFileName = c.evaluationFile;
    t.app.state.editionGiven = true;
    t.fs.put("datum.dat", "19-12-2026\r\n");
    const Outcome o = run(t);
    ASSERT_TRUE(o.ended) << c.evaluationFile;
    for (const char* text : c.named)
      EXPECT_NE(o.report.find(text), std::string::npos) << c.evaluationFile << ": " << text;
    for (const char* text : c.notNamed)
      EXPECT_EQ(o.report.find(text), std::string::npos) << c.evaluationFile << ": " << text;
  }
}

TEST(StartUp, RWithoutDateBackupEndsWithoutTouchingTheHistory) {
  TestApp t;
  t.fs.put("fsa49.dat", kDrawLine);
  t.fs.put("datum.dat", "19-12-2026\r\n");
  // The backup draws are there and differ from the history, but their date file is not. The pair
  // has to be checked as a whole before the first write, or the history would end up with draws
  // and date that do not belong together.
  t.fs.put("fsa49.bak", kDrawLine + kDrawLine);
  t.app.commandTail = "R";
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(t.fs.get("fsa49.dat"), kDrawLine);
  EXPECT_EQ(t.fs.get("datum.dat"), "19-12-2026\r\n");
}

TEST(StartUp, TooLittleMemoryEndsBeforeAnyFileIsTouched) {
  TestApp t;
  t.memory = FixedMemoryProbe(100000);
  seedHistory(t, kDrawLine);
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  // The count is zero although the history was seeded before, so the memory check has to come
  // ahead of the program's first file access.
  EXPECT_EQ(t.fs.operationCount(), 0);
  ASSERT_FALSE(t.terminal.beeps().empty());
  EXPECT_EQ(t.terminal.beeps().front(), 2);
}

TEST(StartUp, TheOldestTypeAheadKeyIsDiscardedAndTheNextTaken) {
  TestApp t;
  seedHistory(t, kDrawLine);
  t.terminal.type("66");
  Outcome o = run(t);
  EXPECT_TRUE(o.ended);
  TestApp u;
  seedHistory(u, kDrawLine);
  // A single 6 is used up as the discarded key, so the menu never sees it and the program waits;
  // with two, the second one ends it.
  u.terminal.type("6");
  Outcome p = run(u);
  EXPECT_FALSE(p.ended);
}

TEST(StartUp, ADamagedHistoryLineEndsWithoutChangingAnyFile) {
  TestApp t;
  // The middle line has six numbers in place of seven, between two good ones, so reading has to
  // reach beyond the first line to notice it.
  seedHistory(t, kDrawLine + " 1  2  3  4  5  6 \r\n" + kDrawLine);
  auto before = t.fs.files();
  Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_NE(o.exitCode, 0);
  // Compares against the copy made before the run, so a partial rewrite of the history, its date
  // or a backup would be noticed.
  for (const auto& [name, bytes] : before) EXPECT_EQ(t.fs.get(name), bytes) << name;
}

}  // namespace
}  // namespace lotto49

namespace lotto49 {
namespace {

// The unnamed namespace is the same one as above within this source file, so run and Outcome can
// be used here as they are.
TEST(StartUp, RWithADamagedBackupEndsWithoutTouchingTheHistory) {
  testing::TestApp t;
  const std::string line = " 1  2  3  4  5  6  7 \r\n";
  t.fs.put("fsa49.dat", line + line);
  t.fs.put("datum.dat", "19-12-2026\r\n");
  // The first line is complete and the second breaks off after three numbers. The whole backup has
  // to be read before anything is replaced, or the good history would already be gone when the
  // damage is found.
  t.fs.put("fsa49.bak", line + " 1  2  3");
  t.fs.put("datum.bak", "01-01-2001\r\n");
  t.app.commandTail = "R";
  const Outcome o = run(t);
  // No key is queued, so a program that asked about the replacement first would be left waiting
  // and fail here.
  ASSERT_TRUE(o.ended) << "the program waited for a key";
  EXPECT_NE(o.exitCode, 0);
  EXPECT_EQ(t.fs.get("fsa49.dat"), line + line);
  EXPECT_EQ(t.fs.get("datum.dat"), "19-12-2026\r\n");
}

}  // namespace
}  // namespace lotto49
