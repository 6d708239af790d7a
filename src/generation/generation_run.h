#pragma once
// One generation run: the schedule of games and their seeds, the attempts of
// a game, the candidate drawn from the number source and its exclusion test.
// Accepted games go to app.state.gameList, rejecting combinations to
// app.state.combinationList; everything else lives in this object.
#include "frame/app.h"
#include "generation/exclusion_check.h"
#include "generation/number_source.h"

namespace lotto49 {

// The seed of a game: each seed serves extraGameCount + 1 consecutive indices.
inline int gameSeed(int gameIndex, int extraGameCount) {
  return (extraGameCount + gameIndex) / (extraGameCount + 1);
}
// The value generator's fixed point; no game is made for this seed.
inline constexpr int kSkippedSeed = 56;

// An exclusionRange above drawCount (from a parameter file edited by hand) is
// lowered to drawCount, and the history offset is set to match.
void fitExclusionRange(ProgramState& state);

class GenerationRun {
 public:
  // Reads the parameters, the history, the removed numbers and the hand-over
  // values (extraGameCount, exclusionHistoryOffset) of app.state.
  explicit GenerationRun(App& app);

  // Runs the games firstIndex .. programParameters.gameCount. Returns false
  // when the run has ended early: the combination limit was reached or no
  // candidate could be completed; controlMode is then 0.
  bool runGames(int firstIndex);
  bool ended() const { return ended_; }

 private:
  // Attempts until the game is accepted (true) or the run ends (false).
  bool playGame();
  void endRun();

  App& app_;
  ExclusionTest test_;
  NumberSource source_;
  int extraGameCount_;
  int lastRefillSeed_ = 0;
  bool ended_ = false;
};

}  // namespace lotto49
