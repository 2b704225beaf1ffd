/*
 * Turns settings text into a Variante and back, and lays a variant over an order. Lesen and
 * Einstellung both pass a name and its value to Setzen, which checks the value and fills one
 * field. An empty optional means "not set" throughout: Text leaves it out, and Auftrag keeps the
 * order's own setting for it.
 */
#include "simulation/variante.h"

#include <set>

#include "backtest/vorspann.h"
#include "rahmen/ganzzahlwert.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"
#include "simulation/simulation.h"

namespace tarvello::simulation {
namespace {

using rahmen::Werkzeugfehler;

// Only blanks and tabs part entries; any other character, a line break included, counts as part of
// one.
bool Leer(char c)
{
    return c == ' ' || c == '\t';
}

// Each value is checked or read before it is assigned, so one that is refused leaves the field as
// it was.
void Setzen(Variante& variante, std::string_view name, std::string_view einstellung, std::string_view wert)
{
    // Put before the value's own message, for example "--variante 2: maxverlust".
    const std::string bezeichnung = std::string(name) + ": " + std::string(einstellung);
    if (einstellung == "spiele") {
        variante.Spiele = backtest::SpielauswahlLesen(bezeichnung, wert);
    } else if (einstellung == "anfangssaldo") {
        backtest::AnfangssaldoPruefen(bezeichnung, wert);
        // Kept as the text given, not as a number, so Text() repeats the player's own spelling.
        variante.Anfangssaldo = std::string(wert);
    } else if (einstellung == "maxverlust") {
        backtest::MaxVerlustPruefen(bezeichnung, wert);
        variante.MaxVerlust = std::string(wert);
    } else if (einstellung == "sitzungsgewinn") {
        variante.Sitzungsgewinn = rahmen::GanzzahlLesen<std::int32_t>(bezeichnung, wert, 1, HoechstensStopp);
    } else if (einstellung == "sitzungsverlust") {
        variante.Sitzungsverlust = rahmen::GanzzahlLesen<std::int32_t>(bezeichnung, wert, 1, HoechstensStopp);
    } else {
        throw Werkzeugfehler(std::string(name) + ": unbekannte Einstellung '" + rahmen::Zeigbar(einstellung) +
                             "' (spiele, anfangssaldo, maxverlust, sitzungsgewinn oder sitzungsverlust)");
    }
}

}  // namespace

Variante Variante::Einstellung(std::string_view name, std::string_view einstellung, std::string_view wert)
{
    Variante variante;
    Setzen(variante, name, einstellung, wert);
    return variante;
}

// Cuts the text into entries from left to right. A text that is empty or all blanks sets nothing
// and gives a variant that plays the defaults.
Variante Variante::Lesen(std::string_view name, std::string_view text)
{
    Variante variante;
    std::set<std::string, std::less<>> gesetzt;
    std::size_t stelle = 0;
    while (stelle < text.size()) {
        if (Leer(text[stelle])) {
            ++stelle;
            continue;
        }
        std::size_t ende = stelle;
        while (ende < text.size() && !Leer(text[ende])) ++ende;
        const std::string_view eintrag = text.substr(stelle, ende - stelle);
        // The blank that ended the entry is skipped on the next round; after the last entry this
        // equals the text's size and ends the loop.
        stelle = ende;
        // The first '=' parts name and value, so a later one belongs to the value. "=5" has an
        // empty name, which Setzen refuses as unknown.
        const std::size_t gleich = eintrag.find('=');
        if (gleich == std::string_view::npos)
            throw Werkzeugfehler(std::string(name) + ": '" + rahmen::Zeigbar(eintrag) +
                                 "' ist keine Einstellung name=wert");
        const std::string_view einstellung = eintrag.substr(0, gleich);
        Setzen(variante, name, einstellung, eintrag.substr(gleich + 1));
        // Comes after Setzen, so the name is known to be one of the five and is printed as it
        // stands. A repeated setting with a bad value is therefore reported for its value.
        if (!gesetzt.emplace(einstellung).second)
            throw Werkzeugfehler(std::string(name) + ": Einstellung '" + std::string(einstellung) +
                                 "' ist mehrfach angegeben");
    }
    return variante;
}

std::string Variante::Text() const
{
    std::string text;
    const auto dazu = [&text](std::string_view name, const std::string& wert) {
        // The blank goes before every entry but the first, so Lesen can split the result again.
        text += (text.empty() ? "" : " ") + std::string(name) + "=" + wert;
    };
    if (Spiele) dazu("spiele", backtest::Spielliste(*Spiele));
    if (Anfangssaldo) dazu("anfangssaldo", *Anfangssaldo);
    if (MaxVerlust) dazu("maxverlust", *MaxVerlust);
    if (Sitzungsgewinn) dazu("sitzungsgewinn", std::to_string(*Sitzungsgewinn));
    if (Sitzungsverlust) dazu("sitzungsverlust", std::to_string(*Sitzungsverlust));
    return text.empty() ? "Vorgaben" : text;
}

Simulationsauftrag Variante::Auftrag(const Simulationsauftrag& vorgaben) const
{
    Simulationsauftrag auftrag = vorgaben;
    if (Anfangssaldo) auftrag.Anfangssaldo = Anfangssaldo;
    if (MaxVerlust) auftrag.MaxVerlust = MaxVerlust;
    if (Spiele) auftrag.Spiele = *Spiele;
    if (Sitzungsgewinn) auftrag.Stopps.Gewinn = Sitzungsgewinn;
    if (Sitzungsverlust) auftrag.Stopps.Verlust = Sitzungsverlust;
    return auftrag;
}

}  // namespace tarvello::simulation
