/*
 * Picks the stored answer that belongs to the chosen menu entry, else 'N'.
 */
#include "frame/program_state.h"

namespace lotto49 {

char computeAnswer(const ProgramState& state) {
  if (state.menuChoice == '1') return state.computeAnswerMenu1;
  if (state.menuChoice == '2') return state.computeAnswerMenu2;
  return 'N';
}

}  // namespace lotto49
