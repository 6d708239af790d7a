/*
 * Reads the stored files for the statistics, mostly by giving readIfPresentGuarded a file name, a
 * fallback value and a parser. The two parameter readers fall back on the program state, the
 * others on empty values. The results are returned by value, and app.state is not assigned here.
 */
#include "statistics/statistics_files.h"

#include "formats/file_names.h"
#include "formats/ticket_digit_file.h"
#include "frame/error_handler.h"

namespace lotto49 {

ProgramParameters storedCombinedParameters(App& app) {
  ProgramParameters p = app.state.programParameters;
  return readIfPresentGuarded(app, kCombinedParameterFile, p,
                              [p](std::string_view bytes, const std::string&) {
                                // The lambda's captured copy is const, so the decoder needs one it
                                // can fill.
                                ProgramParameters read = p;
                                decodeCombinedParameters(bytes, read);
                                return read;
                              });
}

std::pair<ProgramParameters, ReducedSet> storedGenerationParameters(App& app) {
  using Stored = std::pair<ProgramParameters, ReducedSet>;
  const Stored inMemory{app.state.programParameters, app.state.reducedSet};
  return readIfPresentGuarded(app, kGenerationParameterFile, inMemory,
                              [inMemory](std::string_view bytes, const std::string&) {
                                Stored read = inMemory;
                                decodeGenerationParameters(bytes, read.first, read.second);
                                return read;
                              });
}

// Does not use readIfPresentGuarded, because the caller must be able to tell a damaged file from a
// missing one.
SuperzahlList storedSuperzahlen(App& app, bool* damaged) {
  const std::string name = superzahlFileName(app.state.evaluationFileName);
  try {
    // A missing file leaves *damaged untouched, so the caller has to start it at false.
    if (!existsGuarded(app, name)) return {};
    return readParsedGuarded(app, name, parseSuperzahlFile);
  } catch (const OperationGivenUp& failure) {
    // Only giving up on this very file counts as damage; a failure that names another file goes on
    // to the caller.
    if (failure.fileName != name) throw;
    if (damaged != nullptr) *damaged = true;
    return {};
  }
}

DrawDateList storedDrawDates(App& app) {
  return readIfPresentGuarded(app, drawDatesFileName(app.state.evaluationFileName), DrawDateList{},
                              parseDrawDatesFile);
}

PayoutTable storedPayouts(App& app) {
  return readIfPresentGuarded(app, kPayoutsFile, PayoutTable{}, parsePayoutsFile);
}

Digit storedTicketDigit(App& app) {
  return readIfPresentGuarded(app, kTicketDigitFile, Digit{}, parseTicketDigitFile);
}

}  // namespace lotto49
