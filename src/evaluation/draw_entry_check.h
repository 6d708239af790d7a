#pragma once
// The checks of the draw entry form after "J". They may change the entry:
// the six winning numbers are sorted in place once all seven numbers are in
// range, and an impossible day of the month clears the month.
#include <optional>

#include "console/form_cycle.h"
#include "formats/draw_entry.h"

namespace lotto49 {

// Returns the first refused field in the order the form edits them ("3.
// GEWINNZAHL (1 - 49)", "GEWINNZAHL 5 doppelt", "TAG (1 - 29) im Februar"),
// or nothing when the draw is accepted. The supplementary number is 1..49 or
// none; the Superzahl and the ticket digit are read only for a draw without
// one; a day or month of 0 means no date.
std::optional<Refusal> refusedDrawEntryField(DrawEntry& entry);

}  // namespace lotto49
