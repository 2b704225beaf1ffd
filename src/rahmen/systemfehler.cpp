/*
 * Maps an errno number to a short German phrase through two switches, without any state.
 * Schreibfehlertext() rewords what means something else when writing and hands the rest to
 * Systemfehlertext(), which passes numbers it has no case for to Fehlerworte(). The more specific
 * text therefore wins.
 */
#include "rahmen/systemfehler.h"

#include <cerrno>

#include "rahmen/dateisystem.h"

namespace tarvello::rahmen {

std::string Systemfehlertext(int fehlernummer)
{
    // The phrases carry no file name and no full stop, so that they fit behind a colon in a longer
    // message.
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
    case ESRCH: return "kein solcher Prozess";
    case EINTR: return "durch ein Signal unterbrochen";
    case ENXIO: return "kein Gerät oder keine Adresse";
    case E2BIG: return "Argumentliste zu lang";
    case ENOEXEC: return "kein ausführbares Programm";
    case EBADF: return "ungültiger Dateideskriptor";
    case ECHILD: return "kein Kindprozess";
    // EWOULDBLOCK has the same number on Linux; a case of its own would be a duplicate label there
    // and not compile.
    case EAGAIN: return "vorübergehend nicht verfügbar, bitte erneut versuchen";
    case ENOMEM: return "nicht genug Arbeitsspeicher";
    case EFAULT: return "ungültige Adresse";
    case EBUSY: return "Gerät oder Datei in Benutzung";
    case EXDEV: return "nicht auf demselben Dateisystem oder Laufwerk";
    case ENODEV: return "kein solches Gerät";
    case EINVAL: return "ungültiges Argument";
    case ENOTTY: return "kein Terminal";
    case ESPIPE: return "nicht positionierbar (eine Pipe oder ein Gerät)";
    case EMLINK: return "zu viele Links";
    case EDOM: return "Wert außerhalb des Definitionsbereichs";
    case ERANGE: return "Ergebnis außerhalb des Wertebereichs";
    case EDEADLK: return "Verklemmung vermieden";
    case ENOLCK: return "keine Sperre verfügbar";
    case ENOSYS: return "Funktion nicht vorhanden";
    case ENOTEMPTY: return "Verzeichnis nicht leer";
    case EILSEQ: return "ungültige Byte-Folge";
#ifdef ETIMEDOUT
    case ETIMEDOUT: return "Zeitüberschreitung";
#endif
#ifdef ECANCELED
    case ECANCELED: return "abgebrochen";
#endif
#ifdef EOVERFLOW
    case EOVERFLOW: return "Wert zu groß für den Datentyp";
#endif
#ifdef ENOTSUP
    case ENOTSUP: return "nicht unterstützt";
#endif
    // Also takes the numbers whose case an #ifdef above left out.
    default: return Fehlerworte(fehlernummer);
    }
}

std::string Schreibfehlertext(int fehlernummer)
{
    switch (fehlernummer) {
    // A file about to be created need not exist, so ENOENT points to its folder here, where
    // Systemfehlertext() would say "Datei nicht gefunden".
    case ENOENT: return "das Verzeichnis gibt es nicht";
    case EACCES:
    case EPERM: return "keine Schreibberechtigung";
    // ENOSPC, for example, has no wording of its own for writing and comes back as "kein Platz
    // mehr auf dem Datenträger".
    default: return Systemfehlertext(fehlernummer);
    }
}

}  // namespace tarvello::rahmen
