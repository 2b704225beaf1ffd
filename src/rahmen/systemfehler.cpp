#include "rahmen/systemfehler.h"

#include <cerrno>

#include "rahmen/dateisystem.h"

namespace tarvello::rahmen {

std::string Systemfehlertext(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT: return "Datei nicht gefunden";
    case ENOTDIR: return "ein Teil des Pfads ist kein Verzeichnis";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EROFS: return "schreibgeschütztes Dateisystem";
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
#ifdef EDQUOT  // not on Windows
    case EDQUOT: return "Speicherkontingent auf dem Datenträger erschöpft";
#endif
    case EFBIG: return "Datei zu groß";
    case ENAMETOOLONG: return "Name zu lang";
    case ELOOP: return "zu viele symbolische Links im Pfad";
    case EISDIR: return "ist ein Verzeichnis";
    case EEXIST: return "existiert bereits";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    case EPIPE: return "die Gegenseite ist geschlossen";
    default: return Fehlerworte(fehlernummer);
    }
}

std::string Schreibfehlertext(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT: return "das Verzeichnis gibt es nicht";
    case EACCES:
    case EPERM: return "keine Schreibberechtigung";
    default: return Systemfehlertext(fehlernummer);
    }
}

}  // namespace tarvello::rahmen
