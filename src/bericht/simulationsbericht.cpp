/*
 * Presents the result of one simulation run as a German text report, as a JSON line per session
 * and as a JSON summary. Laufposten and Ergebnisposten build the report's lines once, each with
 * its text and the figures behind it; BerichtSchreiben prints the texts. The figures name their
 * place in the summary written by ZusammenfassungsSchluessel, so a key renamed or moved there has
 * to follow in the two lists. What was played comes from a Laufbeschreibung, what came out of it
 * from the Simulationsergebnis, and the functions here change neither.
 */
#include "bericht/simulationsbericht.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "backtest/vorspann.h"
#include "bericht/bausteine.h"
#include "bericht/jsonobjekt.h"
#include "bericht/simulationsposten.h"
#include "bericht/textsatz.h"
#include "bericht/zahltext.h"
#include "rahmen/ausgabe.h"
#include "rahmen/zahlformat.h"

namespace tarvello::bericht {
namespace {

using rahmen::Ausgabe;
using rahmen::Dezimal;
using rahmen::Ganzzahl;
using rahmen::Prozent;
using simulation::Kennzahlen;

// Names and numbers share one index, which is also the index into NeustartsJeSitzung and into a
// session's Neustarts.Werte(). The order must stay the same in all of them.
constexpr std::array<std::string_view, 3> Regelnamen{"Neustartgrenze", "Verlustgrenze", "Gewinnstop"};
// Besides the text, these serve as JSON keys and as the last part of the figures' pointers,
// "neustarts_je_sitzung/32".
constexpr std::array<std::string_view, 3> Regelnummern{"32", "33", "34"};

// A whole number as a table's figure.
template <typename Ganz>
std::optional<double> Zahl(Ganz wert)
{
    // A double holds whole numbers exactly up to 2^53; a larger one, such as a big seed, is
    // rounded. The JSON summary writes the integer itself.
    return static_cast<double>(wert);
}

// Perzentilstufen and Perzentile run parallel, level i belonging to value i. The pairs are set
// apart by two spaces.
std::string Perzentiltext(const Kennzahlen& k)
{
    std::string text;
    for (std::size_t i = 0; i < k.Perzentile.size(); ++i) {
        if (i > 0) text += "  ";
        text += std::to_string(Kennzahlen::Perzentilstufen[i]) + " %: " + Ganzzahl(k.Perzentile[i]);
    }
    return text;
}

// Distinguishes three cases: no return because nothing was ever staked, a return without an
// interval, and a return with one. The house edge is named in each, as the figure to compare with.
std::string Ertragstext(const Kennzahlen& k)
{
    const std::string haus = "Hausvorteil " + std::string(Hausanteil) + " = " + Dezimal(Kennzahlen::Hausvorteil, 5);
    if (!k.Ertrag) return "keiner, es wurde nie gesetzt (" + haus + ")";
    if (!k.ErtragIntervall) return Dezimal(*k.Ertrag, 5) + " (95-%-Intervall " + std::string(Fehlt) + "; " + haus + ")";
    return Dezimal(*k.Ertrag, 5) + " (95-%-Intervall " + Dezimal(k.ErtragIntervall->Unten, 5) + " bis " +
           Dezimal(k.ErtragIntervall->Oben, 5) + "; " + haus + ")";
}

// The word "Regel" stands only before the first number: "0,50 nach Regel 32 (Neustartgrenze), 0,10
// nach 33 (Verlustgrenze)" and so on.
std::string Neustarttext(const Kennzahlen& k)
{
    std::string text;
    for (std::size_t regel = 0; regel < Regelnamen.size(); ++regel) {
        text += regel == 0 ? "" : ", ";
        text += Dezimal(k.NeustartsJeSitzung[regel], 2) + (regel == 0 ? " nach Regel " : " nach ") +
                std::string(Regelnummern[regel]) + " (" + std::string(Regelnamen[regel]) + ")";
    }
    return text;
}

void NeustartObjekt(JsonObjekt& objekt, std::string_view name, const std::array<double, 3>& werte)
{
    JsonObjekt innen(objekt.Schluessel(name));
    for (std::size_t regel = 0; regel < werte.size(); ++regel) innen.Kommazahl(Regelnummern[regel], werte[regel]);
    innen.Ende();
}

// Widens the stop for the JSON and keeps an absent one absent, so it is written as null and not as
// 0.
std::optional<std::int64_t> StoppGanzzahl(std::optional<std::int32_t> stopp)
{
    return stopp ? std::optional<std::int64_t>(*stopp) : std::nullopt;
}

std::optional<double> StoppZahl(std::optional<std::int32_t> stopp)
{
    return stopp ? std::optional<double>(*stopp) : std::nullopt;
}

// Expects at least one stop, otherwise the sentence would have no number. Both signs are added
// here, so the loss is expected as an amount without one: 100 and 50 give "+100 oder -50".
std::string Stopptext(const simulation::Sitzungsstopps& stopps)
{
    std::string text = "Tisch verlassen bei ";
    if (stopps.Gewinn) text += "+" + Ganzzahl(*stopps.Gewinn);
    if (stopps.Gewinn && stopps.Verlust) text += " oder ";
    if (stopps.Verlust) text += "-" + Ganzzahl(*stopps.Verlust);
    return text + " Stücken";
}

std::string Stoppergebnistext(const Kennzahlen& k)
{
    return Prozent(k.AnteilGewinnstopp, 1) + " im Gewinn, " + Prozent(k.AnteilVerluststopp, 1) +
           " im Verlust; im Mittel " + Dezimal(k.MittlereCoups, 1) + " Coups gespielt";
}

}  // namespace

// Both games together are tested first; a single test before it would hide the other game.
std::string Spielnamen(const Spielauswahl& spiele)
{
    if (spiele.ZweiDrittelGesetz && spiele.Favoritenspiel) return "2/3 Gesetz und Favoritenspiel";
    if (spiele.ZweiDrittelGesetz) return "2/3 Gesetz";
    if (spiele.Favoritenspiel) return "Favoritenspiel";
    return "keines (es wird nie gesetzt)";
}

// Fills the fields by position, so the list must follow their order in the struct. The maximum
// loss passes through MaxVerlustWert here, and text and JSON then show that same value.
Laufbeschreibung Laufbeschreibung::Aus(const simulation::Simulationsauftrag& auftrag, bool seedGezogen)
{
    return {auftrag.Sitzungen, auftrag.Coups, auftrag.Seed, seedGezogen, auftrag.Spiele,
            backtest::MaxVerlustWert(auftrag.MaxVerlust), auftrag.Ruin, auftrag.Stopps};
}

// Two blocks of labelled lines, what was played and what came out, followed by the notes. The
// lines' figures are not printed; they are there for a table.
void BerichtSchreiben(Ausgabe& aus, const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis)
{
    aus.Text("Tarvello-Simulation");
    aus.Zeilenende();
    for (const Posten& p : Laufposten(lauf, ergebnis)) BeschriftetSchreiben(aus, p.Name, p.Wert);
    aus.Zeilenende();
    for (const Posten& p : Ergebnisposten(lauf, ergebnis)) BeschriftetSchreiben(aus, p.Name, p.Wert);
    aus.Zeilenende();
    AbsaetzeSchreiben(aus, Ergebnishinweise(ergebnis));
}

std::vector<std::string> Ergebnishinweise(const simulation::Simulationsergebnis& ergebnis)
{
    std::vector<std::string> absaetze = {Erwartungsabsatz(false)};
    // The note on a coarse result depends on the number of sessions and may be absent; then the
    // paragraph on the expectation stands alone.
    if (auto grob = Grobhinweis(ergebnis.Summen.Sitzungen)) absaetze.push_back(std::move(*grob));
    return absaetze;
}

// Builds the lines on what was played. Most settings come from lauf, while the coups in total and
// the starting balance come from the sums of the run.
std::vector<Posten> Laufposten(const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis)
{
    const simulation::Simulationssummen& a = ergebnis.Summen;
    std::vector<Posten> posten = {
        {"Sitzungen", Sitzungentext(lauf.Sitzungen, lauf.Coups) + " (" + Ganzzahl(a.Coups) + " Coups)",
         {},
         {{"sitzungen", Zahl(lauf.Sitzungen)}, {"coups_je_sitzung", Zahl(lauf.Coups)}, {"coups", Zahl(a.Coups)}}},
        {"Spiele", Spielnamen(lauf.Spiele), {},
         {{"2~13_gesetz", lauf.Spiele.ZweiDrittelGesetz ? 1 : 0}, {"favoritenspiel", lauf.Spiele.Favoritenspiel ? 1 : 0}}},
        {"Anfangssaldo", Ganzzahl(a.Anfangssaldo) + " Stücke", {}, {{"anfangssaldo", Zahl(a.Anfangssaldo)}}},
        {"Maximaler Verlust", Ganzzahl(lauf.MaxVerlust) + " Stücke", {}, {{"maxverlust", Zahl(lauf.MaxVerlust)}}},
        {"Seed", Seedtext(lauf.Seed, lauf.SeedGezogen), {}, {{"seed", Zahl(lauf.Seed)}}},
    };
    // Position 4 puts the stops after the maximum loss and before the seed. A line added to the
    // list above them shifts this number.
    if (lauf.Stopps.Gesetzt())
        posten.insert(posten.begin() + 4, {"Sitzungsstopps", Stopptext(lauf.Stopps), {},
                                           {{"sitzungsgewinn", StoppZahl(lauf.Stopps.Gewinn)},
                                            {"sitzungsverlust", StoppZahl(lauf.Stopps.Verlust)}}});
    return posten;
}

// Builds the lines on the outcome. Lists of varying length, the percentiles and the restarts, are
// prepared first and moved into their lines; the line on the stops is inserted at the end if the
// run had any.
std::vector<Posten> Ergebnisposten(const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis)
{
    const simulation::Simulationssummen& a = ergebnis.Summen;
    const Kennzahlen& k = ergebnis.Zahlen;
    // One figure per percentile, under the key that its level has in the summary, such as
    // "endsaldo_perzentile/50".
    std::vector<Kennwert> perzentile;
    for (std::size_t i = 0; i < k.Perzentile.size(); ++i)
        perzentile.push_back({"endsaldo_perzentile/" + std::to_string(Kennzahlen::Perzentilstufen[i]),
                              Zahl(k.Perzentile[i])});
    // The return's spread only where there is a return and it is defined.
    const auto ertrag = [&](std::optional<double> wert) { return k.Ertrag ? wert : std::nullopt; };
    // Takes a pointer to Unten or Oben, so one lambda serves both ends. Without a return or
    // without an interval both ends are empty, matching the null the summary has for the whole
    // interval.
    const auto intervallende = [&](double simulation::Intervall::*ende) {
        return k.Ertrag && k.ErtragIntervall ? std::optional<double>((*k.ErtragIntervall).*ende) : std::nullopt;
    };
    std::vector<Kennwert> neustarts;
    for (std::size_t regel = 0; regel < Regelnummern.size(); ++regel)
        neustarts.push_back({"neustarts_je_sitzung/" + std::string(Regelnummern[regel]), k.NeustartsJeSitzung[regel]});
    std::vector<Posten> posten = {
        {"Ergebnis je Sitzung",
         Dezimal(k.MittleresErgebnis, 2) + " Stücke (Standardfehler " + DezimalOder(k.ErgebnisFehler, 2) + ")",
         {},
         {{"ergebnis_mittel", k.MittleresErgebnis}, {"ergebnis_standardfehler", k.ErgebnisFehler}}},
        {"Erwartetes Ergebnis aus dem Einsatz",
         Dezimal(k.ErwartetesErgebnis, 2) + " Stücke (Standardfehler " + DezimalOder(k.ErwartetesErgebnisFehler, 2) +
             ")",
         {},
         {{"erwartetes_ergebnis", k.ErwartetesErgebnis},
          {"erwartetes_ergebnis_standardfehler", k.ErwartetesErgebnisFehler}}},
        {"Endsaldo, Perzentile", Perzentiltext(k), {}, std::move(perzentile)},
        {"Sitzungen im Plus", Prozent(k.AnteilVorne, 1), {}, {{"anteil_vorne", k.AnteilVorne}}},
        {"Sitzungen ausgeglichen", Prozent(k.AnteilGleich, 1), {}, {{"anteil_gleich", k.AnteilGleich}}},
        {"Sitzungen im Minus", Prozent(k.AnteilHinten, 1), {}, {{"anteil_hinten", k.AnteilHinten}}},
        {"Eingesetzt, gewonnen", Ganzzahl(a.Einsatz) + " und " + Ganzzahl(a.Gewinn) + " Stücke", {},
         {{"einsatz", Zahl(a.Einsatz)}, {"gewinn", Zahl(a.Gewinn)}}},
        {"Ertrag je gesetztem Stück", Ertragstext(k), {},
         {{"ertrag_je_stueck", k.Ertrag},
          {"ertrag_standardfehler", ertrag(k.ErtragFehler)},
          {"ertrag_intervall/0", intervallende(&simulation::Intervall::Unten)},
          {"ertrag_intervall/1", intervallende(&simulation::Intervall::Oben)},
          {"hausvorteil", Kennzahlen::Hausvorteil}}},
        {"Tiefster Fall vom Höchststand",
         "im Mittel " + Dezimal(k.MittlererFall, 1) + " Stücke, am tiefsten " + Ganzzahl(a.SchlimmsterFall) +
             " Stücke",
         {},
         {{"tiefster_fall_mittel", k.MittlererFall}, {"tiefster_fall_max", Zahl(a.SchlimmsterFall)}}},
        {"Neustarts je Sitzung", Neustarttext(k), {}, std::move(neustarts)},
        {"Ruin (" + Ruintext(lauf.Ruin) + ")",
         Prozent(k.AnteilRuiniert, 2) + " der Sitzungen (95-%-Intervall nach Wilson " +
             Prozent(k.RuinIntervall.Unten, 2) + " bis " + Prozent(k.RuinIntervall.Oben, 2) + ")",
         {},
         {{"ruin_grenze", Zahl(lauf.Ruin)},
          {"ruiniert", Zahl(a.Ruiniert)},
          {"ruin_anteil", k.AnteilRuiniert},
          {"ruin_intervall/0", k.RuinIntervall.Unten},
          {"ruin_intervall/1", k.RuinIntervall.Oben}}},
    };
    // Position 6 is behind the three shares in plus, level and in minus and before the stakes, the
    // place these keys also have in the summary.
    if (lauf.Stopps.Gesetzt())
        posten.insert(posten.begin() + 6,
                      {"Sitzungsende durch Stopp", Stoppergebnistext(k), {},
                       {{"anteil_stop_gewinn", k.AnteilGewinnstopp},
                        {"anteil_stop_verlust", k.AnteilVerluststopp},
                        {"coups_mittel", k.MittlereCoups}}});
    return posten;
}

// Appends one line with its line end to ziel and leaves what is already there, so a caller can
// collect several sessions in one text.
void SitzungAlsJson(std::string& ziel, const simulation::Sitzungsbilanz& s)
{
    JsonObjekt zeile(ziel);
    zeile.Ganzzahl("sitzung", s.Nummer);
    // Variant 0 is not written, so a missing key means 0.
    if (s.Variante != 0) zeile.Ganzzahl("variante", s.Variante);
    zeile.Ganzzahl("endsaldo", s.Endsaldo);
    zeile.Ganzzahl("ergebnis", s.Ergebnis());
    zeile.Ganzzahl("einsatz", s.Einsatz);
    zeile.Ganzzahl("gewinn", s.Gewinn);
    zeile.Ganzzahl("tiefster_fall", s.TiefsterFall);
    JsonObjekt neustarts(zeile.Schluessel("neustarts"));
    const auto werte = s.Neustarts.Werte();
    for (std::size_t regel = 0; regel < werte.size(); ++regel) neustarts.Ganzzahl(Regelnummern[regel], werte[regel]);
    // The inner object shares the text with the line and must be closed before "ruiniert".
    neustarts.Ende();
    zeile.Wahrheit("ruiniert", s.Ruiniert);
    // Without stops both keys are missing. With them, "stop" is present in each line, and null
    // means that the session was played to its end.
    if (s.MitStopps) {
        zeile.Ganzzahl("coups", s.Coups);
        // After the session played through and the stop on a win, whatever remains is written as
        // "verlust". A further kind of ending would need its own case here.
        if (s.Ende == simulation::Sitzungsende::Durchgespielt)
            zeile.Null("stop");
        else
            zeile.Text("stop", s.Ende == simulation::Sitzungsende::Gewinnstopp ? "gewinn" : "verlust");
    }
    zeile.Ende();
    ziel += '\n';
}

// Writes the keys into an object that the caller opens and closes. Figures that do not exist are
// written as null; only the keys of the stops are left out, when the run had none.
void ZusammenfassungsSchluessel(JsonObjekt& z, const Laufbeschreibung& lauf,
                                const simulation::Simulationsergebnis& ergebnis)
{
    const simulation::Simulationssummen& a = ergebnis.Summen;
    const Kennzahlen& k = ergebnis.Zahlen;
    z.Ganzzahl("sitzungen", lauf.Sitzungen);
    z.Ganzzahl("coups_je_sitzung", lauf.Coups);
    z.Ganzzahl("coups", a.Coups);
    z.Ganzzahl("seed", lauf.Seed);
    z.Wahrheit("2/3_gesetz", lauf.Spiele.ZweiDrittelGesetz);
    z.Wahrheit("favoritenspiel", lauf.Spiele.Favoritenspiel);
    z.Ganzzahl("anfangssaldo", a.Anfangssaldo);
    z.Ganzzahl("maxverlust", lauf.MaxVerlust);
    // As soon as one stop is set both keys appear: with only a win stop of 100, sitzungsgewinn is
    // 100 and sitzungsverlust is null.
    if (lauf.Stopps.Gesetzt()) {
        z.Ganzzahl("sitzungsgewinn", StoppGanzzahl(lauf.Stopps.Gewinn));
        z.Ganzzahl("sitzungsverlust", StoppGanzzahl(lauf.Stopps.Verlust));
    }
    z.Kommazahl("ergebnis_mittel", k.MittleresErgebnis);
    z.Kommazahl("ergebnis_standardfehler", k.ErgebnisFehler);
    z.Kommazahl("erwartetes_ergebnis", k.ErwartetesErgebnis);
    z.Kommazahl("erwartetes_ergebnis_standardfehler", k.ErwartetesErgebnisFehler);
    JsonObjekt perzentile(z.Schluessel("endsaldo_perzentile"));
    // The level is the key and the balance its value, so the object does not depend on a reader
    // knowing the order of the levels.
    for (std::size_t i = 0; i < k.Perzentile.size(); ++i)
        perzentile.Ganzzahl(std::to_string(Kennzahlen::Perzentilstufen[i]), k.Perzentile[i]);
    perzentile.Ende();
    z.Kommazahl("anteil_vorne", k.AnteilVorne);
    z.Kommazahl("anteil_gleich", k.AnteilGleich);
    z.Kommazahl("anteil_hinten", k.AnteilHinten);
    if (lauf.Stopps.Gesetzt()) {
        z.Kommazahl("anteil_stop_gewinn", k.AnteilGewinnstopp);
        z.Kommazahl("anteil_stop_verlust", k.AnteilVerluststopp);
        z.Kommazahl("coups_mittel", k.MittlereCoups);
    }
    z.Ganzzahl("einsatz", a.Einsatz);
    z.Ganzzahl("gewinn", a.Gewinn);
    // The three keys are written in each case. Without a return all of them are null, whatever
    // ErtragFehler and ErtragIntervall hold, as the two lambdas in Ergebnisposten also have it.
    if (k.Ertrag) {
        z.Kommazahl("ertrag_je_stueck", *k.Ertrag);
        z.Kommazahl("ertrag_standardfehler", k.ErtragFehler);
        if (k.ErtragIntervall)
            z.Paar("ertrag_intervall", k.ErtragIntervall->Unten, k.ErtragIntervall->Oben);
        else
            z.Null("ertrag_intervall");
    } else {
        z.Null("ertrag_je_stueck");
        z.Null("ertrag_standardfehler");
        z.Null("ertrag_intervall");
    }
    z.Kommazahl("hausvorteil", Kennzahlen::Hausvorteil);
    z.Kommazahl("tiefster_fall_mittel", k.MittlererFall);
    z.Ganzzahl("tiefster_fall_max", a.SchlimmsterFall);
    NeustartObjekt(z, "neustarts_je_sitzung", k.NeustartsJeSitzung);
    z.Ganzzahl("ruin_grenze", lauf.Ruin);
    z.Ganzzahl("ruiniert", a.Ruiniert);
    z.Kommazahl("ruin_anteil", k.AnteilRuiniert);
    z.Paar("ruin_intervall", k.RuinIntervall.Unten, k.RuinIntervall.Oben);
}

// Only adds the outer object and the line end; the keys come from ZusammenfassungsSchluessel,
// which can thus fill another object as well.
void ZusammenfassungAlsJson(Ausgabe& aus, const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis)
{
    JsonZeileSchreiben(aus, "zusammenfassung", [&](JsonObjekt& z) { ZusammenfassungsSchluessel(z, lauf, ergebnis); });
}

}  // namespace tarvello::bericht
