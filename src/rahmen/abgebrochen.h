#pragma once

#include <exception>

namespace tarvello::rahmen {

// A run that its caller broke off (the cancel flag of a backtest or a
// simulation): no failure, and no result either. Thrown where the run
// notices the flag, after its threads have stopped.
class Abgebrochen : public std::exception {
public:
    const char* what() const noexcept override { return "abgebrochen"; }
};

}  // namespace tarvello::rahmen
