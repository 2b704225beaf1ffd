#pragma once

#include <string>
#include <string_view>

#include "simulation/sitzungsbilanz.h"

namespace tarvello::simulation {

// Where a simulation sends each session as a line of text, in the order of
// the sessions whatever thread played them: tarvello-sim's JSON lines
// (bericht/). The threads write their sessions' lines into a block of text
// of their own; the calling thread hands the blocks on in order.
class Sitzungsziel {
public:
    virtual ~Sitzungsziel() = default;

    // On the thread that played it: appends the session's text to `block`.
    virtual void Sitzung(std::string& block, const Sitzungsbilanz& sitzung) const = 0;
    // On the calling thread, in session order: a block of finished sessions.
    virtual void Block(std::string_view block) = 0;
};

}  // namespace tarvello::simulation
