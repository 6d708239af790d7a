#pragma once
// The program's command line: the edition option and the start-up word.
//
//   lotto49 [--edition sa|mi] [R | I]      (also --edition=sa, --edition=mi)
//   lotto49 --help | --version
//
// The edition option uses the words of lotto49-import. Every other word is
// the command tail, compared as a whole by the start-up ("R", "I"; any other
// text is ignored), in the order given.
#include <optional>
#include <string>
#include <vector>

#include "frame/app.h"

namespace lotto49 {

struct ProgramArguments {
  // The evaluation file of the edition given; none: the start-up chooses.
  std::optional<std::string> evaluationFileName;
  std::string commandTail;  // the other words, joined by one blank
  bool help = false;
  bool version = false;
  std::string error;  // not empty: the command line is refused (German)
};

// `words` are the arguments after the program name.
ProgramArguments parseProgramArguments(const std::vector<std::string>& words);

// Puts the command tail and an edition given into the program's state.
void applyProgramArguments(App& app, const ProgramArguments& arguments);

// The edition of a directory when none was given: the Saturday edition,
// unless no file of it (history, backup or initial copy) is there but one of
// the Wednesday edition is.
void chooseEditionByFiles(App& app);

}  // namespace lotto49
