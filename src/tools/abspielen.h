#pragma once

#include <string_view>

#include "sitzung/sitzung.h"

namespace tarvello::replay {

class Ausgabe;
class Zeilenleser;

enum class Ausgabeformat { Tabelle, Json };

// Plays one line of a permanence through the session: a directive stands
// for its dialog, any other line is typed into the input field and
// confirmed with "OK".
const Ergebnis& ZeileSpielen(Sitzung& sitzung, std::string_view zeile);

// Plays every line of the input through the engine and writes the table or
// the state log, line by line. Throws Werkzeugfehler at a line that is not
// valid UTF-8, or when reading or writing fails; what was played before that
// line has been written to the output by then (once the caller empties it).
void Abspielen(Zeilenleser& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute);

}  // namespace tarvello::replay
