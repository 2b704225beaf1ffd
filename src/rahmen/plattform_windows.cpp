#include "rahmen/plattform.h"

// windows.h before the other Windows headers, which build on it.
#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>

#include "rahmen/werkzeugfehler.h"
#include "rahmen/windowsfehler.h"
#include "rahmen/zeigbar.h"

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

std::filesystem::path PfadAus(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PfadText(const std::filesystem::path& pfad)
{
    const std::u8string utf8 = pfad.u8string();
    return std::string(utf8.begin(), utf8.end());
}

bool IstTerminal(int fd)
{
    // _isatty() also says yes for the NUL device; only a console has a mode.
    DWORD modus = 0;
    return ::GetConsoleMode(Griff(fd), &modus) != 0;
}

int ZumLesenOeffnen(const std::string& pfad, int& fehler)
{
    const std::filesystem::path name = PfadAus(pfad);
    // A folder cannot be opened as a file on Windows: say why as on Linux.
    struct _stat64 info {};
    if (::_wstat64(name.c_str(), &info) == 0 && (info.st_mode & _S_IFDIR) != 0) {
        fehler = EISDIR;
        return -1;
    }
    const int fd = ::_wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    fehler = fd < 0 ? errno : 0;
    return fd;
}

long long Lesen(int fd, char* ziel, std::size_t anzahl)
{
    constexpr std::size_t Hoechstens = 1u << 30;  // _read() takes an unsigned int
    return ::_read(fd, ziel, static_cast<unsigned>(anzahl < Hoechstens ? anzahl : Hoechstens));
}

long long Schreiben(int fd, const char* daten, std::size_t anzahl)
{
    constexpr std::size_t Hoechstens = 1u << 30;
    return ::_write(fd, daten, static_cast<unsigned>(anzahl < Hoechstens ? anzahl : Hoechstens));
}

void Schliessen(int fd)
{
    ::_close(fd);
}

std::tm Ortszeit(std::time_t zeitpunkt)
{
    std::tm zeit{};
    ::localtime_s(&zeit, &zeitpunkt);
    return zeit;
}

std::filesystem::path Programmdatei()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (laenge == 0)
            throw Werkzeugfehler("Das Diagrammmodul kann nicht gesucht werden: der Ort des Programms ist unbekannt");
        if (laenge < name.size()) {
            name.resize(laenge);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

void* ModulEinstieg(const std::filesystem::path& pfad, const char* einstieg)
{
    // Its own folder first for what the module needs (it needs nothing but
    // Windows' own DLLs, being linked statically).
    HMODULE modul = ::LoadLibraryExW(pfad.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!modul)
        throw Werkzeugfehler("Das Diagrammmodul " + Zeigbar(PfadText(pfad)) +
                             " kann nicht geladen werden (Windows-Fehler " + std::to_string(::GetLastError()) + ")");
    return reinterpret_cast<void*>(::GetProcAddress(modul, einstieg));
}

bool SvgMoeglich()
{
    // Qt Svg is not part of the Qt that the Windows build links.
    return false;
}

}  // namespace tarvello::rahmen
