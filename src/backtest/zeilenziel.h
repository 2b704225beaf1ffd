#pragma once

#include <cstdint>
#include <string_view>

#include "sitzung/sitzung.h"

namespace tarvello::backtest {

struct Backtestergebnis;

// Where a backtest sends each line as it plays it: the replay's table or
// its state log (bericht/). A run without one only counts.
class Zeilenziel {
public:
    virtual ~Zeilenziel() = default;

    // The state after the program's start, before the first line.
    virtual void Beginn(const Spiel& spiel) = 0;
    // One line played: its line in the file, the text played, what the
    // session made of it and the state after it.
    virtual void Zeile(std::int64_t zeile, std::string_view eingabe, const Ergebnis& ergebnis, const Spiel& spiel) = 0;
    // The run has played every line; not called when it stopped early.
    virtual void Ende(const Backtestergebnis& ergebnis) = 0;
};

}  // namespace tarvello::backtest
