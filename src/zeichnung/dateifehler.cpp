/*
 * Turns an errno value into a short German reason; numbers outside the switch get strerror's text,
 * which depends on the C locale.
 */
#include "zeichnung/dateifehler.h"

#include <cerrno>
#include <cstring>

namespace tarvello::zeichnung {

std::string Dateifehlertext(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT: return "Datei nicht gefunden";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EISDIR: return "ist ein Verzeichnis";
    case ENOSPC: return "kein Platz mehr auf dem Gerät";
    default: return std::strerror(fehlernummer);
    }
}

}  // namespace tarvello::zeichnung
