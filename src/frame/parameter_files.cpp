#include "frame/parameter_files.h"

#include <string>

#include "formats/file_names.h"
#include "formats/program_parameters.h"
#include "frame/error_handler.h"

namespace lotto49 {

namespace {

// Reads a parameter file and decodes it, both under the handler: a missing
// file is first created again from the values in memory (never a recovery of
// the evaluation file), and a damaged one is reported by the handler, which
// may write it anew and then lets the read repeat.
template <class Decode>
void readParameterFile(App& app, const std::string& name, void (*write)(App&), Decode decode) {
  if (!existsGuarded(app, name)) write(app);
  readParsedGuarded(app, name, [&](std::string_view bytes, const std::string&) { decode(bytes); });
}

}  // namespace

void readTags(App& app) {
  if (!existsGuarded(app, kResultTagFile)) return;  // the tags keep their values
  readParsedGuarded(app, kResultTagFile, [&](std::string_view bytes, const std::string&) {
    decodeTags(bytes, app.state.resultTags);
  });
}

void writeTags(App& app) { writeFileGuarded(app, kResultTagFile, encodeTags(app.state.resultTags)); }

void readReductionParameters(App& app) {
  readParameterFile(app, kReductionParameterFile, writeReductionParameters, [&](std::string_view bytes) {
    decodeReductionParameters(bytes, app.state.programParameters);
  });
}

void writeReductionParameters(App& app) {
  writeFileGuarded(app, kReductionParameterFile, encodeReductionParameters(app.state.programParameters));
}

void readCombinedParameters(App& app) {
  readParameterFile(app, kCombinedParameterFile, writeCombinedParameters, [&](std::string_view bytes) {
    decodeCombinedParameters(bytes, app.state.programParameters);
  });
}

void writeCombinedParameters(App& app) {
  writeFileGuarded(app, kCombinedParameterFile, encodeCombinedParameters(app.state.programParameters));
}

void readGenerationParameters(App& app) {
  readParameterFile(app, kGenerationParameterFile, saveGenerationParameters, [&](std::string_view bytes) {
    decodeGenerationParameters(bytes, app.state.programParameters, app.state.reducedSet);
  });
}

void saveGenerationParameters(App& app) {
  writeFileGuarded(app, kGenerationParameterFile,
                   encodeGenerationParameters(app.state.programParameters, app.state.reducedSet));
}

void ensureParameterFiles(App& app) {
  // Existing files are not read here; a missing one gets the values in memory.
  if (!existsGuarded(app, kReductionParameterFile)) writeReductionParameters(app);
  if (!existsGuarded(app, kCombinedParameterFile)) writeCombinedParameters(app);
  if (!existsGuarded(app, kGenerationParameterFile)) saveGenerationParameters(app);
}

}  // namespace lotto49
