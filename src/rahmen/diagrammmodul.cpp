#include "rahmen/diagrammmodul.h"

#include <array>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::rahmen {
namespace {

constexpr const char* Modulname = "libtarvello-diagramm.so";

std::filesystem::path Programmordner()
{
    std::error_code fehler;
    const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler) throw Werkzeugfehler("Das Diagrammmodul kann nicht gesucht werden: /proc/self/exe ist nicht lesbar");
    return programm.parent_path();
}

// The bytes the module hands over, kept by the caller; nothing may be
// thrown back into the module's C frames.
struct Bildannahme {
    std::string bytes;
    bool zuGross = false;

    static void Annehmen(void* ziel, const char* bytes, size_t anzahl) noexcept
    {
        auto& annahme = *static_cast<Bildannahme*>(ziel);
        try {
            annahme.bytes.assign(bytes, anzahl);
        } catch (...) {
            annahme.zuGross = true;
        }
    }
};

}  // namespace

Diagrammmodul Diagrammmodul::Laden()
{
    const std::filesystem::path ordner = Programmordner();
    // Next to the program, in the build tree's lib/, and where the install
    // rules put it, relative to the program's folder.
    const std::filesystem::path installiert = ordner / TARVELLO_MODULORDNER;
    const std::array<std::filesystem::path, 3> orte = {ordner / Modulname, ordner / ".." / "lib" / Modulname,
                                                      installiert / Modulname};
    for (const std::filesystem::path& ort : orte) {
        if (::access(ort.c_str(), F_OK) != 0) continue;
        void* modul = ::dlopen(ort.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modul)
            throw Werkzeugfehler("Das Diagrammmodul kann nicht geladen werden: " + Zeigbar(::dlerror()));
        void* einstieg = ::dlsym(modul, TARVELLO_DIAGRAMM_EINSTIEG);
        if (!einstieg)
            throw Werkzeugfehler("Das Diagrammmodul " + Zeigbar(ort.lexically_normal().string()) +
                                 " passt nicht zu diesem Programm");
        return Diagrammmodul(reinterpret_cast<TarvelloDiagrammBild>(einstieg));
    }
    throw Werkzeugfehler(std::string("Das Diagrammmodul ") + Modulname + " fehlt (gesucht neben dem Programm und in " +
                         Zeigbar(installiert.lexically_normal().string()) + ")");
}

std::string Diagrammmodul::Zeichnen(const TarvelloDiagramm& diagramm) const
{
    char fehler[512] = {};
    Bildannahme annahme;
    if (bild_(&diagramm, Bildannahme::Annehmen, &annahme, fehler, sizeof fehler) != 0)
        throw Werkzeugfehler(fehler[0] ? Zeigbar(fehler) : "Das Diagramm misslang");
    if (annahme.zuGross) throw Werkzeugfehler("Für das Bild des Diagramms reicht der Speicher nicht");
    return std::move(annahme.bytes);
}

std::uint32_t Diagrammmodul::FormatFuer(const std::string& datei)
{
    const std::string endung = datei.size() >= 4 ? datei.substr(datei.size() - 4) : std::string();
    std::string klein;
    for (const char c : endung) klein += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return klein == ".svg" ? TARVELLO_DIAGRAMM_SVG : TARVELLO_DIAGRAMM_PNG;
}

}  // namespace tarvello::rahmen
