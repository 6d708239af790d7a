#pragma once
// The spine: start-up, the main menu and the one loop that catches the
// program's re-entry points.
#include "frame/app.h"
#include "generation/generation_plan.h"

namespace lotto49 {

// Runs the program to its end and returns the exit status. ProgramEnd's report
// (if any) is left in `report` for main to print once the terminal is restored.
int runProgram(App& app, std::string* report = nullptr);

// The start-up sequence up to the first main menu.
void startUp(App& app);
void drawTitleScreen(Console& console, const ProgramState& state);

// One entry of the main menu: resets the per-job values, draws the menu, waits
// for a choice and runs it to its end.
void menuEntry(App& app);

// The hand-over from the form (and the reduction of choice 1) to the
// generation: the mode and the AKTIV mark on the screen, and the plan of the
// run from the parameters and the history.
GenerationPlan handOverToGeneration(App& app, GenerationChoice choice);

}  // namespace lotto49
