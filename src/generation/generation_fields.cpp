/*
 * Derives the combination sizes in use and finds the first field out of bounds, reading the
 * parameters without changing them.
 */
#include "generation/generation_fields.h"

#include <algorithm>
#include <string>

namespace lotto49 {

std::vector<int> testedSizes(const ProgramParameters& p) {
  std::vector<int> sizes;
  // The forms also call this while editing, on a digit not yet range-tested, so the floor of 2
  // keeps sizes usable as factor indexes: 4 gives 6, 5, 4, while 0 gives 6 down to 2.
  for (int size = 6; size >= std::max<int>(p.smallestCombination, 2); --size) sizes.push_back(size);
  return sizes;
}

std::optional<Refusal> refusedGenerationField(const ProgramParameters& p, char computeAnswer) {
  auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(p.gameCount, 1, 999)) return Refusal{"SPIELE (1  - 999)"};
  if (!within(p.controlMode, 0, 1)) return Refusal{"STEUERUNG (0 oder 1)"};
  if (!within(p.smallestCombination, 2, 6)) return Refusal{"KOMBINATION (6/5/4/3/2)"};
  if (!within(p.exclusionRange, 1, 9999)) return Refusal{"AUSWERTEBEREICH (1  - 9999)"};
  if (computeAnswer != 'J' && computeAnswer != 'N') return Refusal{"BERECHNUNG? (J  oder N)"};
  // A factor below KOMBINATION is not shown, so its name says which one.
  for (int size = 6; size >= 2; --size) {
    // With smallestCombination 5, a 3-er factor of 0 is still refused, as "3-er AUSSCHLUSS-FAKTOR
    // (1  - 999)".
    if (!within(p.exclusionFactors[size], 1, 999)) {
      return Refusal{std::to_string(size) + "-er AUSSCHLUSS-FAKTOR (1  - 999)"};
    }
  }
  return std::nullopt;
}

}  // namespace lotto49
