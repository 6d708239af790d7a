#pragma once
// Everything a job needs: the five edges and the program-wide state.
#include <string>

#include "console/console.h"
#include "edges/clock.h"
#include "edges/file_system.h"
#include "edges/memory_probe.h"
#include "edges/printer.h"
#include "frame/program_state.h"

namespace lotto49 {

struct App {
  Console& console;
  FileSystem& fs;
  Clock& clock;
  Printer& printer;
  MemoryProbe& memory;
  std::string commandTail;  // the command line after the program name
  ProgramState state{};
};

}  // namespace lotto49
