#include "rahmen/diagrammmodul.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "rahmen/dateisystem.h"
#include "rahmen/prozess.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::rahmen {
namespace {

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

// The WebAssembly build has no module to load (the page draws its own
// charts): a chart is refused before the run, as bad usage.
#if defined(__EMSCRIPTEN__)
[[noreturn]] void OhneModulAblehnen()
{
    throw Werkzeugfehler("--diagramm: Diagramme zeichnet die WebAssembly-Fassung nicht");
}
#else
void OhneModulAblehnen() {}
#endif

}  // namespace

Diagrammmodul Diagrammmodul::Laden()
{
    OhneModulAblehnen();
#if !defined(__EMSCRIPTEN__)
    const std::optional<std::filesystem::path> programm = Programmdatei();
    if (!programm) throw Werkzeugfehler("Das Diagrammmodul kann nicht gesucht werden: der Ort des Programms ist unbekannt");
    const std::filesystem::path ordner = programm->parent_path();
    const std::string modulname = Diagrammmodulname;
    // Next to the program, in the build tree's lib/, and where the install
    // rules put it, relative to the program's folder.
    const std::filesystem::path installiert = ordner / TARVELLO_MODULORDNER;
    const std::array<std::filesystem::path, 3> orte = {ordner / modulname, ordner / ".." / "lib" / modulname,
                                                      installiert / modulname};
    for (const std::filesystem::path& ort : orte) {
        std::error_code fehlt;
        if (!std::filesystem::exists(ort, fehlt)) continue;
        std::string fehler;
        void* einstieg = ModulEinstieg(ort, TARVELLO_DIAGRAMM_EINSTIEG, fehler);
        if (!fehler.empty()) throw Werkzeugfehler("Das Diagrammmodul kann nicht geladen werden: " + Zeigbar(fehler));
        if (!einstieg)
            throw Werkzeugfehler("Das Diagrammmodul " + Zeigbar(PfadText(ort.lexically_normal())) +
                                 " passt nicht zu diesem Programm");
        return Diagrammmodul(reinterpret_cast<TarvelloDiagrammBild>(einstieg));
    }
    throw Werkzeugfehler("Das Diagrammmodul " + modulname + " fehlt (gesucht neben dem Programm und in " +
                         Zeigbar(PfadText(installiert.lexically_normal())) + ")");
#endif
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
    OhneModulAblehnen();
    const std::string endung = datei.size() >= 4 ? datei.substr(datei.size() - 4) : std::string();
    std::string klein;
    for (const char c : endung) klein += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (klein != ".svg") return TARVELLO_DIAGRAMM_PNG;
    if (!SvgMoeglich())
        throw Werkzeugfehler("'" + Zeigbar(datei) +
                             "': unter Windows zeichnet dieses Programm Diagramme nur als PNG, nicht als SVG");
    return TARVELLO_DIAGRAMM_SVG;
}

}  // namespace tarvello::rahmen
