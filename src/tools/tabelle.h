#pragma once

#include <string_view>

#include "sitzung/sitzung.h"

namespace tarvello::replay {

class Ausgabe;
struct Bilanz;

// The table for people: a header, one row per line read, a summary line.
// Every column but the last has a fixed width; entries that are too long
// are cut, so the columns stay aligned whatever the input holds.
//
//   Zeile     the line number in the input
//   Coup      the coup number, for a confirmed number only
//   Eingabe   the line as read
//   Gewinn    the win of the coup: 0 or 36
//   Saldo     the balance after the line
//   Einsatz   the stake of the next bet
//   Neustart  the rules that restarted the progression: 32 (restart
//             threshold), 33 (loss limit), 34 (win stop), joined by "+"
//   Satz / Meldung  the numbers bet next, ascending, or for a rejected line
//             the text of its message box
class Tabelle {
public:
    explicit Tabelle(Ausgabe& ausgabe) : aus_(ausgabe) {}

    void Kopf();
    void Zeile(std::int64_t nummer, std::string_view eingabe, const Ergebnis& ergebnis, const Spiel& spiel);
    void Summe(const Bilanz& bilanz, const Spiel& spiel);

private:
    Ausgabe& aus_;
};

}  // namespace tarvello::replay
