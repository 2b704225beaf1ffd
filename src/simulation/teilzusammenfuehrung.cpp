#include "simulation/teilzusammenfuehrung.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "backtest/vorspann.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zahlformat.h"
#include "rahmen/zeigbar.h"
#include "simulation/simulationsplan.h"

namespace tarvello::simulation {
namespace {

using rahmen::Werkzeugfehler;

// The most classes a merged fan may hold together (128 MiB of counts). A
// run's balances spread over a few thousand classes a column (the class
// width grows with the coups), under two million in all even for a trillion
// sessions; parts far apart could ask for far more.
constexpr std::uint64_t HoechstensFaecherklassen = std::uint64_t{1} << 24;

[[noreturn]] void Ablehnen(const std::string& text)
{
    throw Werkzeugfehler(text);
}

std::string RasterText(const std::vector<Rasterachse>& raster)
{
    std::string text;
    for (const Rasterachse& achse : raster) text += (text.empty() ? "" : " ") + achse.Text();
    return text.empty() ? "(keines)" : text;
}

// The start balance the game played with; of a map, its first cell's (an
// axis of start balances starts at the same value in every part).
std::int32_t Anfangssaldo(const Teilergebnis& teil)
{
    return teil.Raster.empty() ? teil.Summen.Anfangssaldo : teil.Rasterdaten.Zellen.front().Anfangssaldo;
}

// The settings that make a run, in the order the options go: parts agree on
// all of them. Name as the option, value as given; the start balance as the
// game takes it, which the reader has checked against the text: "0500",
// " 500" and "500" play the same sessions, and so do "1000" and no dialog.
std::vector<std::pair<std::string, std::string>> Einstellungen(const Teilergebnis& teil)
{
    const Simulationsauftrag& a = teil.Auftrag;
    return {{"--sitzungen", std::to_string(a.Sitzungen)},
            {"--coups", std::to_string(a.Coups)},
            {"--seed", std::to_string(a.Seed)},
            {"--anfangssaldo", std::to_string(Anfangssaldo(teil))},
            {"--maxverlust", std::to_string(backtest::MaxVerlustWert(a.MaxVerlust))},
            {"--spiele", backtest::Spielliste(a.Spiele)},
            {"--ruin", std::to_string(a.Ruin)},
            {"--sitzungsgewinn", a.Stopps.Gewinn ? std::to_string(*a.Stopps.Gewinn) : "(keiner)"},
            {"--sitzungsverlust", a.Stopps.Verlust ? std::to_string(*a.Stopps.Verlust) : "(keiner)"},
            {"--raster", RasterText(teil.Raster)},
            {"Teile", std::to_string(a.Teile)}};
}

std::string Name(const Teildatei& teil)
{
    return "'" + rahmen::Zeigbar(teil.Name) + "'";
}

std::string Teilname(const Simulationsauftrag& a)
{
    return std::to_string(a.Teil) + "/" + std::to_string(a.Teile);
}

// The first setting in which `teil` parts from `erster`, none when it does not.
std::optional<std::string> Abweichung(const Teilergebnis& erster, const Teilergebnis& teil)
{
    const auto a = Einstellungen(erster), b = Einstellungen(teil);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second) return a[i].first + " " + b[i].second + " statt " + a[i].second;
    return std::nullopt;
}

// The merged fan holds, column by column, every class from the lowest of
// any part to the highest: its size, before it is allocated.
std::uint64_t Faecherklassen(const std::map<std::uint32_t, const Teildatei*>& teile, std::size_t spalten)
{
    std::uint64_t klassen = 0;
    for (std::size_t i = 0; i < spalten; ++i) {
        std::int64_t unten = INT64_MAX, oben = INT64_MIN;
        for (const auto& [k, teil] : teile) {
            const Faecher& f = *teil->Teil.Faecherdaten;
            unten = std::min(unten, f.ErsteKlasse(i));
            oben = std::max(oben, f.ErsteKlasse(i) + static_cast<std::int64_t>(f.Anzahlen(i).size()) - 1);
        }
        klassen += static_cast<std::uint64_t>(oben - unten + 1);
    }
    return klassen;
}

// The parts by their number, after checking that they belong to one run,
// none twice and none missing; `auftrag` becomes the whole run's order.
std::map<std::uint32_t, const Teildatei*> TeileOrdnen(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag)
{
    const Teildatei& erster = teile.front();
    std::map<std::uint32_t, const Teildatei*> nachTeil;
    for (const Teildatei& teil : teile) {
        if (const auto abweichung = Abweichung(erster.Teil, teil.Teil))
            Ablehnen(Name(teil) + " gehört zu einem anderen Lauf als " + Name(erster) + " (" + *abweichung + ")");
        const auto [stelle, neu] = nachTeil.emplace(teil.Teil.Auftrag.Teil, &teil);
        if (!neu)
            Ablehnen(Name(teil) + " ist Teil " + Teilname(teil.Teil.Auftrag) + " wie schon " + Name(*stelle->second));
    }
    const std::uint32_t anzahl = erster.Teil.Auftrag.Teile;
    for (std::uint32_t k = 1; k <= anzahl; ++k)
        if (!nachTeil.contains(k))
            Ablehnen("Teil " + std::to_string(k) + "/" + std::to_string(anzahl) + " fehlt (" +
                     std::to_string(nachTeil.size()) + " von " + std::to_string(anzahl) + " Teilen angegeben)");
    auftrag = erster.Teil.Auftrag;
    auftrag.Teil = 1;
    auftrag.Teile = 1;
    return nachTeil;
}

}  // namespace

Simulationsergebnis Zusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag)
{
    const auto nachTeil = TeileOrdnen(teile, auftrag);
    if (!teile.front().Teil.Raster.empty())
        Ablehnen(Name(teile.front()) + " ist ein Teil eines Rasters");
    const Simulationsplan plan = Simulationsplan::Aus(auftrag, false);
    // Each part's classes lie within the reach of its sessions, which for a
    // long run is wide: far apart, a few parts would still ask for more
    // memory than there is.
    if (const std::uint64_t klassen = Faecherklassen(nachTeil, plan.Spalten.size()); klassen > HoechstensFaecherklassen)
        Ablehnen("Die Teile ergäben zusammen einen Fächer von " + rahmen::Ganzzahl(klassen) +
                 " Klassen, mehr als dieses Programm zusammenführt (höchstens " +
                 rahmen::Ganzzahl(HoechstensFaecherklassen) + ")");
    Simulationssummen summen;
    Faecher faecher(plan.Spalten.size(), Klassenbreite(plan.Coups));
    for (const auto& [k, teil] : nachTeil) {
        summen.Dazu(teil->Teil.Summen);
        faecher.Dazu(*teil->Teil.Faecherdaten);
    }
    return Ergebnis(plan, std::move(summen), faecher);
}

Rasterergebnis RasterZusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag)
{
    const auto nachTeil = TeileOrdnen(teile, auftrag);
    const std::vector<Rasterachse>& achsen = teile.front().Teil.Raster;
    if (achsen.empty()) Ablehnen(Name(teile.front()) + " ist kein Teil eines Rasters");
    Rastersummen summen;
    summen.Zellen.resize(Rasterzellen(achsen));
    summen.Paare.resize(summen.Zellen.size() - 1);
    for (const auto& [k, teil] : nachTeil) {
        const Rastersummen& daten = teil->Teil.Rasterdaten;
        for (std::size_t z = 0; z < summen.Zellen.size(); ++z) summen.Zellen[z].Dazu(daten.Zellen[z]);
        for (std::size_t p = 0; p < summen.Paare.size(); ++p) summen.Paare[p].Dazu(daten.Paare[p]);
    }
    return RasterAuswerten(auftrag, achsen, std::move(summen));
}

}  // namespace tarvello::simulation
