#include "rahmen/dateisystem.h"

// windows.h before the other Windows headers, which build on it.
#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "rahmen/windowsfehler.h"

namespace tarvello::rahmen {
namespace {

// _read() and _write() take an unsigned int.
constexpr std::size_t HoechstensJeAufruf = std::size_t{1} << 30;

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

std::filesystem::path PfadAus(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PfadText(const std::filesystem::path& pfad)
{
    const std::u8string utf8 = pfad.u8string();
    return std::string(utf8.begin(), utf8.end());
}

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

long long Dateigroesse(int fd)
{
    struct _stat64 info {};
    if (::_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFREG) == 0) return -1;
    return info.st_size;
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

long long Lesen(int fd, char* ziel, std::size_t anzahl)
{
    return ::_read(fd, ziel, static_cast<unsigned>(anzahl < HoechstensJeAufruf ? anzahl : HoechstensJeAufruf));
}

int DateiSchreiben(int fd, const char* daten, std::size_t laenge)
{
    while (laenge > 0) {
        const int n =
            ::_write(fd, daten, static_cast<unsigned>(laenge < HoechstensJeAufruf ? laenge : HoechstensJeAufruf));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return 0;
}

void Schliessen(int fd)
{
    ::_close(fd);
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

}  // namespace tarvello::rahmen

namespace tarvello::rahmen {

// Windows' own error codes reach the frame as the C library's numbers
// (FehlernummerVon), which Systemfehlertext() words all: none is left.
std::string Fehlerworte(int fehlernummer)
{
    return "Systemfehler Nr. " + std::to_string(fehlernummer);
}

}  // namespace tarvello::rahmen
