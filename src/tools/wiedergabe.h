#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/spiel.h"

namespace tarvello::replay {

struct Direktive;

// What one line of the permanence did.
struct Zeilenergebnis {
    std::string_view Eingabe;             // the line as read
    bool Coup = false;                    // a number was confirmed and settled
    std::optional<std::string> Meldung;   // the message box's text when the line was rejected
    Neustartzaehler Neustarts;            // the restarts this line triggered, per rule
    std::int32_t Einsatz = 0;             // a coup: the stake it settled
    std::int32_t Gewinn = 0;              // a coup: its win, 0 or 36
};

// Running totals over the lines played so far.
struct Bilanz {
    std::int64_t Coups = 0;
    std::int64_t Abgelehnt = 0;   // rejected lines, entries and directives
    std::int64_t Eingesetzt = 0;  // stakes of all settled coups
    std::int64_t Gewonnen = 0;    // wins of all settled coups
};

// Plays a permanence through the engine line by line, with exactly the calls
// that the window makes for the same input.
class Wiedergabe {
public:
    // Runs the activation step with the default settings; `heute` is the
    // date the window would show.
    explicit Wiedergabe(std::string_view heute);

    // Plays one line: a directive, or text typed into the input field and
    // confirmed with "OK". The result is valid until the next call.
    const Zeilenergebnis& Zeile(std::string_view zeile);

    const Spiel& Zustand() const { return spiel_; }
    const Bilanz& Summen() const { return bilanz_; }

private:
    void Bestaetigen(std::string_view text);
    void Ausfuehren(const Direktive& direktive);

    Spiel spiel_;
    Bilanz bilanz_;
    Zeilenergebnis ergebnis_;
};

}  // namespace tarvello::replay
