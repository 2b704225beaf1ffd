/*
 * Gives a program its arguments, terminal data, signal handling, local time and chart module on
 * POSIX. The signal functions share two tables: UnterbrechungenAbfangen() fills them, and
 * UnterbrechungenFreigeben() reads them to put the earlier handling back. The module functions
 * throw no error of their own but report by an empty optional or nullptr.
 */
#include "rahmen/prozess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <sys/ioctl.h>
#include <system_error>
#include <unistd.h>

namespace tarvello::rahmen {
namespace {

constexpr std::array<int, 4> Unterbrechungen{SIGINT, SIGTERM, SIGHUP, SIGPIPE};
// What each of them did before UnterbrechungenAbfangen().
std::array<struct sigaction, Unterbrechungen.size()> vorher{};
// Same index as `Unterbrechungen` and `vorher`; true only where our handler was installed, so only
// those signals are restored.
std::array<bool, Unterbrechungen.size()> abgefangen{};

}  // namespace

const char* const Diagrammmodulname = "libtarvello-diagramm.so";

Programmstart::Programmstart(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) zeiger_.push_back(argv[i]);
}

Programmstart::~Programmstart() = default;

void KonsoleZuruecksetzen() {}

bool IstTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

int Terminalspalten(int fd)
{
    struct winsize groesse {};
    if (::ioctl(fd, TIOCGWINSZ, &groesse) != 0) return 0;
    return groesse.ws_col;
}

void UnterbrechungenAbfangen(void (*melden)(int signal))
{
    struct sigaction neu {};
    neu.sa_handler = melden;
    sigemptyset(&neu.sa_mask);
    // No SA_RESTART: a blocking call comes back with EINTR, and the loops
    // around it look at the flag.
    neu.sa_flags = 0;
    // A second call without UnterbrechungenFreigeben() in between would save `melden` itself as
    // the earlier handling.
    for (std::size_t i = 0; i < Unterbrechungen.size(); ++i) {
        ::sigaction(Unterbrechungen[i], nullptr, &vorher[i]);
        // Under nohup, for example, SIGHUP arrives here as SIG_IGN: its entry stays false and the
        // signal is left alone.
        abgefangen[i] = vorher[i].sa_handler != SIG_IGN;
        if (abgefangen[i]) ::sigaction(Unterbrechungen[i], &neu, nullptr);
    }
}

void UnterbrechungenFreigeben()
{
    for (std::size_t i = 0; i < Unterbrechungen.size(); ++i)
        if (abgefangen[i]) ::sigaction(Unterbrechungen[i], &vorher[i], nullptr);
    abgefangen = {};
}

void DurchSignalBeenden(int signal)
{
    if (signal == 0) signal = SIGINT;
    ::signal(signal, SIG_DFL);
    // A blocked signal would only stay pending after raise(), so it is unblocked for this thread
    // first.
    sigset_t nur{};
    sigemptyset(&nur);
    sigaddset(&nur, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &nur, nullptr);
    ::raise(signal);
    // Not reached for these signals; the status a shell would show anyway.
    ::_exit(128 + signal);
}

std::tm Ortszeit(std::time_t zeitpunkt)
{
    std::tm zeit{};
    ::localtime_r(&zeitpunkt, &zeit);
    return zeit;
}

std::optional<std::filesystem::path> Programmdatei()
{
    std::error_code fehler;
    std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler) return std::nullopt;
    return programm;
}

void* ModulEinstieg(const std::filesystem::path& pfad, const char* einstieg, std::string& fehler)
{
    // Lets the caller tell two cases apart: nullptr with an empty `fehler` means the module loaded
    // but lacks the entry point.
    fehler.clear();
    void* modul = ::dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul) {
        const char* grund = ::dlerror();
        fehler = grund ? grund : "unbekannter Fehler";
        return nullptr;
    }
    return ::dlsym(modul, einstieg);
}

bool SvgMoeglich()
{
    return true;
}

}  // namespace tarvello::rahmen
