#include "simulation/teilergebnis.h"

#include <optional>
#include <utility>

#include "backtest/backtest.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zahlformat.h"
#include "simulation/simulationsplan.h"
#include "simulation/sitzungslauf.h"
#include "simulation/teilformat.h"
#include "simulation/teilgrenzen.h"
#include "sitzung/sitzung.h"

namespace tarvello::simulation {
namespace {

// The balance each session of the order starts from, as the lines before
// its first spin leave the game; nothing when the game refuses one.
std::optional<std::int32_t> Startsaldo(const Simulationsauftrag& auftrag)
{
    Sitzung probe;
    probe.FormActivate("");
    for (const std::string& zeile : Simulationsplan::Aus(auftrag, false).Vorspann)
        if (!backtest::ZeileSpielen(probe, zeile).Angenommen) return std::nullopt;
    return probe.Zustand().Stand.Endsaldo;
}

std::string Groesse(std::uint64_t bytes)
{
    return rahmen::Ganzzahl(bytes) + " Bytes";
}

}  // namespace

void TeilgroessePruefen(std::uint64_t bytes)
{
    if (bytes >= HoechstensTeilbytes)
        throw rahmen::Werkzeugfehler("Das Teilergebnis wäre " + Groesse(bytes) + " groß, mehr als --zusammenfuehren liest (" +
                                     std::to_string(HoechstensTeilbytes >> 20) + " MiB); mehr Teile machen jeden kleiner");
}

Teilergebnis Teilergebnis::Spielen(const Simulationsauftrag& auftrag, const Laufziele& ziele,
                                   std::span<const Rasterachse> raster)
{
    if (!raster.empty()) {
        // A map's part has as many lines as it has cells, whatever its
        // sessions do: too large a one is refused before anything is played.
        if (const std::uint64_t hoechstens = GroessterRasterteil(auftrag, raster); hoechstens >= HoechstensTeilbytes)
            throw rahmen::Werkzeugfehler("Ein Teilergebnis dieses Rasters könnte " + Groesse(hoechstens) +
                                         " groß werden, mehr als --zusammenfuehren liest (" +
                                         std::to_string(HoechstensTeilbytes >> 20) + " MiB)");
        Teilergebnis teil;
        teil.Auftrag = auftrag;
        teil.Raster.assign(raster.begin(), raster.end());
        teil.Rasterdaten = RasterSpielen(auftrag, raster, ziele);
        return teil;
    }
    Simulationsauftrag mitFaecher = auftrag;
    mitFaecher.Faecherspalten = Faecherbreite;
    const Simulationsplan plan = Simulationsplan::Aus(mitFaecher, ziele.Ablage != nullptr);
    Laufsummen summen = Durchlaufen(std::span(&plan, 1), auftrag.Threads, auftrag.Heute, ziele);
    Teilergebnis teil;
    teil.Auftrag = mitFaecher;
    teil.Summen = std::move(summen.Summen.front());
    teil.Faecherdaten = std::move(summen.Faecherdaten.front());
    return teil;
}

std::string Teilergebnis::Text() const
{
    return Teiltext(*this);
}

Teilergebnis Teilergebnis::Lesen(std::string_view text, std::string_view datei)
{
    return Teillesen(text, datei, &Startsaldo);
}

}  // namespace tarvello::simulation
