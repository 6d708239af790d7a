// The two editions on the command line and by the files of a directory:
// which evaluation file a whole program run uses, and that every name of the
// history follows it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

TEST(ProgramArguments, TheEditionOptionAndTheWordsLeft) {
  struct Case {
    std::vector<std::string> words;
    std::optional<std::string> file;
    std::string tail;
    std::string error;
  };
  const Case cases[] = {
      {{}, std::nullopt, "", ""},
      {{"R"}, std::nullopt, "R", ""},
      {{"--edition", "mi", "R"}, "fmi49.dat", "R", ""},
      {{"i", "--edition=sa"}, "fsa49.dat", "i", ""},
      {{"--edition=mi", "--edition", "sa"}, "fsa49.dat", "", ""},  // the last one holds
      {{"R "}, std::nullopt, "R ", ""},                            // compared whole: no restore
      {{"R", "I"}, std::nullopt, "R I", ""},
      {{"--other", "x"}, std::nullopt, "--other x", ""},  // ignored as ever
      {{"--edition", "so"}, std::nullopt, "", "--edition: \"so\" ist weder sa noch mi"},
      {{"--edition=MI"}, std::nullopt, "", "--edition: \"MI\" ist weder sa noch mi"},
      {{"R", "--edition"}, std::nullopt, "", "--edition erwartet einen Wert (sa oder mi)"},
  };
  for (const auto& c : cases) {
    const ProgramArguments parsed = parseProgramArguments(c.words);
    std::string what;
    for (const auto& w : c.words) what += "[" + w + "]";
    EXPECT_EQ(parsed.error, c.error) << what;
    if (!c.error.empty()) continue;
    EXPECT_EQ(parsed.evaluationFileName, c.file) << what;
    EXPECT_EQ(parsed.commandTail, c.tail) << what;
  }
  EXPECT_TRUE(parseProgramArguments({"--edition", "mi", "--help"}).help);
  EXPECT_TRUE(parseProgramArguments({"--version"}).version);
  // The short forms act as the long ones and start no screen.
  EXPECT_TRUE(parseProgramArguments({"-h"}).help);
  EXPECT_TRUE(parseProgramArguments({"-V"}).version);
  EXPECT_EQ(parseProgramArguments({"-h"}).commandTail, "");
}

const std::string kHistory = " 1  2  3  4  5  6  7 \r\n 5 11 23 30 41 42 17 \r\n";
const std::string kDate = "01-12-2026\r\n";

// Remembers row 4 while the history is read at start-up: the title screen.
class TitleSpy : public FakeFileSystem {
 public:
  explicit TitleSpy(const Console& console) : console_(console) {}
  std::string readFile(const std::string& name) override {
    if (title.empty() && (name == "fsa49.dat" || name == "fmi49.dat")) title = console_.screen().rowUtf8(4);
    return FakeFileSystem::readFile(name);
  }
  std::string title;

 private:
  const Console& console_;
};

struct EditionRun {
  std::string title;
  std::string evaluationFileName;
  std::map<std::string, std::string> files;
  testing::SessionOutcome outcome;
};

// A whole run on the files given, with the words of a command line and keys.
EditionRun runWith(const std::map<std::string, std::string>& files, const std::vector<std::string>& words,
                   const std::string& keys) {
  TestApp t;
  TitleSpy fs(t.console);
  fs.files() = files;
  App app{t.console, fs, t.clock, t.printer, t.memory, {}, {}};
  const ProgramArguments arguments = parseProgramArguments(words);
  EXPECT_TRUE(arguments.error.empty());
  applyProgramArguments(app, arguments);
  t.terminal.type(keys);
  EditionRun run;
  run.outcome = testing::runSession(app);
  run.title = fs.title;
  run.evaluationFileName = app.state.evaluationFileName;
  run.files = fs.files();
  return run;
}

TEST(EditionSession, TheDirectoryOrTheOptionChoosesTheEdition) {
  const std::string saturday = "LOTTO am SAMSTAG / ";
  const std::string wednesday = "LOTTO am MITTWOCH / ";
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::vector<std::string> words;
    const char* evaluationFileName;
    const std::string& title;
  };
  const Case cases[] = {
      {"only the Wednesday history",
       {{"fmi49.dat", kHistory}, {"datum.dat", kDate}},
       {},
       "fmi49.dat",
       wednesday},
      {"only its backup pair", {{"fmi49.bak", kHistory}, {"datum.bak", kDate}}, {}, "fmi49.dat", wednesday},
      {"its initial pair and a date file, with I",
       {{"fmi49.ini", kHistory}, {"datum.ini", kDate}, {"datum.dat", kDate}},
       {"I"},
       "fmi49.dat",
       wednesday},
      {"both editions: Saturday",
       {{"fsa49.ini", kHistory}, {"fmi49.dat", kHistory}, {"datum.dat", kDate}, {"fsa49.dat", kHistory}},
       {},
       "fsa49.dat",
       saturday},
      {"the option over the files",
       {{"fsa49.dat", kHistory}, {"fmi49.dat", kHistory}, {"datum.dat", kDate}},
       {"--edition", "mi"},
       "fmi49.dat",
       wednesday},
      {"the Saturday option",
       {{"fsa49.dat", kHistory}, {"datum.dat", kDate}},
       {"--edition=sa"},
       "fsa49.dat",
       saturday},
  };
  for (const auto& c : cases) {
    const EditionRun run = runWith(c.files, c.words, "");
    EXPECT_FALSE(run.outcome.ended) << c.what << ": " << run.outcome.report;
    EXPECT_EQ(run.evaluationFileName, c.evaluationFileName) << c.what;
    // Row 4 from column 23: "║" (three bytes) and 21 blanks stand before it.
    EXPECT_EQ(run.title.find(c.title), 24u) << c.what << ": " << run.title;
    EXPECT_EQ(run.files.at(c.evaluationFileName), kHistory) << c.what;
  }
}

TEST(EditionSession, WednesdayEditionRestoresAndStoresItsOwnFiles) {
  // "--edition mi R": the history comes back from fmi49.bak (which holds
  // fewer draws, so Enter first agrees to the replacement); a draw stored
  // without a supplementary number goes to fmi49.dat, its backup to
  // fmi49.bak and its Superzahl to fmi49.sz. Nothing of the Saturday
  // edition is made.
  const std::string older = " 1  2  3  4  5  6  7 \r\n";
  const EditionRun run = runWith({{"fmi49.dat", kHistory},
                                  {"fmi49.bak", older},
                                  {"datum.dat", kDate},
                                  {"datum.bak", "02-02-2026\r\n"},
                                  {"resu.dat", "  0  0  0  0  0  0 \r\n"},
                                  {"comb.dat", "  0  0  0  0  0  0 \r\n"}},
                                 {"--edition", "mi", "R"}, "\rx4N3\r8\r17\r22\r31\r40\r\r5\r6\r4\r3\rJ\rM6");
  ASSERT_TRUE(run.outcome.ended);
  EXPECT_EQ(run.outcome.exitCode, 0);
  EXPECT_EQ(run.files.at("fmi49.dat"), older + " 3  8 17 22 31 40 99 \r\n");
  EXPECT_EQ(run.files.at("fmi49.bak"), older);
  EXPECT_EQ(run.files.at("fmi49.sz"), "99 \r\n 5 \r\n");
  EXPECT_EQ(run.files.at("losnr.dat"), " 6 \r\n");
  EXPECT_EQ(run.files.at("datum.dat"), "04-03-2026\r\n");
  for (const auto& [name, bytes] : run.files) EXPECT_NE(name.rfind("fsa49", 0), 0u) << name;
}

}  // namespace
}  // namespace lotto49
