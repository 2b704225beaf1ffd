#include "rahmen/diagrammmodul.h"

#include <array>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "rahmen/werkzeugfehler.h"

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
            throw Werkzeugfehler("Das Diagrammmodul kann nicht geladen werden: " + std::string(::dlerror()));
        void* einstieg = ::dlsym(modul, TARVELLO_DIAGRAMM_EINSTIEG);
        if (!einstieg)
            throw Werkzeugfehler("Das Diagrammmodul " + ort.lexically_normal().string() + " passt nicht zu diesem Programm");
        return Diagrammmodul(reinterpret_cast<TarvelloDiagrammZeichnen>(einstieg));
    }
    throw Werkzeugfehler(std::string("Das Diagrammmodul ") + Modulname + " fehlt (gesucht neben dem Programm und in " +
                         installiert.lexically_normal().string() + ")");
}

void Diagrammmodul::Zeichnen(const TarvelloDiagramm& diagramm) const
{
    char fehler[512] = {};
    if (zeichnen_(&diagramm, fehler, sizeof fehler) != 0) throw Werkzeugfehler(fehler[0] ? fehler : "Das Diagramm misslang");
}

}  // namespace tarvello::rahmen
