/*
 * Wraps POSIX calls for files, folders, signals and the terminal. Most file functions turn the
 * call's result into 0 or the errno value, so callers never read errno themselves. A new file goes
 * through NeueDateiAnlegen, DateiSchreiben, DateiAbschliessen and DateiUmbenennen, in that order,
 * with OrdnerSichern last. The signal functions share two arrays that hold the earlier handling
 * between UnterbrechungenAbfangen and UnterbrechungenFreigeben.
 */
#include "rahmen/betriebssystem.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rahmen/ausgabe.h"

namespace tarvello::rahmen {
namespace {

constexpr std::array<int, 4> Unterbrechungen{SIGINT, SIGTERM, SIGHUP, SIGPIPE};
// What each of them did before UnterbrechungenAbfangen().
std::array<struct sigaction, Unterbrechungen.size()> vorher{};
// True where our handler was installed; the same index in `vorher` then holds what must be put
// back.
std::array<bool, Unterbrechungen.size()> abgefangen{};

}  // namespace

Eintragsart EintragsartVon(const std::string& pfad, int& fehler)
{
    struct stat info {};
    fehler = 0;
    if (::lstat(pfad.c_str(), &info) != 0) {
        // ENOENT also comes when a folder on the way is missing, so Keiner with 0 does not prove
        // that the folder exists.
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

int NeueDateiAnlegen(const std::string& pfad, const std::string& vorbild, int& fehler)
{
    // O_EXCL makes the check for an existing entry and the creation one step; the umask still cuts
    // 0666, for example to 0644 under 022.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    fehler = fd < 0 ? errno : 0;
    if (fd < 0 || vorbild.empty()) return fd;
    struct stat info {};
    // fchmod() ignores the umask, so the mode is taken over exactly: 0100640 & 07777 gives 0640.
    // If `vorbild` cannot be examined, the new file keeps its default permissions.
    if (::stat(vorbild.c_str(), &info) == 0 && ::fchmod(fd, info.st_mode & 07777) != 0) {
        // Saved first, because close() and unlink() may overwrite errno.
        fehler = errno;
        ::close(fd);
        ::unlink(pfad.c_str());
        return -1;
    }
    return fd;
}

int DateiSchreiben(int fd, const char* daten, std::size_t laenge)
{
    return AllesSchreiben(fd, std::string_view(daten, laenge)) ? 0 : errno;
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

void UnterbrechungenAbfangen(void (*melden)(int signal))
{
    struct sigaction neu {};
    neu.sa_handler = melden;
    sigemptyset(&neu.sa_mask);
    // No SA_RESTART: a blocking call comes back with EINTR, and the loops
    // around it look at the flag.
    neu.sa_flags = 0;
    // Must not run twice without UnterbrechungenFreigeben() between: the second pass would store
    // `melden` as the earlier handling.
    for (std::size_t i = 0; i < Unterbrechungen.size(); ++i) {
        ::sigaction(Unterbrechungen[i], nullptr, &vorher[i]);
        abgefangen[i] = vorher[i].sa_handler != SIG_IGN;
        if (abgefangen[i]) ::sigaction(Unterbrechungen[i], &neu, nullptr);
    }
}

void UnterbrechungenFreigeben()
{
    for (std::size_t i = 0; i < Unterbrechungen.size(); ++i)
        if (abgefangen[i]) ::sigaction(Unterbrechungen[i], &vorher[i], nullptr);
    // Makes a second call do nothing.
    abgefangen = {};
}

void DurchSignalBeenden(int signal)
{
    ::signal(signal, SIG_DFL);
    // Inside its own handler a signal is blocked; without unblocking it, raise() would leave it
    // pending and _exit() would run instead.
    sigset_t nur{};
    sigemptyset(&nur);
    sigaddset(&nur, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &nur, nullptr);
    ::raise(signal);
    // Not reached for these signals; the status a shell would show anyway.
    ::_exit(128 + signal);
}

int Terminalspalten(int fd)
{
    struct winsize groesse {};
    if (::ioctl(fd, TIOCGWINSZ, &groesse) != 0) return 0;
    return groesse.ws_col;
}

}  // namespace tarvello::rahmen
