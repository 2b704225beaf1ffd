#pragma once

#include <span>

namespace tarvello::sim {

// The whole program: reads the command line, runs the simulation, writes
// the report or the JSON lines to standard output and the chart or the
// permanences where asked. Returns the exit status: 0 after a complete run,
// 2 after a one-line message on standard error.
int Hauptprogramm(std::span<const char* const> argumente);

}  // namespace tarvello::sim
