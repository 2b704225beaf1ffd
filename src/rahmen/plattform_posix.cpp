/*
 * Wraps POSIX calls for files, the terminal, local time and module loading in plain functions that
 * share no state. Failures travel two ways: opening, reading and writing return -1, with the
 * number in `fehler` or in errno, while Programmdatei() and ModulEinstieg() throw Werkzeugfehler.
 * A descriptor from ZumLesenOeffnen() is the caller's to give to Schliessen().
 */
#include "rahmen/plattform.h"

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::rahmen {

const char* const Diagrammmodulname = "libtarvello-diagramm.so";

Programmstart::Programmstart(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) zeiger_.push_back(argv[i]);
}

Programmstart::~Programmstart() = default;

void KonsoleZuruecksetzen() {}

std::filesystem::path PfadAus(const std::string& utf8)
{
    return std::filesystem::path(utf8);
}

std::string PfadText(const std::filesystem::path& pfad)
{
    return pfad.string();
}

bool IstTerminal(int fd)
{
    return ::isatty(fd) == 1;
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
    // The number is taken before close(), which may overwrite errno. A folder gives EISDIR and
    // loses its descriptor; a regular file, pipe or device gives 0 and is returned open.
    fehler = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (fehler == 0) return fd;
    ::close(fd);
    return -1;
}

long long Lesen(int fd, char* ziel, std::size_t anzahl)
{
    return ::read(fd, ziel, anzahl);
}

long long Schreiben(int fd, const char* daten, std::size_t anzahl)
{
    return ::write(fd, daten, anzahl);
}

void Schliessen(int fd)
{
    ::close(fd);
}

std::tm Ortszeit(std::time_t zeitpunkt)
{
    std::tm zeit{};
    ::localtime_r(&zeitpunkt, &zeit);
    return zeit;
}

std::filesystem::path Programmdatei()
{
    std::error_code fehler;
    std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler) throw Werkzeugfehler("Das Diagrammmodul kann nicht gesucht werden: /proc/self/exe ist nicht lesbar");
    return programm;
}

void* ModulEinstieg(const std::filesystem::path& pfad, const char* einstieg)
{
    // RTLD_NOW makes a missing symbol fail here, with a message, rather than at the first call
    // into the module. The handle is not kept, so the module stays loaded.
    void* modul = ::dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul) throw Werkzeugfehler("Das Diagrammmodul kann nicht geladen werden: " + Zeigbar(::dlerror()));
    return ::dlsym(modul, einstieg);
}

bool SvgMoeglich()
{
    return true;
}

}  // namespace tarvello::rahmen
