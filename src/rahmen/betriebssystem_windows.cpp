#include "rahmen/betriebssystem.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "rahmen/ausgabe.h"
#include "rahmen/plattform.h"
#include "rahmen/windowsfehler.h"

namespace tarvello::rahmen {
namespace {

std::atomic<void (*)(int)> meldung{nullptr};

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

std::wstring Breit(const std::string& pfad)
{
    return PfadAus(pfad).native();
}

DWORD Attribute(const std::string& pfad)
{
    return ::GetFileAttributesW(Breit(pfad).c_str());
}

int LetzterFehler()
{
    return FehlernummerVon(::GetLastError());
}

}  // namespace

Eintragsart EintragsartVon(const std::string& pfad, int& fehler)
{
    fehler = 0;
    const DWORD attribute = Attribute(pfad);
    if (attribute == INVALID_FILE_ATTRIBUTES) {
        const DWORD grund = ::GetLastError();
        if (grund != ERROR_FILE_NOT_FOUND && grund != ERROR_PATH_NOT_FOUND) fehler = FehlernummerVon(grund);
        return Eintragsart::Keiner;
    }
    // Symbolic links and junctions are reparse points: not followed, as
    // lstat() does not follow a link.
    if ((attribute & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return Eintragsart::Link;
    if ((attribute & FILE_ATTRIBUTE_DIRECTORY) != 0) return Eintragsart::Verzeichnis;
    if ((attribute & FILE_ATTRIBUTE_DEVICE) != 0) return Eintragsart::Anderes;
    return Eintragsart::Datei;
}

int OrdnerBeschreibbar(const std::string& ordner)
{
    const DWORD attribute = Attribute(ordner);
    if (attribute == INVALID_FILE_ATTRIBUTES) return LetzterFehler();
    if ((attribute & FILE_ATTRIBUTE_DIRECTORY) == 0) return ENOTDIR;
    // Windows' rights are access lists that only a try tells for sure; a
    // refusal shows when the file is created.
    return 0;
}

int DateiBeschreibbar(const std::string& pfad)
{
    const DWORD attribute = Attribute(pfad);
    if (attribute == INVALID_FILE_ATTRIBUTES) return LetzterFehler();
    return (attribute & FILE_ATTRIBUTE_READONLY) != 0 ? EACCES : 0;
}

int NeueDateiAnlegen(const std::string& pfad, const std::string& vorbild, int& fehler)
{
    // CREATE_NEW fails on any existing entry, a link included.
    HANDLE datei = ::CreateFileW(Breit(pfad).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE) {
        fehler = LetzterFehler();
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(datei), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        fehler = EMFILE;
        ::CloseHandle(datei);
        ::DeleteFileW(Breit(pfad).c_str());
        return -1;
    }
    // The rights are access lists that the folder hands down, to the new
    // file as to the old (a read-only file is refused before:
    // DateiBeschreibbar).
    static_cast<void>(vorbild);
    fehler = 0;
    return fd;
}

int DateiSchreiben(int fd, const char* daten, std::size_t laenge)
{
    return AllesSchreiben(fd, std::string_view(daten, laenge)) ? 0 : errno;
}

int DateiAbschliessen(int fd, bool sichern)
{
    int fehler = 0;
    if (sichern && !::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)))) fehler = LetzterFehler();
    if (::_close(fd) != 0 && fehler == 0) fehler = errno;
    return fehler;
}

int DateiUmbenennen(const std::string& quelle, const std::string& ziel)
{
    // rename() of the C library refuses an existing target on Windows.
    if (::MoveFileExW(Breit(quelle).c_str(), Breit(ziel).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return LetzterFehler();
}

int DateiEntfernen(const std::string& pfad)
{
    const std::wstring name = Breit(pfad);
    // A link to a folder is removed as a folder; what it points to stays.
    const DWORD attribute = ::GetFileAttributesW(name.c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (attribute & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return ::RemoveDirectoryW(name.c_str()) ? 0 : LetzterFehler();
    if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_READONLY) != 0)
        ::SetFileAttributesW(name.c_str(), attribute & ~FILE_ATTRIBUTE_READONLY);
    return ::DeleteFileW(name.c_str()) ? 0 : LetzterFehler();
}

void OrdnerSichern(const std::string&)
{
    // MOVEFILE_WRITE_THROUGH has already made the new entry permanent.
}

int OrdnerAnlegen(const std::string& pfad)
{
    return ::CreateDirectoryW(Breit(pfad).c_str(), nullptr) ? 0 : LetzterFehler();
}

int OrdnerEntfernen(const std::string& pfad)
{
    return ::RemoveDirectoryW(Breit(pfad).c_str()) ? 0 : LetzterFehler();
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
    std::_Exit(128 + signal);
}

int Terminalspalten(int fd)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), &info)) return 0;
    return info.srWindow.Right - info.srWindow.Left + 1;
}

}  // namespace tarvello::rahmen
