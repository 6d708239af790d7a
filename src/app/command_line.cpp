/*
 * Turns the argument words into a ProgramArguments value, copies that into the program state and,
 * when no edition was given, picks the evaluation file by what is on disk. Parsing touches neither
 * state nor disk and reports bad input as error text. applyProgramArguments must run before
 * chooseEditionByFiles, which relies on the editionGiven flag it sets.
 */
#include "app/command_line.h"

#include "formats/edition.h"
#include "frame/error_handler.h"

namespace lotto49 {

namespace {

std::optional<std::string> editionFile(const std::string& word) {
  if (const Edition* edition = editionByOption(word)) return edition->evaluationFile;
  return std::nullopt;
}

bool anyFileOf(App& app, const Edition& edition) {
  for (const std::string& name :
       {std::string(edition.evaluationFile), edition.backupFile(), edition.initialFile()}) {
    if (existsGuarded(app, name)) return true;
  }
  return false;
}

void useEdition(ProgramState& s, const std::string& evaluationFileName) {
  s.evaluationFileName = evaluationFileName;
}

}  // namespace

ProgramArguments parseProgramArguments(const std::vector<std::string>& words) {
  ProgramArguments arguments;
  std::vector<std::string> tail;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--help" || word == "-h") {
      arguments.help = true;
    } else if (word == "--version" || word == "-V") {
      arguments.version = true;
    } else if (word == "--edition" || word.starts_with("--edition=")) {
      std::optional<std::string> value;
      if (word != "--edition") {
        // "--edition=" yields an empty value, not a missing one, so it goes on to the lookup.
        value = word.substr(word.find('=') + 1);
      } else if (i + 1 < words.size()) {
        // The next word is taken whatever it is: "--edition --help" looks up "--help" as an
        // edition and leaves help unset.
        value = words[++i];
      }
      if (!value) {
        arguments.error = "--edition erwartet einen Wert (sa oder mi)";
        return arguments;
      }
      // When the option is repeated, the last valid value wins.
      arguments.evaluationFileName = editionFile(*value);
      if (!arguments.evaluationFileName) {
        arguments.error = "--edition: \"" + *value + "\" ist weder sa noch mi";
        return arguments;
      }
    } else {
      tail.push_back(word);
    }
  }
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (i > 0) arguments.commandTail += ' ';
    arguments.commandTail += tail[i];
  }
  return arguments;
}

void applyProgramArguments(App& app, const ProgramArguments& arguments) {
  app.commandTail = arguments.commandTail;
  app.state.editionGiven = arguments.evaluationFileName.has_value();
  if (arguments.evaluationFileName) useEdition(app.state, *arguments.evaluationFileName);
}

void chooseEditionByFiles(App& app) {
  if (app.state.editionGiven) return;
  // Saturday files decide first; with files of both editions, or of neither, the result is
  // Saturday.
  const bool wednesdayOnly = !anyFileOf(app, Edition::saturday) && anyFileOf(app, Edition::wednesday);
  useEdition(app.state, (wednesdayOnly ? Edition::wednesday : Edition::saturday).evaluationFile);
}

}  // namespace lotto49
