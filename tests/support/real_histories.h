#pragma once
// The real draws as one history: the evaluation file of 1991..2013 (draws
// with a supplementary number), followed by the draws since 4 May 2013 from
// the downloaded archive, which have none and so carry the gap 99 in the
// seventh field.
#include <optional>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"

namespace lotto49::testing {

enum class Edition { saturday, wednesday };

// nullopt when the shared draw files are absent (the test then skips).
std::optional<DrawHistory> realMixedHistory(Edition edition);

}  // namespace lotto49::testing
