#include "bericht/simulationsbericht.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "bericht/jsonobjekt.h"
#include "rahmen/ausgabe.h"
#include "rahmen/utf8.h"
#include "rahmen/zahlformat.h"

namespace tarvello::bericht {
namespace {

using rahmen::Ausgabe;
using rahmen::Dezimal;
using rahmen::Ganzzahl;
using rahmen::Prozent;
using simulation::Kennzahlen;

constexpr std::array<std::string_view, 3> Regelnamen{"Neustartgrenze", "Verlustgrenze", "Gewinnstop"};
constexpr std::array<std::string_view, 3> Regelnummern{"32", "33", "34"};

// The figures of the report stand in one column after their labels.
constexpr std::size_t Beschriftungsbreite = 32;

// An undefined figure.
constexpr std::string_view Fehlt = "–";

void Zeile(Ausgabe& aus, std::string_view beschriftung, const std::string& text)
{
    aus.Text(beschriftung);
    aus.Zeichen(':');
    aus.Leerzeichen(Beschriftungsbreite - std::min(Beschriftungsbreite - 1, rahmen::Zeichenzahl(beschriftung) + 1));
    aus.Text(text);
    aus.Zeilenende();
}

std::string Perzentiltext(const Kennzahlen& k)
{
    std::string text;
    for (std::size_t i = 0; i < k.Perzentile.size(); ++i) {
        if (i > 0) text += "  ";
        text += std::to_string(Kennzahlen::Perzentilstufen[i]) + " %: " + Ganzzahl(k.Perzentile[i]);
    }
    return text;
}

// A figure that may be undefined (a spread from a single session): "–".
std::string DezimalOder(std::optional<double> wert, int stellen)
{
    return wert ? Dezimal(*wert, stellen) : std::string(Fehlt);
}

void KommazahlOder(JsonObjekt& objekt, std::string_view name, std::optional<double> wert)
{
    if (wert)
        objekt.Kommazahl(name, *wert);
    else
        objekt.Null(name);
}

std::string Ertragstext(const Kennzahlen& k)
{
    const std::string haus = "Hausvorteil -1/37 = " + Dezimal(Kennzahlen::Hausvorteil, 5);
    if (!k.Ertrag) return "keiner, es wurde nie gesetzt (" + haus + ")";
    if (!k.ErtragIntervall) return Dezimal(*k.Ertrag, 5) + " (95-%-Intervall " + std::string(Fehlt) + "; " + haus + ")";
    return Dezimal(*k.Ertrag, 5) + " (95-%-Intervall " + Dezimal(k.ErtragIntervall->Unten, 5) + " bis " +
           Dezimal(k.ErtragIntervall->Oben, 5) + "; " + haus + ")";
}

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

}  // namespace

std::string Spielnamen(const Spielauswahl& spiele)
{
    if (spiele.ZweiDrittelGesetz && spiele.Favoritenspiel) return "2/3 Gesetz und Favoritenspiel";
    if (spiele.ZweiDrittelGesetz) return "2/3 Gesetz";
    if (spiele.Favoritenspiel) return "Favoritenspiel";
    return "keines (es wird nie gesetzt)";
}

Laufbeschreibung Laufbeschreibung::Aus(const simulation::Simulationsauftrag& auftrag, bool seedGezogen)
{
    return {auftrag.Sitzungen, auftrag.Coups, auftrag.Seed, seedGezogen, auftrag.Spiele, auftrag.Ruin};
}

void BerichtSchreiben(Ausgabe& aus, const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis)
{
    const simulation::Simulationssummen& a = ergebnis.Summen;
    const Kennzahlen& k = ergebnis.Zahlen;
    aus.Text("Tarvello-Simulation");
    aus.Zeilenende();
    Zeile(aus, "Sitzungen", Ganzzahl(lauf.Sitzungen) + " zu je " + Ganzzahl(lauf.Coups) +
                                " Coups (" + Ganzzahl(a.Coups) + " Coups)");
    Zeile(aus, "Spiele", Spielnamen(lauf.Spiele));
    Zeile(aus, "Anfangssaldo", Ganzzahl(a.Anfangssaldo) + " Stücke");
    Zeile(aus, "Seed", std::to_string(lauf.Seed) + (lauf.SeedGezogen ? " (gezogen; wiederholen mit --seed " +
                                                                           std::to_string(lauf.Seed) + ")"
                                                                     : ""));
    aus.Zeilenende();
    Zeile(aus, "Ergebnis je Sitzung", Dezimal(k.MittleresErgebnis, 2) + " Stücke (Standardfehler " +
                                          DezimalOder(k.ErgebnisFehler, 2) + ")");
    Zeile(aus, "Endsaldo, Perzentile", Perzentiltext(k));
    Zeile(aus, "Sitzungen im Plus", Prozent(k.AnteilVorne, 1));
    Zeile(aus, "Sitzungen ausgeglichen", Prozent(k.AnteilGleich, 1));
    Zeile(aus, "Sitzungen im Minus", Prozent(k.AnteilHinten, 1));
    Zeile(aus, "Eingesetzt, gewonnen", Ganzzahl(a.Einsatz) + " und " + Ganzzahl(a.Gewinn) + " Stücke");
    Zeile(aus, "Ertrag je gesetztem Stück", Ertragstext(k));
    Zeile(aus, "Tiefster Fall vom Höchststand", "im Mittel " + Dezimal(k.MittlererFall, 1) +
                                                    " Stücke, am tiefsten " + Ganzzahl(a.SchlimmsterFall) +
                                                    " Stücke");
    Zeile(aus, "Neustarts je Sitzung", Neustarttext(k));
    Zeile(aus, "Ruin (Saldo ≤ " + Ganzzahl(lauf.Ruin) + ")",
          Prozent(k.AnteilRuiniert, 2) + " der Sitzungen (95-%-Intervall nach Wilson " +
              Prozent(k.RuinIntervall.Unten, 2) + " bis " + Prozent(k.RuinIntervall.Oben, 2) + ")");
}

void SitzungAlsJson(std::string& ziel, const simulation::Sitzungsbilanz& s)
{
    JsonObjekt zeile(ziel);
    zeile.Ganzzahl("sitzung", s.Nummer);
    zeile.Ganzzahl("endsaldo", s.Endsaldo);
    zeile.Ganzzahl("ergebnis", s.Ergebnis());
    zeile.Ganzzahl("einsatz", s.Einsatz);
    zeile.Ganzzahl("gewinn", s.Gewinn);
    zeile.Ganzzahl("tiefster_fall", s.TiefsterFall);
    JsonObjekt neustarts(zeile.Schluessel("neustarts"));
    const auto werte = s.Neustarts.Werte();
    for (std::size_t regel = 0; regel < werte.size(); ++regel) neustarts.Ganzzahl(Regelnummern[regel], werte[regel]);
    neustarts.Ende();
    zeile.Wahrheit("ruiniert", s.Ruiniert);
    zeile.Ende();
    ziel += '\n';
}

void ZusammenfassungAlsJson(Ausgabe& aus, const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis)
{
    const simulation::Simulationssummen& a = ergebnis.Summen;
    const Kennzahlen& k = ergebnis.Zahlen;
    std::string text;
    JsonObjekt aussen(text);
    JsonObjekt z(aussen.Schluessel("zusammenfassung"));
    z.Ganzzahl("sitzungen", lauf.Sitzungen);
    z.Ganzzahl("coups_je_sitzung", lauf.Coups);
    z.Ganzzahl("coups", a.Coups);
    z.Ganzzahl("seed", lauf.Seed);
    z.Wahrheit("2/3_gesetz", lauf.Spiele.ZweiDrittelGesetz);
    z.Wahrheit("favoritenspiel", lauf.Spiele.Favoritenspiel);
    z.Ganzzahl("anfangssaldo", a.Anfangssaldo);
    z.Kommazahl("ergebnis_mittel", k.MittleresErgebnis);
    KommazahlOder(z, "ergebnis_standardfehler", k.ErgebnisFehler);
    JsonObjekt perzentile(z.Schluessel("endsaldo_perzentile"));
    for (std::size_t i = 0; i < k.Perzentile.size(); ++i)
        perzentile.Ganzzahl(std::to_string(Kennzahlen::Perzentilstufen[i]), k.Perzentile[i]);
    perzentile.Ende();
    z.Kommazahl("anteil_vorne", k.AnteilVorne);
    z.Kommazahl("anteil_gleich", k.AnteilGleich);
    z.Kommazahl("anteil_hinten", k.AnteilHinten);
    z.Ganzzahl("einsatz", a.Einsatz);
    z.Ganzzahl("gewinn", a.Gewinn);
    if (k.Ertrag) {
        z.Kommazahl("ertrag_je_stueck", *k.Ertrag);
        KommazahlOder(z, "ertrag_standardfehler", k.ErtragFehler);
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
    z.Ende();
    aussen.Ende();
    aus.Text(text);
    aus.Zeilenende();
}

}  // namespace tarvello::bericht
