#include "bericht/vergleichsbericht.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "backtest/vorspann.h"
#include "bericht/jsonobjekt.h"
#include "bericht/simulationsbericht.h"
#include "bericht/umbruch.h"
#include "bericht/zahltext.h"
#include "rahmen/ausgabe.h"
#include "rahmen/utf8.h"
#include "rahmen/zahlformat.h"
#include "simulation/holm.h"

namespace tarvello::bericht {
namespace {

using rahmen::Ausgabe;
using rahmen::Dezimal;
using rahmen::Ganzzahl;
using rahmen::Prozent;
using rahmen::Int128;
using simulation::Differenztest;
using simulation::Kennzahlen;
using simulation::Paardifferenz;
using simulation::Variantenergebnis;

constexpr std::size_t Beschriftungsbreite = 37;
constexpr std::size_t Spaltenabstand = 2;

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
    if (v.MaxVerlust) e.Text("maxverlust", *v.MaxVerlust);
    if (v.Sitzungsgewinn) e.Ganzzahl("sitzungsgewinn", std::optional<std::int64_t>(*v.Sitzungsgewinn));
    if (v.Sitzungsverlust) e.Ganzzahl("sitzungsverlust", std::optional<std::int64_t>(*v.Sitzungsverlust));
    e.Ende();
}

// Marks a difference that passes Holm's threshold in the tables, and one
// that is the same in every session.
constexpr std::string_view Marke = "*";
constexpr std::string_view Gleichmarke = "=";

std::string MitMarke(std::string text, const Differenztest& test)
{
    if (test.JedeSitzungGleich) return text + " " + std::string(Gleichmarke);
    return test.Markiert ? text + " " + std::string(Marke) : text;
}

// A share with its sign, "+29,4 %" and "-31,2 %".
std::string ProzentMitVorzeichen(double anteil, int stellen)
{
    const std::string text = Prozent(anteil, stellen);
    return anteil > 0 && text.find_first_not_of("0, %") != std::string::npos ? "+" + text : text;
}

// A cell's figure without its sign, where words say the direction.
std::string Betrag(std::string text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.erase(0, 1);
    return text;
}

// The cells of the difference table, and the figures the verdict quotes
// from them.
std::string Ergebniszahl(const Paardifferenz& d) { return MitVorzeichen(d.ErgebnisMittel, 2); }
std::string Erwartungszahl(const Paardifferenz& d) { return MitVorzeichen(d.ErwartetMittel, 2); }
std::string Ertragszahl(const Paardifferenz& d) { return MitVorzeichen(d.Ertrag, 5); }
std::string Einsatzzahl(const Paardifferenz& d) { return MitVorzeichen(d.EinsatzMittel, 2); }
std::string Einsatzanteil(const Paardifferenz& d) { return ProzentMitVorzeichen(*d.EinsatzAnteil, 1); }

std::string Ergebniszelle(const Paardifferenz& d) { return MitMarke(Ergebniszahl(d), d.Ergebnistest); }
std::string Erwartungszelle(const Paardifferenz& d) { return MitMarke(Erwartungszahl(d), d.Erwartungstest); }
std::string Ertragszelle(const Paardifferenz& d) { return MitMarke(Ertragszahl(d), d.Ertragstest); }

std::string Einsatzzelle(const Paardifferenz& d)
{
    return d.EinsatzAnteil ? Einsatzzahl(d) + " (" + Einsatzanteil(d) + ")" : Einsatzzahl(d);
}

// What the mark says, and for how many comparisons its thresholds are;
// below 30 sessions, that nothing is marked.
std::string Markenhinweis(std::size_t vergleiche, std::uint64_t sitzungen)
{
    const std::vector<double> schwellen = simulation::HolmSchwellen(vergleiche, sitzungen);
    if (schwellen.empty()) return std::string(WenigerAlsDreissig);
    const std::string t = "Student-t mit " + Ganzzahl(sitzungen - 1) + " Freiheitsgraden";
    const std::string ohne = "; markiert wird nur das erwartete Ergebnis, ohne " + std::string(Marke) +
                             " ist die Differenz nicht vom Zufall zu unterscheiden; " + std::string(Gleichmarke) +
                             " in jeder Sitzung gleich (Standardfehler 0).";
    if (vergleiche == 1)
        return std::string(Marke) + " deutlich: der Betrag von Differenz durch Standardfehler liegt über " +
               Dezimal(schwellen[0], 2) + " (" + t + ", zweiseitig, 5 %; ein Vergleich je Zeile)" + ohne;
    std::string liste;
    for (std::size_t i = 0; i < schwellen.size(); ++i)
        liste += (i == 0 ? "" : i + 1 == schwellen.size() ? " und " : ", ") + Dezimal(schwellen[i], 2);
    return std::string(Marke) + " deutlich: nach Holm für die " + std::to_string(vergleiche) +
           " Vergleiche einer Zeile (" + t + ", zweiseitig, zusammen 5 %) liegt der Betrag von Differenz durch " +
           "Standardfehler über " + liste + ", vom größten Wert der Zeile abwärts, bis einer darunter bleibt" + ohne;
}

// The stake and what it makes of the expected result, in words.
std::string Einsatzurteil(const Paardifferenz& d, Int128 einsatz, Int128 referenz)
{
    if (einsatz == referenz)
        return einsatz == 0 ? "setzt wie die Referenz nie, also kein Unterschied im erwarteten Ergebnis"
                            : "setzt im Mittel gleich viel, also kein Unterschied im erwarteten Ergebnis";
    const bool mehr = einsatz > referenz;
    std::string text = einsatz == 0 ? "setzt nie"
                       : d.EinsatzAnteil
                           ? "setzt " + Betrag(Einsatzanteil(d)) + (mehr ? " mehr" : " weniger")
                           : "setzt " + Betrag(Einsatzzahl(d)) + " Stücke je Sitzung mehr";
    if (d.Erwartungstest.Markiert || d.Erwartungstest.JedeSitzungGleich)
        return text + " und verliert deshalb im Mittel " + Betrag(Erwartungszahl(d)) + " Stücke" +
               (mehr ? " mehr" : " weniger") + " je Sitzung" +
               (d.Erwartungstest.JedeSitzungGleich ? ", in jeder Sitzung gleich" : "");
    return text + ", doch der Unterschied im erwarteten Ergebnis (" + Erwartungszahl(d) + ") ist nicht gesichert";
}

// The measured difference tests the same as the expected one with the luck
// of the hits in it: a check, unmarked; where it points the other way, the
// verdict says so.
std::string Messurteil(const Paardifferenz& d)
{
    std::string text = "gemessen " + Ergebniszahl(d);
    if (d.ErgebnisFehler) text += " (Standardfehler " + DezimalOder(d.ErgebnisFehler, 2) + ")";
    text += ", zur Prüfung";
    if (d.ErgebnisMittel == 0 || d.ErwartetMittel == 0) return text;
    if ((d.ErgebnisMittel > 0) == (d.ErwartetMittel > 0)) return text + ": zeigt in dieselbe Richtung";
    return text + ": zeigt in die andere Richtung, das Glück der Treffer überwiegt hier den Unterschied im Einsatz";
}

// The return per piece is -1/37 for every variant on a fair wheel: its
// difference is a check of the simulation, and the verdict says so.
std::string Ertragsurteil(const Paardifferenz& d)
{
    if (!d.Ertrag) return "";
    return "; je gesetztem Stück " + Ertragszahl(d) + ", nur eine Prüfung der Simulation (bei einem fairen Kessel "
           "verliert jede Variante je Stück gleich viel)";
}

// Why a test has no finite z, for a reader of the JSON: null where it has one.
void TestAlsJson(JsonObjekt& objekt, const std::string& name, const Differenztest& test)
{
    objekt.Kommazahl(name + "_z", test.Lage == simulation::Zlage::Endlich ? test.Z : std::nullopt);
    switch (test.Lage) {
    case simulation::Zlage::Endlich: objekt.Null(name + "_z_grund"); break;
    case simulation::Zlage::Unendlich: objekt.Text(name + "_z_grund", "unendlich"); break;
    case simulation::Zlage::KeineDifferenz: objekt.Text(name + "_z_grund", "keine_differenz"); break;
    case simulation::Zlage::KeinFehler: objekt.Text(name + "_z_grund", "kein_standardfehler"); break;
    }
    objekt.Wahrheit(name + "_holm", test.Markiert);
}

}  // namespace

// The family the marks account for: its size, its level and the thresholds
// of its steps.
void HolmAlsJson(JsonObjekt& objekt, std::size_t vergleiche, std::uint64_t sitzungen)
{
    JsonObjekt holm(objekt.Schluessel("holm"));
    holm.Ganzzahl("vergleiche", rahmen::Int128(vergleiche));
    holm.Kommazahl("niveau", simulation::HolmNiveau);
    holm.Ganzzahl("freiheitsgrade", rahmen::Int128(sitzungen > 0 ? sitzungen - 1 : 0));
    if (sitzungen < simulation::WenigstensSitzungenFuerMarken) {
        holm.Null("schwellen");
    } else {
        std::string& schwellen = holm.Schluessel("schwellen") += '[';
        for (const double schwelle : simulation::HolmSchwellen(vergleiche, sitzungen)) {
            if (schwellen.back() != '[') schwellen += ',';
            JsonObjekt::KommazahlAnhaengen(schwellen, schwelle);
        }
        schwellen += ']';
    }
    holm.Ende();
}

void DifferenzSchluessel(JsonObjekt& objekt, const simulation::Paardifferenz& d)
{
    objekt.Kommazahl("ergebnis_mittel", d.ErgebnisMittel);
    objekt.Kommazahl("ergebnis_standardfehler", d.ErgebnisFehler);
    objekt.Kommazahl("ertrag", d.Ertrag);
    objekt.Kommazahl("ertrag_standardfehler", d.Ertrag ? d.ErtragFehler : std::nullopt);
    objekt.Kommazahl("besser", d.Besser);
    objekt.Kommazahl("gleich", d.Gleich);
    objekt.Kommazahl("schlechter", d.Schlechter);
    objekt.Kommazahl("einsatz_mittel", d.EinsatzMittel);
    objekt.Kommazahl("einsatz_anteil", d.EinsatzAnteil);
    objekt.Kommazahl("erwartetes_ergebnis", d.ErwartetMittel);
    objekt.Kommazahl("erwartetes_ergebnis_standardfehler", d.ErwartetFehler);
    objekt.Kommazahl("trefferglueck", d.Trefferglueck);
    objekt.Kommazahl("trefferglueck_standardfehler", d.TrefferglueckFehler);
    TestAlsJson(objekt, "erwartetes_ergebnis", d.Erwartungstest);
    TestAlsJson(objekt, "ergebnis", d.Ergebnistest);
    TestAlsJson(objekt, "ertrag", d.Ertragstest);
}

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
    zeile("Maximaler Verlust", [](const Variantenergebnis& e, const Kennzahlen&, const S&) {
        return Ganzzahl(backtest::MaxVerlustWert(e.Auftrag.MaxVerlust));
    });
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
    zeile("Erwartetes Ergebnis aus dem Einsatz", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return Dezimal(k.ErwartetesErgebnis, 2);
    });
    zeile("  Standardfehler", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return DezimalOder(k.ErwartetesErgebnisFehler, 2);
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
    tabelle.Zeilen = {{"Ergebnis je Sitzung", {}},
                      {"  Standardfehler (gepaart)", {}},
                      {"Einsatz je Sitzung", {}},
                      {"Erwartetes Ergebnis aus dem Einsatz", {}},
                      {"  Standardfehler (gepaart)", {}},
                      {"Ertrag je gesetztem Stück", {}},
                      {"  Standardfehler (gepaart)", {}},
                      {"Sitzungen besser", {}},
                      {"Sitzungen gleich", {}},
                      {"Sitzungen schlechter", {}}};
    for (const Paardifferenz& d : vergleich.Differenzen) {
        tabelle.Kopf.push_back("Variante " + std::to_string(d.Variante) + " − 1");
        const std::string werte[] = {Ergebniszelle(d),
                                     DezimalOder(d.ErgebnisFehler, 2),
                                     Einsatzzelle(d),
                                     Erwartungszelle(d),
                                     DezimalOder(d.ErwartetFehler, 2),
                                     Ertragszelle(d),
                                     d.Ertrag ? DezimalOder(d.ErtragFehler, 5) : std::string(Fehlt),
                                     Prozent(d.Besser, 1),
                                     Prozent(d.Gleich, 1),
                                     Prozent(d.Schlechter, 1)};
        for (std::size_t i = 0; i < tabelle.Zeilen.size(); ++i) tabelle.Zeilen[i].Werte.push_back(werte[i]);
    }
    return tabelle;
}

std::vector<std::string> Vergleichshinweise(const simulation::Vergleichsergebnis& vergleich)
{
    return {
        Markenhinweis(vergleich.Differenzen.size(), vergleich.Varianten.front().Ergebnis.Summen.Sitzungen),
        "Die Differenz des Ergebnisses je Sitzung ist gemessen und trägt das Glück der Treffer; die des erwarteten "
        "Ergebnisses aus dem Einsatz ist die Differenz des mittleren Einsatzes mal -1/37 (so viel nimmt ein fairer "
        "Kessel im Mittel von jedem gesetzten Stück) und schätzt denselben Unterschied ohne dieses Glück, darum mit "
        "viel kleinerem Standardfehler. Die gemessene Differenz ist darum nur die Prüfung der erwarteten und trägt "
        "keine Marke, ebenso die des Ertrags je gesetztem Stück, der bei einem fairen Kessel für jede Variante "
        "-1/37 ist."};
}

std::vector<std::string> Urteile(const simulation::Vergleichsergebnis& vergleich)
{
    std::vector<std::string> urteile;
    const Int128 referenz = vergleich.Varianten.front().Ergebnis.Summen.Einsatz;
    for (const Paardifferenz& d : vergleich.Differenzen) {
        const Int128 einsatz = vergleich.Varianten[d.Variante - 1].Ergebnis.Summen.Einsatz;
        urteile.push_back("Variante " + std::to_string(d.Variante) + ": " + Einsatzurteil(d, einsatz, referenz) +
                          "; " + Messurteil(d) + Ertragsurteil(d) + ".");
    }
    return urteile;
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
    aus.Zeilenende();
    for (const std::string& absatz : Vergleichshinweise(vergleich))
        for (const std::string& zeile : Umbrechen(absatz, Absatzbreite)) {
            aus.Text(zeile);
            aus.Zeilenende();
        }
    aus.Zeilenende();
    aus.Text(Urteilskopf);
    aus.Zeilenende();
    for (const std::string& urteil : Urteile(vergleich)) {
        aus.Text(urteil);
        aus.Zeilenende();
    }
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
        DifferenzSchluessel(objekt, d);
        objekt.Ende();
    }
    differenzen += ']';
    HolmAlsJson(innen, vergleich.Differenzen.size(), vergleich.Varianten.front().Ergebnis.Summen.Sitzungen);
    innen.Ende();
    aussen.Ende();
    aus.Text(text);
    aus.Zeilenende();
}

}  // namespace tarvello::bericht
