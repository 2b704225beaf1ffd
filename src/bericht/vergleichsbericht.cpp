#include "bericht/vergleichsbericht.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "backtest/vorspann.h"
#include "bericht/jsonobjekt.h"
#include "bericht/simulationsbericht.h"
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
using simulation::Variantenergebnis;

constexpr std::string_view Fehlt = "–";
constexpr std::size_t Beschriftungsbreite = 34;
constexpr std::size_t Spaltenabstand = 2;

std::string DezimalOder(std::optional<double> wert, int stellen)
{
    return wert ? Dezimal(*wert, stellen) : std::string(Fehlt);
}

// A difference with its sign, "+1,25" and "-0,40".
std::string MitVorzeichen(std::optional<double> wert, int stellen)
{
    if (!wert) return std::string(Fehlt);
    const std::string text = Dezimal(*wert, stellen);
    return *wert > 0 && text.find_first_not_of("0,") != std::string::npos ? "+" + text : text;
}

std::string Stopptext(const std::optional<std::int32_t>& stopp, char vorzeichen)
{
    return stopp ? vorzeichen + Ganzzahl(*stopp) : std::string(Fehlt);
}

// A row with one text per variant.
template <typename Text>
Vergleichszeile Zeile(std::string name, const std::vector<Variantenergebnis>& varianten, Text text)
{
    Vergleichszeile zeile{std::move(name), {}};
    for (const Variantenergebnis& v : varianten) zeile.Werte.push_back(text(v, v.Ergebnis.Zahlen, v.Ergebnis.Summen));
    return zeile;
}

void Zelle(Ausgabe& aus, std::string_view text, std::size_t breite)
{
    aus.Text(text);
    aus.Leerzeichen(breite - std::min(breite, rahmen::Zeichenzahl(text)));
}

// Label, then the columns, each as wide as its widest text.
void TabelleSchreiben(Ausgabe& aus, const Vergleichstabelle& tabelle)
{
    std::vector<std::size_t> breiten;
    for (const std::string& kopf : tabelle.Kopf) breiten.push_back(rahmen::Zeichenzahl(kopf));
    for (const Vergleichszeile& zeile : tabelle.Zeilen)
        for (std::size_t i = 0; i < zeile.Werte.size(); ++i)
            breiten[i] = std::max(breiten[i], rahmen::Zeichenzahl(zeile.Werte[i]));
    const auto schreiben = [&](std::string_view name, const std::vector<std::string>& werte) {
        Zelle(aus, name, Beschriftungsbreite);
        for (std::size_t i = 0; i < werte.size(); ++i)
            if (i + 1 < werte.size()) Zelle(aus, werte[i], breiten[i] + Spaltenabstand); else aus.Text(werte[i]);
        aus.Zeilenende();
    };
    schreiben("", tabelle.Kopf);
    for (const Vergleichszeile& zeile : tabelle.Zeilen) schreiben(zeile.Name, zeile.Werte);
}

void EinstellungenAlsJson(JsonObjekt& objekt, const simulation::Variante& v)
{
    JsonObjekt e(objekt.Schluessel("einstellungen"));
    if (v.Spiele) e.Text("spiele", backtest::Spielliste(*v.Spiele));
    if (v.Anfangssaldo) e.Text("anfangssaldo", *v.Anfangssaldo);
    if (v.Sitzungsgewinn) e.Ganzzahl("sitzungsgewinn", std::optional<std::int64_t>(*v.Sitzungsgewinn));
    if (v.Sitzungsverlust) e.Ganzzahl("sitzungsverlust", std::optional<std::int64_t>(*v.Sitzungsverlust));
    e.Ende();
}

}  // namespace

Vergleichstabelle Variantentabelle(const simulation::Vergleichsergebnis& vergleich)
{
    const auto& v = vergleich.Varianten;
    Vergleichstabelle tabelle;
    for (std::size_t i = 0; i < v.size(); ++i)
        tabelle.Kopf.push_back("Variante " + std::to_string(i + 1) + (i == 0 ? " (Referenz)" : ""));
    using S = simulation::Simulationssummen;
    const auto zeile = [&](std::string name, auto text) { tabelle.Zeilen.push_back(Zeile(std::move(name), v, text)); };
    zeile("Einstellungen", [](const Variantenergebnis& e, const Kennzahlen&, const S&) { return e.Einstellungen.Text(); });
    zeile("Spiele", [](const Variantenergebnis& e, const Kennzahlen&, const S&) { return Spielnamen(e.Auftrag.Spiele); });
    zeile("Anfangssaldo", [](const Variantenergebnis&, const Kennzahlen&, const S& a) { return Ganzzahl(a.Anfangssaldo); });
    zeile("Sitzungsgewinn", [](const Variantenergebnis& e, const Kennzahlen&, const S&) {
        return Stopptext(e.Auftrag.Stopps.Gewinn, '+');
    });
    zeile("Sitzungsverlust", [](const Variantenergebnis& e, const Kennzahlen&, const S&) {
        return Stopptext(e.Auftrag.Stopps.Verlust, '-');
    });
    zeile("Ergebnis je Sitzung", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return Dezimal(k.MittleresErgebnis, 2);
    });
    zeile("  Standardfehler", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return DezimalOder(k.ErgebnisFehler, 2);
    });
    for (std::size_t p = 0; p < Kennzahlen::Perzentilstufen.size(); ++p)
        zeile("Endsaldo, " + std::to_string(Kennzahlen::Perzentilstufen[p]) + " %-Perzentil",
              [p](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Ganzzahl(k.Perzentile[p]); });
    zeile("Sitzungen im Plus", [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Prozent(k.AnteilVorne, 1); });
    zeile("Sitzungen ausgeglichen",
          [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Prozent(k.AnteilGleich, 1); });
    zeile("Sitzungen im Minus", [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Prozent(k.AnteilHinten, 1); });
    zeile("Ende am Sitzungsgewinn", [](const Variantenergebnis& e, const Kennzahlen& k, const S&) {
        return e.Auftrag.Stopps.Gewinn ? Prozent(k.AnteilGewinnstopp, 1) : std::string(Fehlt);
    });
    zeile("Ende am Sitzungsverlust", [](const Variantenergebnis& e, const Kennzahlen& k, const S&) {
        return e.Auftrag.Stopps.Verlust ? Prozent(k.AnteilVerluststopp, 1) : std::string(Fehlt);
    });
    zeile("Coups je Sitzung", [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Dezimal(k.MittlereCoups, 1); });
    zeile("Eingesetzt", [](const Variantenergebnis&, const Kennzahlen&, const S& a) { return Ganzzahl(a.Einsatz); });
    zeile("Gewonnen", [](const Variantenergebnis&, const Kennzahlen&, const S& a) { return Ganzzahl(a.Gewinn); });
    zeile("Ertrag je gesetztem Stück", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return DezimalOder(k.Ertrag, 5);
    });
    zeile("  Standardfehler", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return k.Ertrag ? DezimalOder(k.ErtragFehler, 5) : std::string(Fehlt);
    });
    zeile("Tiefster Fall, Mittel", [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Dezimal(k.MittlererFall, 1); });
    zeile("Tiefster Fall, am tiefsten",
          [](const Variantenergebnis&, const Kennzahlen&, const S& a) { return Ganzzahl(a.SchlimmsterFall); });
    zeile("Neustarts je Sitzung (32/33/34)", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return Dezimal(k.NeustartsJeSitzung[0], 2) + " / " + Dezimal(k.NeustartsJeSitzung[1], 2) + " / " +
               Dezimal(k.NeustartsJeSitzung[2], 2);
    });
    zeile("Ruiniert", [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Prozent(k.AnteilRuiniert, 2); });
    return tabelle;
}

Vergleichstabelle Differenzentabelle(const simulation::Vergleichsergebnis& vergleich)
{
    Vergleichstabelle tabelle;
    tabelle.Zeilen = {{"Ergebnis je Sitzung", {}}, {"  Standardfehler (gepaart)", {}},
                      {"Ertrag je gesetztem Stück", {}}, {"  Standardfehler (gepaart)", {}},
                      {"Sitzungen besser", {}}, {"Sitzungen gleich", {}}, {"Sitzungen schlechter", {}}};
    for (const simulation::Paardifferenz& d : vergleich.Differenzen) {
        tabelle.Kopf.push_back("Variante " + std::to_string(d.Variante) + " − 1");
        const std::string werte[] = {MitVorzeichen(d.ErgebnisMittel, 2), DezimalOder(d.ErgebnisFehler, 2),
                                     MitVorzeichen(d.Ertrag, 5),         d.Ertrag ? DezimalOder(d.ErtragFehler, 5) : std::string(Fehlt),
                                     Prozent(d.Besser, 1),              Prozent(d.Gleich, 1),
                                     Prozent(d.Schlechter, 1)};
        for (std::size_t i = 0; i < tabelle.Zeilen.size(); ++i) tabelle.Zeilen[i].Werte.push_back(werte[i]);
    }
    return tabelle;
}

std::string Vergleichsueberschrift(const simulation::Vergleichsergebnis& vergleich)
{
    return "Tarvello-Simulation: Vergleich von " + std::to_string(vergleich.Varianten.size()) +
           " Varianten auf denselben Zahlen";
}

std::vector<Vergleichszeile> Vergleichskopf(const simulation::Vergleichsergebnis& vergleich, bool seedGezogen)
{
    const simulation::Simulationsauftrag& auftrag = vergleich.Varianten.front().Auftrag;
    return {
        {"Sitzungen", {Ganzzahl(auftrag.Sitzungen) + " zu je " + Ganzzahl(auftrag.Coups) + " Coups"}},
        {"Seed", {std::to_string(auftrag.Seed) +
                  (seedGezogen ? " (gezogen; wiederholen mit --seed " + std::to_string(auftrag.Seed) + ")" : "")}},
        {"Ruin", {"Saldo ≤ " + Ganzzahl(auftrag.Ruin)}},
        {"Referenz", {"Variante 1 (" + vergleich.Varianten.front().Einstellungen.Text() + ")"}},
    };
}

void VergleichSchreiben(Ausgabe& aus, const simulation::Vergleichsergebnis& vergleich, bool seedGezogen)
{
    aus.Text(Vergleichsueberschrift(vergleich));
    aus.Zeilenende();
    for (const Vergleichszeile& zeile : Vergleichskopf(vergleich, seedGezogen)) {
        Zelle(aus, zeile.Name + ":", Beschriftungsbreite);
        aus.Text(zeile.Werte.front());
        aus.Zeilenende();
    }
    aus.Zeilenende();
    TabelleSchreiben(aus, Variantentabelle(vergleich));
    aus.Zeilenende();
    aus.Text("Gepaarte Differenz zur Referenz (Variante 1), Sitzung für Sitzung auf denselben Zahlen:");
    aus.Zeilenende();
    TabelleSchreiben(aus, Differenzentabelle(vergleich));
}

void VergleichAlsJson(Ausgabe& aus, const simulation::Vergleichsergebnis& vergleich)
{
    std::string text;
    JsonObjekt aussen(text);
    JsonObjekt innen(aussen.Schluessel("vergleich"));
    std::string& varianten = innen.Schluessel("varianten") += '[';
    for (const Variantenergebnis& v : vergleich.Varianten) {
        if (&v != &vergleich.Varianten.front()) varianten += ',';
        JsonObjekt objekt(varianten);
        EinstellungenAlsJson(objekt, v.Einstellungen);
        ZusammenfassungsSchluessel(objekt, Laufbeschreibung::Aus(v.Auftrag, false), v.Ergebnis);
        objekt.Ende();
    }
    varianten += ']';
    std::string& differenzen = innen.Schluessel("differenzen") += '[';
    for (const simulation::Paardifferenz& d : vergleich.Differenzen) {
        if (&d != &vergleich.Differenzen.front()) differenzen += ',';
        JsonObjekt objekt(differenzen);
        objekt.Ganzzahl("variante", rahmen::Int128{d.Variante});
        objekt.Kommazahl("ergebnis_mittel", d.ErgebnisMittel);
        objekt.Kommazahl("ergebnis_standardfehler", d.ErgebnisFehler);
        objekt.Kommazahl("ertrag", d.Ertrag);
        objekt.Kommazahl("ertrag_standardfehler", d.Ertrag ? d.ErtragFehler : std::nullopt);
        objekt.Kommazahl("besser", d.Besser);
        objekt.Kommazahl("gleich", d.Gleich);
        objekt.Kommazahl("schlechter", d.Schlechter);
        objekt.Ende();
    }
    differenzen += ']';
    innen.Ende();
    aussen.Ende();
    aus.Text(text);
    aus.Zeilenende();
}

}  // namespace tarvello::bericht
