#pragma once

#include "core/einstellungen.h"
#include "core/spielauswahl.h"
#include "core/spielstand.h"
#include "core/steuerelemente.h"

namespace tarvello {

// Everything the main window owns: the game state, the state held in its
// controls, the dialogs' settings and the game selection. Every step and
// command works on one Spiel; the window only draws it.
struct Spiel {
    Spielstand Stand;
    Steuerelemente Anzeige;
    Einstellungen Einstellung;
    Spielauswahl Auswahl;
    bool Aktiviert = false;  // the activation step has run

    bool operator==(const Spiel&) const = default;
};

}  // namespace tarvello
