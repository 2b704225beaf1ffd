#pragma once

#include <string>

namespace tarvello::rahmen {

// The reason behind a failed system call, for a one-line message, in
// German: the usual cases here, the rest of each system's numbers in its
// side of the platform layer (Fehlerworte).
std::string Systemfehlertext(int fehlernummer);

// The same for a file to be written: a missing folder ("das Verzeichnis
// gibt es nicht") and "keine Schreibberechtigung" said as such.
std::string Schreibfehlertext(int fehlernummer);

}  // namespace tarvello::rahmen
