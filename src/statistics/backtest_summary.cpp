/*
 * Turns the outcomes of the backtest's steps into totals and sets each beside its law of chance.
 * One pass over the steps adds up games, hits and classes, the latter apart for each class scheme,
 * and gathers the laws of the reduction step by step. The comparisons are built after the pass,
 * because their numbers of trials are known only then. Game counts get a binomial law; the
 * reduction's counts get the law of a sum, since each step removes its own number of numbers.
 */
#include "statistics/backtest_summary.h"

#include <algorithm>

namespace lotto49 {

namespace {

Comparison compared(Bytes label, std::int64_t observed, std::int64_t trials, double p) {
  return Comparison{std::move(label), observed, binomialCount(trials, p)};
}

double classProbability(GameClass c, bool threeSupplementaryClass) {
  return static_cast<double>(linesInClass(c, threeSupplementaryClass)) / static_cast<double>(kLineCount);
}

// The winning numbers of a class of today's game.
int superzahlClassHits(int c) { return c == 9 ? 2 : 6 - (c - 1) / 2; }

}  // namespace

// Odd classes need the Superzahl as well: class 7 is three hits with " + SZ", class 8 three hits
// without it.
Bytes superzahlClassLabel(int c) {
  return "KL. " + std::to_string(c) + "  " + std::to_string(superzahlClassHits(c)) +
         (c % 2 == 1 ? " + SZ" : "");
}

BacktestSummary summarize(const std::vector<StepOutcome>& steps, int reductionError,
                          bool threeSupplementaryClass) {
  BacktestSummary s;
  s.steps = static_cast<int>(steps.size());
  s.reductionError = reductionError;
  // Without steps the first and last step do not exist and the mean below would divide by zero, so
  // the summary keeps its defaults and empty lists.
  if (steps.empty()) return s;
  s.firstDrawRow = steps.front().drawRow;
  s.lastDrawRow = steps.back().drawRow;

  std::array<std::int64_t, 7> hits{};
  GameCounts old;
  // One entry more than there are classes, so that the class number is the index; entry 0 stays
  // unused.
  std::array<std::int64_t, kSuperzahlClassCount + 1> today{};
  std::int64_t matchedGames = 0;
  int matchedSteps = 0;
  std::int64_t removedNumbers = 0;
  std::int64_t claimHeld = 0;
  std::int64_t removedTotal = 0;
  CountSum removedLaw;
  CountSum claimLaw;
  s.fewestRemoved = steps.front().removed;
  s.mostRemoved = steps.front().removed;
  for (const StepOutcome& step : steps) {
    s.games += step.games;
    s.endedEarly += step.endedEarly ? 1 : 0;
    for (std::size_t k = 0; k < hits.size(); ++k) hits[k] += step.hits[k];
    switch (step.scheme) {
      case ClassScheme::supplementary:
        ++s.supplementarySteps;
        s.supplementaryGames += step.games;
        old += step.supplementaryClasses;
        break;
      case ClassScheme::superzahl:
        ++s.superzahlSteps;
        s.superzahlGames += step.games;
        // The games of matched steps are the trials of the classes with the Superzahl, whether
        // they won or not.
        if (step.superzahlMatched) {
          ++matchedSteps;
          matchedGames += step.games;
        }
        for (std::size_t c = 1; c < today.size(); ++c) today[c] += step.superzahlClasses[c];
        break;
      case ClassScheme::hitsOnly:
        ++s.hitsOnlySteps;
        break;
    }

    removedTotal += step.removed;
    s.fewestRemoved = std::min(s.fewestRemoved, step.removed);
    s.mostRemoved = std::max(s.mostRemoved, step.removed);
    // Entry j is the chance that j of this draw's numbers are among the removed ones.
    const std::vector<double> law = hypergeometricLaw(step.removed, step.drawNumbers);
    removedLaw.add(law);
    removedNumbers += step.drawNumbersRemoved;
    double held = 0;
    // Stops at the draw's count of numbers, so a large reductionError does not read past the end
    // of the law.
    for (int j = 0; j <= std::min(reductionError, step.drawNumbers); ++j)
      held += law[static_cast<std::size_t>(j)];
    // A step either breaks or holds the claim, a law of two entries; their sum is the law of the
    // number of steps that hold it.
    claimLaw.add({1 - held, held});
    claimHeld += step.drawNumbersRemoved <= reductionError ? 1 : 0;
    // The last of the eight entries takes seven and more, which keeps the index in range.
    s.stepsWithRemoved[static_cast<std::size_t>(std::min(step.drawNumbersRemoved, 7))] += 1;
    for (std::size_t j = 0; j < law.size() && j < 8; ++j) s.expectedStepsWithRemoved[j] += law[j];
  }

  // Six hits come first, so k hits are found at index 6 - k.
  for (int k = 6; k >= 0; --k) {
    s.hits.push_back(compared(std::to_string(k) + " RICHTIGE", hits[static_cast<std::size_t>(k)], s.games,
                              hitProbability(k)));
  }

  const auto oldClass = [&](GameClass c) {
    s.supplementaryClasses.push_back(compared(Bytes(gameClassLabel(c)), old[c], s.supplementaryGames,
                                              classProbability(c, threeSupplementaryClass)));
  };
  oldClass(GameClass::sixHits);
  oldClass(GameClass::fiveHitsSupplementary);
  oldClass(GameClass::fiveHits);
  oldClass(GameClass::fourHits);
  // Without this class its lines belong to the plain three hits; classProbability gets the same
  // flag, so count and chance agree.
  if (threeSupplementaryClass) oldClass(GameClass::threeHitsSupplementary);
  oldClass(GameClass::threeHits);

  s.superzahlMatches = compared("SZ = ENDZIFFER", matchedSteps, s.superzahlSteps, 0.1);
  for (int c = 1; c <= kSuperzahlClassCount; ++c) {
    // With 10 games in matched steps and 5 in the others, class 7 is set against 10 trials and
    // class 8 against 5.
    const std::int64_t trials = c % 2 == 1 ? matchedGames : s.superzahlGames - matchedGames;
    s.superzahlClasses.push_back(compared(superzahlClassLabel(c), today[static_cast<std::size_t>(c)], trials,
                                          hitProbability(superzahlClassHits(c))));
  }

  s.meanRemoved = static_cast<double>(removedTotal) / static_cast<double>(s.steps);
  s.removedNumbers = Comparison{"ZAHLEN IM SATZ", removedNumbers, removedLaw.chance()};
  s.claimHeld =
      Comparison{cp437(u8"HÖCHSTENS ") + std::to_string(reductionError), claimHeld, claimLaw.chance()};
  return s;
}

}  // namespace lotto49
