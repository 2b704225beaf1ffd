#include "rahmen/dateisystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvello::rahmen {

std::filesystem::path PfadAus(const std::string& utf8)
{
    return std::filesystem::path(utf8);
}

std::string PfadText(const std::filesystem::path& pfad)
{
    return pfad.string();
}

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
    fehler = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (fehler == 0) return fd;
    ::close(fd);
    return -1;
}

long long Dateigroesse(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return info.st_size;
}

int NeueDateiAnlegen(const std::string& pfad, const std::string& vorbild, int& fehler)
{
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    fehler = fd < 0 ? errno : 0;
    if (fd < 0 || vorbild.empty()) return fd;
    struct stat info {};
    if (::stat(vorbild.c_str(), &info) == 0 && ::fchmod(fd, info.st_mode & 07777) != 0) {
        fehler = errno;
        ::close(fd);
        ::unlink(pfad.c_str());
        return -1;
    }
    return fd;
}

long long Lesen(int fd, char* ziel, std::size_t anzahl)
{
    return ::read(fd, ziel, anzahl);
}

int DateiSchreiben(int fd, const char* daten, std::size_t laenge)
{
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

int DateiAbschliessen(int fd, bool sichern)
{
    int fehler = sichern && ::fsync(fd) != 0 ? errno : 0;
    // A file system may report a failed write only at the close.
    if (::close(fd) != 0 && fehler == 0 && errno != EINTR) fehler = errno;
    return fehler;
}

int DateiUmbenennen(const std::string& quelle, const std::string& ziel)
{
    return ::rename(quelle.c_str(), ziel.c_str()) == 0 ? 0 : errno;
}

int DateiEntfernen(const std::string& pfad)
{
    return ::unlink(pfad.c_str()) == 0 ? 0 : errno;
}

void OrdnerSichern(const std::string& ordner)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    [[maybe_unused]] const int egal = ::fsync(fd);
    ::close(fd);
}

int OrdnerAnlegen(const std::string& pfad)
{
    return ::mkdir(pfad.c_str(), 0777) == 0 ? 0 : errno;
}

int OrdnerEntfernen(const std::string& pfad)
{
    return ::rmdir(pfad.c_str()) == 0 ? 0 : errno;
}

}  // namespace tarvello::rahmen
