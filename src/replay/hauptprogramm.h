#pragma once

#include <span>

namespace tarvello::replay {

// The whole program: reads the command line, plays the input and writes the
// table or the state log to standard output. Returns the exit status: 0 when
// every line was played (rejected entries included), 2 after a one-line
// message on standard error.
int Hauptprogramm(std::span<const char* const> argumente);

}  // namespace tarvello::replay
