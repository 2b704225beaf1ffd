#include "rahmen/prozess.h"

// windows.h before the other Windows headers, which build on it.
#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include "rahmen/dateisystem.h"

namespace tarvello::rahmen {
namespace {

// The console's code pages before the program changed them; 0 when there
// is no console or nothing to give back.
UINT alteAusgabeseite = 0;
UINT alteEingabeseite = 0;
// The mode of the console behind standard error, when the program changed
// it.
DWORD alterFehlermodus = 0;
bool fehlermodusGeaendert = false;

std::atomic<void (*)(int)> meldung{nullptr};

std::string Utf8(const wchar_t* text)
{
    const int laenge = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (laenge <= 1) return {};
    std::string utf8(static_cast<std::size_t>(laenge), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), laenge, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

HANDLE Griff(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// Runs on a thread of its own that Windows starts for the event; storing
// into the flag's atomics is all that `melden` does.
BOOL WINAPI Konsolenereignis(DWORD ereignis)
{
    void (*melden)(int) = meldung.load();
    if (!melden) return FALSE;
    // Ctrl-C and Ctrl-Break as SIGINT; the console closed, the user
    // logging off or the system shutting down as SIGTERM. Windows ends the
    // process soon after the latter however it is answered.
    melden(ereignis == CTRL_C_EVENT || ereignis == CTRL_BREAK_EVENT ? SIGINT : SIGTERM);
    return TRUE;
}

}  // namespace

const char* const Diagrammmodulname = "tarvello-diagramm.dll";

Programmstart::Programmstart(int argc, char* argv[])
{
    // argv holds the arguments in the ANSI code page, where a name outside
    // it has already lost its characters: the Unicode command line has
    // them all.
    int anzahl = 0;
    wchar_t** breit = ::CommandLineToArgvW(::GetCommandLineW(), &anzahl);
    if (breit) {
        for (int i = 1; i < anzahl; ++i) texte_.push_back(Utf8(breit[i]));
        ::LocalFree(breit);
        for (const std::string& text : texte_) zeiger_.push_back(text.c_str());
    } else {
        for (int i = 1; i < argc; ++i) zeiger_.push_back(argv[i]);
    }

    // The output is UTF-8 bytes: a console shows them as such only with its
    // code page set to UTF-8. Put back at the end, as the user had it.
    alteAusgabeseite = ::GetConsoleOutputCP();
    alteEingabeseite = ::GetConsoleCP();
    if (alteAusgabeseite != 0) ::SetConsoleOutputCP(CP_UTF8);
    if (alteEingabeseite != 0) ::SetConsoleCP(CP_UTF8);

    // The progress line clears itself with "\033[K", which a console of
    // Windows 10 and later understands once asked to.
    if (::GetConsoleMode(Griff(Standardfehler), &alterFehlermodus))
        fehlermodusGeaendert = ::SetConsoleMode(Griff(Standardfehler),
                                                alterFehlermodus | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;

    // Text mode would write "\r\n" for every "\n" and end the input at the
    // first Ctrl-Z; the bytes must be those of the Linux build.
    ::_setmode(Standardeingabe, _O_BINARY);
    ::_setmode(Standardausgabe, _O_BINARY);
    ::_setmode(Standardfehler, _O_BINARY);
}

Programmstart::~Programmstart()
{
    KonsoleZuruecksetzen();
}

void KonsoleZuruecksetzen()
{
    if (alteAusgabeseite != 0) ::SetConsoleOutputCP(alteAusgabeseite);
    if (alteEingabeseite != 0) ::SetConsoleCP(alteEingabeseite);
    if (fehlermodusGeaendert) ::SetConsoleMode(Griff(Standardfehler), alterFehlermodus);
    alteAusgabeseite = alteEingabeseite = 0;
    fehlermodusGeaendert = false;
}

bool IstTerminal(int fd)
{
    // _isatty() also says yes for the NUL device; only a console has a mode.
    DWORD modus = 0;
    return ::GetConsoleMode(Griff(fd), &modus) != 0;
}

int Terminalspalten(int fd)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(Griff(fd), &info)) return 0;
    return info.srWindow.Right - info.srWindow.Left + 1;
}

void UnterbrechungenAbfangen(void (*melden)(int signal))
{
    meldung.store(melden);
    ::SetConsoleCtrlHandler(Konsolenereignis, TRUE);
}

void UnterbrechungenFreigeben()
{
    ::SetConsoleCtrlHandler(Konsolenereignis, FALSE);
    meldung.store(nullptr);
}

void DurchSignalBeenden(int signal)
{
    KonsoleZuruecksetzen();
    // Windows has no signals to die of: the status a shell shows on Linux.
    std::_Exit(128 + (signal != 0 ? signal : SIGINT));
}

std::tm Ortszeit(std::time_t zeitpunkt)
{
    std::tm zeit{};
    ::localtime_s(&zeit, &zeitpunkt);
    return zeit;
}

std::optional<std::filesystem::path> Programmdatei()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (laenge == 0) return std::nullopt;
        if (laenge < name.size()) {
            name.resize(laenge);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

void* ModulEinstieg(const std::filesystem::path& pfad, const char* einstieg, std::string& fehler)
{
    fehler.clear();
    // Its own folder first for what the module needs (it needs nothing but
    // Windows' own DLLs, being linked statically).
    HMODULE modul = ::LoadLibraryExW(pfad.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!modul) {
        const DWORD grund = ::GetLastError();
        fehler = PfadText(pfad) + ": Windows-Fehler " + std::to_string(grund);
        return nullptr;
    }
    return reinterpret_cast<void*>(::GetProcAddress(modul, einstieg));
}

bool SvgMoeglich()
{
    // Qt Svg is not part of the Qt that the Windows build links.
    return false;
}

}  // namespace tarvello::rahmen
