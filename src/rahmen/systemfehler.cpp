#include "rahmen/systemfehler.h"

#include <cerrno>
#include <cstring>

namespace tarvello::rahmen {

std::string Systemfehlertext(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT: return "Datei nicht gefunden";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EISDIR: return "ist ein Verzeichnis";
    case ENOSPC: return "kein Platz mehr auf dem Gerät";
    case EPIPE: return "die Gegenseite ist geschlossen";
    default: return std::strerror(fehlernummer);
    }
}

}  // namespace tarvello::rahmen
