#pragma once

#include <string>
#include <vector>

#include "core/eingabefehler.h"
#include "core/spiel.h"

// The rules that every command of the engine keeps, checked from outside.
// Each check returns the rules the game breaks, one sentence each; an empty
// list means the game is sound. The engine's tests and the fuzz targets use
// the same checks.
namespace tarvello::invarianten {

// Rules that hold between any two commands: Gewinn is 0 or 36, the signals
// are 0 or 1 and nest (7 implies 6 implies 5), EinsatzCoup is the number of
// marked cells, Zwillingszaehler is all zero, the history column shows slots
// 1 to 12 and, once a coup has been played, the bet snapshot is exactly the
// marked numbers. The history rule starts with the activation step.
std::vector<std::string> JederzeitVerletzt(const Spiel& spiel);

// The rules that hold only right after a confirmed number, on top of those
// above (which this check leaves to JederzeitVerletzt): slots 0 and 1 of the
// history hold the same number and Endsaldo = Anfangssaldo - Gesamteinsatz,
// in wrapping 32-bit arithmetic.
std::vector<std::string> NachCoupVerletzt(const Spiel& spiel);

// The parts of the game that differ between the two states, by name
// ("Stand.Endsaldo", "Anzeige.Satzanzeige[0, 3]", ...).
std::vector<std::string> Unterschiede(const Spiel& vorher, const Spiel& nachher);

// What happened when a command ran on a game.
struct Befehlsergebnis {
    bool abgelehnt = false;           // the command threw Eingabefehler
    std::string meldung;              // its message, when it did
    std::vector<std::string> verletzt;  // a rejection that left traces
};

// Runs the command. A command that rejects its input must leave the whole
// game as it found it; the result names every part that it changed anyway.
// Any exception other than Eingabefehler passes through.
template <class Befehl>
Befehlsergebnis Ausfuehren(Spiel& spiel, Befehl&& befehl)
{
    const Spiel vorher = spiel;
    Befehlsergebnis ergebnis;
    try {
        befehl(spiel);
    } catch (const Eingabefehler& fehler) {
        ergebnis.abgelehnt = true;
        ergebnis.meldung = fehler.Meldung();
        for (const std::string& teil : Unterschiede(vorher, spiel))
            ergebnis.verletzt.push_back("a rejected command changed " + teil);
    }
    return ergebnis;
}

}  // namespace tarvello::invarianten
