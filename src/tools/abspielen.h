#pragma once

#include <string_view>

#include "sitzung/sitzung.h"

namespace tarvello::replay {

class Ausgabe;
class Saldoverlauf;
class Statistik;
class Zahlenleser;
class Zeilenleser;

enum class Ausgabeformat { Tabelle, Json };

// What a backtest collects besides the table or the log; each may be absent.
struct Auswertung {
    Statistik* Statistikdaten = nullptr;  // written after the summary (table) or as the last line (JSON)
    Saldoverlauf* Verlauf = nullptr;      // the balance chart's series
};

// Plays one line of a permanence through the session: a directive stands
// for its dialog, any other line is typed into the input field and
// confirmed with "OK".
const Ergebnis& ZeileSpielen(Sitzung& sitzung, std::string_view zeile);

// Plays every line of the input through the engine and writes the table or
// the state log, line by line. Throws Werkzeugfehler at a line that is not
// valid UTF-8, or when reading or writing fails; what was played before that
// line has been written to the output by then (once the caller empties it),
// without the summary and the statistics.
void Abspielen(Zeilenleser& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute,
               const Auswertung& auswertung = {});

// The same for a permanence in the list format: each number is one coup,
// as if typed and confirmed; the table's line column shows the line of the
// file. Throws Werkzeugfehler at a data error as well.
void Abspielen(Zahlenleser& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute,
               const Auswertung& auswertung = {});

}  // namespace tarvello::replay
