#pragma once

namespace tarvello {

// What one confirmation did that the state it leaves cannot tell: rules 32
// and 33 can both restart in the same coup, and a restart looks the same
// whichever rule ran it. The steps note it here; the session hands it out
// with the command's outcome. It is no part of the game.
struct Coupbericht {
    bool Neustartgrenze = false;  // step 32: the balance fell below the trailing threshold
    bool Verlustgrenze = false;   // step 33: the balance fell below the loss limit
    bool Gewinnstop = false;      // step 34: a win ended above the win stop

    bool operator==(const Coupbericht&) const = default;
};

}  // namespace tarvello
