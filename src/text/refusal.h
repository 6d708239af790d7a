#pragma once
// What a form refuses on "J", as a value the cores can give without a screen.
#include "text/cp437.h"

namespace lotto49 {

// The first field a form refuses on "J", named as the form shows it: its
// label and its bounds ("SPIELE (1  - 999)").
struct Refusal {
  Bytes field;
};

}  // namespace lotto49
