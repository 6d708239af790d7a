#pragma once
// Everything a job needs: the five edges and the program-wide state.
#include <string>

#include "console/console.h"
#include "frame/clock.h"
#include "frame/file_system.h"
#include "frame/memory_probe.h"
#include "frame/printer.h"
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
