/*
 * Rewrites the info report as a whole, and only when the end line rule hands back new bytes.
 */
#include "frame/info_file.h"

#include <optional>

#include "formats/file_names.h"
#include "formats/info_report.h"
#include "frame/error_handler.h"

namespace lotto49 {

void ensureInfoEndLine(App& app) {
  if (!existsGuarded(app, kInfoFile)) return;
  const std::optional<Bytes> ended = withInfoEndLine(readFileGuarded(app, kInfoFile));
  if (ended) writeFileGuarded(app, kInfoFile, *ended);
}

}  // namespace lotto49
