#include "statistics/statistics_files.h"

#include "formats/file_names.h"
#include "formats/ticket_digit_file.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "output/viewer_support.h"

namespace lotto49 {

namespace {

// A file the statistics only look into: missing, it gives `absent`; one the
// handler gives up on (it has told the user why) gives `absent` too.
template <class Value, class Parse>
Value lookInto(App& app, const std::string& name, Value absent, Parse&& parse) {
  try {
    if (!existsGuarded(app, name)) return absent;
    return readParsedGuarded(app, name, parse);
  } catch (const OperationGivenUp& failure) {
    if (failure.fileName != name) throw;
    return absent;
  }
}

}  // namespace

ProgramParameters storedCombinedParameters(App& app) {
  ProgramParameters p = app.state.programParameters;
  return lookInto(app, kCombinedParameterFile, p, [p](std::string_view bytes, const std::string&) {
    ProgramParameters read = p;
    decodeCombinedParameters(bytes, read);
    return read;
  });
}

std::pair<ProgramParameters, ReducedSet> storedGenerationParameters(App& app) {
  using Stored = std::pair<ProgramParameters, ReducedSet>;
  const Stored inMemory{app.state.programParameters, app.state.reducedSet};
  return lookInto(app, kGenerationParameterFile, inMemory, [inMemory](std::string_view bytes, const std::string&) {
    Stored read = inMemory;
    decodeGenerationParameters(bytes, read.first, read.second);
    return read;
  });
}

SuperzahlList storedSuperzahlen(App& app) {
  return lookInto(app, superzahlFileName(app.state.evaluationFileName), SuperzahlList{}, parseSuperzahlFile);
}

Digit storedTicketDigit(App& app) { return lookInto(app, kTicketDigitFile, Digit{}, parseTicketDigitFile); }

}  // namespace lotto49
