/*
 * Wraps POSIX file calls so that failures come back as errno values, either as the result or
 * through `fehler`, with 0 for success. The calls share no state except the descriptors they pass
 * on. To replace a file, they fit together in one order: NeueDateiAnlegen, DateiSchreiben,
 * DateiAbschliessen, DateiUmbenennen, then OrdnerSichern on the folder. Fehlerworte puts some of
 * the rarer error numbers into German words.
 */
#include "rahmen/dateisystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvello::rahmen {

// POSIX paths are plain bytes, so the UTF-8 text goes in and comes out of PfadText without
// conversion.
std::filesystem::path PfadAus(const std::string& utf8)
{
    return std::filesystem::path(utf8);
}

std::string PfadText(const std::filesystem::path& pfad)
{
    return pfad.string();
}

// Keiner has two meanings that only `fehler` tells apart: 0 when nothing has that name, otherwise
// the reason lstat() failed, such as EACCES on a parent folder. A link is reported as itself, even
// when its target is gone.
Eintragsart EintragsartVon(const std::string& pfad, int& fehler)
{
    struct stat info {};
    fehler = 0;
    if (::lstat(pfad.c_str(), &info) != 0) {
        fehler = errno == ENOENT ? 0 : errno;
        return Eintragsart::Keiner;
    }
    if (S_ISREG(info.st_mode)) return Eintragsart::Datei;
    if (S_ISDIR(info.st_mode)) return Eintragsart::Verzeichnis;
    if (S_ISLNK(info.st_mode)) return Eintragsart::Link;
    return Eintragsart::Anderes;
}

// Creating an entry needs both write and search rights on the folder, hence W_OK with X_OK. stat()
// follows links, so a link to a folder is accepted.
int OrdnerBeschreibbar(const std::string& ordner)
{
    struct stat info {};
    if (::stat(ordner.c_str(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    // The effective user's rights, as open() will see them.
    return ::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int DateiBeschreibbar(const std::string& pfad)
{
    return ::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int ZumLesenOeffnen(const std::string& pfad, int& fehler)
{
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fehler = errno;
        return -1;
    }
    // A folder opens for reading, but fails only at the first read: refused
    // here, before anything is written.
    struct stat info {};
    // The error is stored before close(), which may change errno.
    fehler = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (fehler == 0) return fd;
    ::close(fd);
    return -1;
}

// Pipes, terminals and other non-regular files give -1 just as a failed fstat() does, since their
// st_size tells nothing about how much can be read.
long long Dateigroesse(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return info.st_size;
}

int NeueDateiAnlegen(const std::string& pfad, const std::string& vorbild, int& fehler)
{
    // O_EXCL makes an existing name fail with EEXIST, even a dangling link, so no present file is
    // ever opened or truncated.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    fehler = fd < 0 ? errno : 0;
    if (fd < 0 || vorbild.empty()) return fd;
    struct stat info {};
    // fchmod() ignores the umask, which open() applied: with umask 022 the new file starts as
    // 0644, and a `vorbild` of 0664 then makes it 0664. The mask 07777 drops the file type bits.
    // If `vorbild` cannot be examined, the mode from open() stays.
    if (::stat(vorbild.c_str(), &info) == 0 && ::fchmod(fd, info.st_mode & 07777) != 0) {
        // Saved first, because the cleanup calls may overwrite errno; the half-prepared file is
        // removed so that a failure leaves nothing behind.
        fehler = errno;
        ::close(fd);
        ::unlink(pfad.c_str());
        return -1;
    }
    return fd;
}

// One read() without a retry: it may deliver less than `anzahl`, and an interruption comes back as
// -1 with EINTR.
long long Lesen(int fd, char* ziel, std::size_t anzahl)
{
    return ::read(fd, ziel, anzahl);
}

int DateiSchreiben(int fd, const char* daten, std::size_t laenge)
{
    // write() may take only part: of 10000 bytes with 4096 accepted, the next round sends the
    // remaining 5904. Negative results must be dealt with before the cast, which would turn -1
    // into a huge length.
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, laenge);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return 0;
}

void Schliessen(int fd)
{
    ::close(fd);
}

// Closes `fd` even when fsync() fails, and the first error wins. EINTR from close() does not count
// as a failure; the descriptor must not be used afterwards in any case.
int DateiAbschliessen(int fd, bool sichern)
{
    int fehler = sichern && ::fsync(fd) != 0 ? errno : 0;
    // A file system may report a failed write only at the close.
    if (::close(fd) != 0 && fehler == 0 && errno != EINTR) fehler = errno;
    return fehler;
}

int DateiUmbenennen(const std::string& quelle, const std::string& ziel)
{
    // An existing target file is replaced in one step; across file systems rename() fails with
    // EXDEV.
    return ::rename(quelle.c_str(), ziel.c_str()) == 0 ? 0 : errno;
}

int DateiEntfernen(const std::string& pfad)
{
    return ::unlink(pfad.c_str()) == 0 ? 0 : errno;
}

// Syncing a folder makes a rename within it durable. Errors are dropped, so callers cannot learn
// whether it worked.
void OrdnerSichern(const std::string& ordner)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    [[maybe_unused]] const int egal = ::fsync(fd);
    ::close(fd);
}

int OrdnerAnlegen(const std::string& pfad)
{
    // The umask reduces 0777; an existing entry gives EEXIST.
    return ::mkdir(pfad.c_str(), 0777) == 0 ? 0 : errno;
}

int OrdnerEntfernen(const std::string& pfad)
{
    return ::rmdir(pfad.c_str()) == 0 ? 0 : errno;
}

}  // namespace tarvello::rahmen

namespace tarvello::rahmen {

// Numbers without a case fall to the default: ENOENT, 2 on Linux, becomes "Systemfehler Nr. 2".
// The preprocessor guards leave out names a system lacks, or aliases that share another name's
// number.
std::string Fehlerworte(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOTBLK: return "kein Blockgerät";
    case ETXTBSY: return "Programmdatei in Benutzung";
#if defined(EOPNOTSUPP) && EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP: return "Operation nicht unterstützt";
#endif
    case ENOBUFS: return "kein Pufferplatz verfügbar";
    case ENOTSOCK: return "kein Socket";
    case ECONNRESET: return "Verbindung von der Gegenseite zurückgesetzt";
    case ECONNREFUSED: return "Verbindung abgelehnt";
    case ECONNABORTED: return "Verbindung abgebrochen";
    case ENOTCONN: return "nicht verbunden";
    case EHOSTUNREACH: return "Rechner nicht erreichbar";
    case ENETDOWN: return "Netzwerk ausgefallen";
    case ENETUNREACH: return "Netzwerk nicht erreichbar";
    case EHOSTDOWN: return "Rechner ausgefallen";
    case ESTALE: return "veralteter Verweis auf eine Netzwerkdatei";
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK: return "vorübergehend nicht verfügbar, bitte erneut versuchen";
#endif
#ifdef ENOMEDIUM
    case ENOMEDIUM: return "kein Datenträger eingelegt";
    case EMEDIUMTYPE: return "falscher Datenträger";
#endif
#ifdef EREMOTEIO
    case EREMOTEIO: return "Ein-/Ausgabefehler auf der Gegenseite";
#endif
#ifdef EUCLEAN
    case EUCLEAN: return "Dateisystem muss geprüft werden";
#endif
#ifdef ENOKEY
    case ENOKEY: return "benötigter Schlüssel nicht vorhanden";
#endif
#ifdef ENODATA
    case ENODATA: return "keine Daten vorhanden";
#endif
#ifdef ENOSR
    case ENOSR: return "keine Stream-Ressourcen";
    case ENOSTR: return "kein Stream";
    case ETIME: return "Zeitgeber abgelaufen";
#endif
    case ENOLINK: return "Verbindung getrennt";
    case EPROTO: return "Protokollfehler";
    case EMULTIHOP: return "Multihop versucht";
    case EBADMSG: return "ungültige Nachricht";
    case EIDRM: return "Kennung entfernt";
    case ENOMSG: return "keine Nachricht des gewünschten Typs";
    case EOWNERDEAD: return "Besitzer der Sperre beendet";
    case ENOTRECOVERABLE: return "Zustand nicht wiederherstellbar";
    case EPROTOTYPE: return "falscher Protokolltyp für den Socket";
    case ENOPROTOOPT: return "Protokolloption nicht verfügbar";
    case EPROTONOSUPPORT: return "Protokoll nicht unterstützt";
    case EAFNOSUPPORT: return "Adressfamilie nicht unterstützt";
    case EADDRINUSE: return "Adresse schon in Benutzung";
    case EADDRNOTAVAIL: return "Adresse nicht verfügbar";
    case ENETRESET: return "Netzwerk hat die Verbindung zurückgesetzt";
    case EISCONN: return "schon verbunden";
    case EDESTADDRREQ: return "Zieladresse fehlt";
    case EMSGSIZE: return "Nachricht zu lang";
    case EALREADY: return "Vorgang läuft bereits";
    case EINPROGRESS: return "Vorgang läuft";
    default: return "Systemfehler Nr. " + std::to_string(fehlernummer);
    }
}

}  // namespace tarvello::rahmen
