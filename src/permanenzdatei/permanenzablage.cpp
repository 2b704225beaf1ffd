#include "permanenzdatei/permanenzablage.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "rahmen/ausgabe.h"
#include "rahmen/systemfehler.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::permanenzdatei {
namespace {

using rahmen::Werkzeugfehler;
using rahmen::Zeigbar;

}  // namespace

Permanenzablage::Permanenzablage(std::string verzeichnis) : verzeichnis_(std::move(verzeichnis))
{
    std::error_code fehler;
    if (std::filesystem::exists(verzeichnis_, fehler) && !std::filesystem::is_directory(verzeichnis_, fehler))
        throw Werkzeugfehler("'" + Zeigbar(verzeichnis_) + "' ist kein Verzeichnis");
    std::filesystem::create_directories(verzeichnis_, fehler);
    if (fehler)
        throw Werkzeugfehler("Verzeichnis '" + Zeigbar(verzeichnis_) +
                             "' kann nicht angelegt werden: " + rahmen::Systemfehlertext(fehler.value()));
    if (!verzeichnis_.ends_with('/')) verzeichnis_ += '/';
}

std::string Permanenzablage::Dateiname(std::uint64_t nummer)
{
    char name[48];
    std::snprintf(name, sizeof name, "sitzung-%06llu.txt", static_cast<unsigned long long>(nummer));
    return name;
}

void Permanenzablage::Schreiben(std::uint64_t nummer, std::string_view text) const
{
    const std::string pfad = verzeichnis_ + Dateiname(nummer);
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool geschrieben = fd >= 0 && rahmen::AllesSchreiben(fd, text);
    int fehler = geschrieben ? 0 : errno;
    if (fd >= 0 && ::close(fd) != 0 && geschrieben) {
        geschrieben = false;
        fehler = errno;
    }
    if (!geschrieben)
        throw Werkzeugfehler("Datei '" + Zeigbar(pfad) +
                             "' kann nicht geschrieben werden: " + rahmen::Systemfehlertext(fehler));
}

}  // namespace tarvello::permanenzdatei
