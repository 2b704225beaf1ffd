#pragma once

#include <cstdint>

#include "core/einstellungen.h"
#include "core/spielauswahl.h"
#include "core/spielstand.h"
#include "core/steuerelemente.h"

namespace tarvello {

// How often each stop rule restarted the progression. Not part of the game;
// kept for the replay tool's summary.
struct Neustartzaehler {
    std::int64_t Neustartgrenze = 0;  // step 32: balance below the trailing threshold
    std::int64_t Verlustgrenze = 0;   // step 33: balance below the loss limit
    std::int64_t Gewinnstop = 0;      // step 34: a win that ends above the win stop

    bool operator==(const Neustartzaehler&) const = default;
};

// Everything the main window owns: the game state, the state held in its
// controls, the dialogs' settings and the game selection. Every step and
// command works on one Spiel; the window only draws it.
struct Spiel {
    Spielstand Stand;
    Steuerelemente Anzeige;
    Einstellungen Einstellung;
    Spielauswahl Auswahl;
    Neustartzaehler Neustarts;
    bool Aktiviert = false;  // the activation step has run

    bool operator==(const Spiel&) const = default;
};

}  // namespace tarvello
