/*
 * Turns the options of a call into the plan that a run is played from. Plain values are copied,
 * the settings that differ from the standard become the lines entered before the first spin, and
 * the columns of the fan are worked out only when a chart is wanted. An empty column list
 * therefore means that no fan is collected.
 */
#include "tools/simplan.h"

#include <algorithm>

#include "core/spielauswahl.h"
#include "tools/simaufruf.h"

namespace tarvello::sim {
namespace {

// Enough columns for a smooth fan at any width the chart is drawn in.
constexpr std::uint32_t Faecherbreite = 250;

// Compares with a default-built Spielauswahl and writes a line only for what differs; a call with
// the standard games and no starting balance gives an empty list.
std::vector<std::string> VorspannZeilen(const SimAufruf& aufruf)
{
    std::vector<std::string> zeilen;
    if (aufruf.Anfangssaldo) zeilen.push_back("!Anfangssaldo " + *aufruf.Anfangssaldo);
    const Spielauswahl standard;
    if (aufruf.Spiele.Favoritenspiel != standard.Favoritenspiel)
        zeilen.push_back(aufruf.Spiele.Favoritenspiel ? "!Favoritenspiel an" : "!Favoritenspiel aus");
    if (aufruf.Spiele.ZweiDrittelGesetz != standard.ZweiDrittelGesetz)
        zeilen.push_back(aufruf.Spiele.ZweiDrittelGesetz ? "!2/3 Gesetz an" : "!2/3 Gesetz aus");
    return zeilen;
}

}  // namespace

// Spreads the columns evenly from 0 to `coups`, both ends included, so there is one more than the
// smaller argument: 1000 coups and 250 give 251 columns 0, 4, 8 up to 1000, while 3 coups give 0,
// 1, 2, 3. Both arguments must be at least 1, or the division is by zero.
std::vector<std::uint32_t> Faecherspalten(std::uint32_t coups, std::uint32_t hoechstens)
{
    const std::uint32_t anzahl = std::min(coups, hoechstens);
    std::vector<std::uint32_t> spalten;
    spalten.reserve(anzahl + 1);
    for (std::uint32_t j = 0; j <= anzahl; ++j)
        spalten.push_back(static_cast<std::uint32_t>(std::uint64_t{coups} * j / anzahl));
    return spalten;
}

Simulationsplan Simulationsplan::Aus(const SimAufruf& aufruf, std::uint64_t seed)
{
    Simulationsplan plan;
    plan.Seed = seed;
    plan.Sitzungen = aufruf.Sitzungen;
    plan.Coups = aufruf.Coups;
    plan.Ruin = aufruf.Ruin;
    plan.Vorspann = VorspannZeilen(aufruf);
    if (aufruf.Diagramm) plan.Spalten = Faecherspalten(aufruf.Coups, Faecherbreite);
    plan.Permanenzen = aufruf.Permanenzen.has_value();
    return plan;
}

}  // namespace tarvello::sim
