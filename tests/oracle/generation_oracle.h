#pragma once
// A generation run with the literal exclusion test in place of the fast one:
// the game loop, the attempts and the number source as their steps read,
// every candidate tested by literalExclusionTest (after the plan's filters,
// each counted out literally, when one is on). Its lists, sorted and
// marked as the run's files hold them, are what the program's run must give.
#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "generation/generation_plan.h"
#include "generation/generation_run.h"

namespace lotto49::oracle {

// Whether `line` passes the filters, each counted out on the line as its
// name says; `previous` is the draw before.
bool literalLineFilter(const LineFilters& filters, const Game& previous, const Game& line);

// REQUIRES: the plan is planGeneration's for these parameters and history.
GenerationResult literalGeneration(const DrawHistory& history, const ProgramParameters& parameters,
                                   const ReducedSet& reduced, const GenerationPlan& plan);

}  // namespace lotto49::oracle
