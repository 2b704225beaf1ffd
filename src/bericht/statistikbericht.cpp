#include "bericht/statistikbericht.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "backtest/statistik.h"
#include "bericht/jsonobjekt.h"
#include "rahmen/ausgabe.h"
#include "rahmen/utf8.h"
#include "rahmen/zahlformat.h"

namespace tarvello::bericht {
namespace {

using backtest::Statistik;
using rahmen::Ausgabe;
using rahmen::Dezimal;
using rahmen::Ganzzahl;
using rahmen::Prozent;
using rahmen::Ungefaehr;

constexpr std::size_t BreiteName = 38;
constexpr std::size_t BreiteWert = 12;
constexpr std::string_view Abstand = "   ";
constexpr std::string_view Fehlt = "–";

// Columns of the table per number.
constexpr std::size_t BreiteZahl = 6;
constexpr std::size_t BreiteAnzahl = 12;
constexpr std::size_t BreiteAnteil = 10;
constexpr std::size_t BreiteSeit = 14;
constexpr std::size_t BreiteAbwesenheit = 22;

void Rechts(Ausgabe& aus, std::string_view text, std::size_t breite)
{
    const std::size_t laenge = rahmen::Zeichenzahl(text);
    if (laenge < breite) aus.Leerzeichen(breite - laenge);
    aus.Text(text);
}

// One line of a block: "  name ……… value   remark".
void Posten(Ausgabe& aus, std::string_view name, std::string_view wert, std::string_view bemerkung = {})
{
    aus.Text("  ");
    aus.Text(name);
    const std::size_t laenge = rahmen::Zeichenzahl(name);
    if (laenge < BreiteName) aus.Leerzeichen(BreiteName - laenge);
    Rechts(aus, wert, BreiteWert);
    if (!bemerkung.empty()) {
        aus.Text(Abstand);
        aus.Text(bemerkung);
    }
    aus.Zeilenende();
}

std::string ProzentOder(std::optional<double> anteil)
{
    return anteil ? Prozent(*anteil, 2) : std::string(Fehlt);
}

std::string Trefferbemerkung(const Statistik& s)
{
    if (!s.Trefferquote()) return {};
    return Prozent(*s.Trefferquote(), 2) + " der Coups mit Einsatz; fairer Kessel bei diesen Einsätzen: " +
           Prozent(*s.FaireTrefferquote(), 2);
}

std::string Abstandsbemerkung(const Statistik& s)
{
    const auto abstand = s.AbstandZurBank();
    if (!abstand) return {};
    return "die Rendite liegt " + Dezimal(std::fabs(*abstand), 2) + " Standardfehler " +
           (*abstand >= 0 ? "darüber" : "darunter");
}

std::string Fallbemerkung(const Statistik::Fall& fall)
{
    if (fall.Tiefe == 0) return {};
    const auto nach = [](std::int64_t coup) {
        return coup == 0 ? std::string("am Anfang") : "nach Coup " + Ganzzahl(coup);
    };
    return "von " + Ganzzahl(fall.Hoch) + " " + nach(fall.HochCoup) + " auf " + Ganzzahl(fall.Tief) + " " +
           nach(fall.TiefCoup);
}

void SystemAlsText(const Statistik& s, Ausgabe& aus)
{
    aus.Text("Statistik: Das System");
    aus.Zeilenende();
    Posten(aus, "Coups", Ganzzahl(s.Coups()));
    Posten(aus, "abgelehnte Eingaben", Ganzzahl(s.AbgelehnteEingaben()));
    Posten(aus, "Coups mit Einsatz", Ganzzahl(s.CoupsMitEinsatz()));
    Posten(aus, "Treffer (Gewinn 36)", Ganzzahl(s.Treffer()), Trefferbemerkung(s));
    Posten(aus, "Einsatz", Ganzzahl(s.Einsatz()));
    Posten(aus, "Gewinn", Ganzzahl(s.Gewinn()));
    Posten(aus, "Ergebnis (Gewinn - Einsatz)", Ganzzahl(s.Ergebnis()));
    const auto fehler = s.Standardfehler();
    Posten(aus, "Rendite je Stück Einsatz", ProzentOder(s.Rendite()),
           fehler ? "Standardfehler " + Prozent(*fehler, 2) : std::string());
    Posten(aus, "Erwartung der Bank (-1/37)", Prozent(Statistik::Bankerwartung, 2), Abstandsbemerkung(s));
    Posten(aus, "Neustarts 32 Neustartgrenze", Ganzzahl(s.Neustarts().Neustartgrenze));
    Posten(aus, "Neustarts 33 Verlustgrenze", Ganzzahl(s.Neustarts().Verlustgrenze));
    Posten(aus, "Neustarts 34 Gewinnstop", Ganzzahl(s.Neustarts().Gewinnstop));
    Posten(aus, "tiefster Fall des Ergebnisses", Ganzzahl(s.TiefsterFall().Tiefe), Fallbemerkung(s.TiefsterFall()));
    const std::int64_t serie = s.LaengsteSerieOhneTreffer();
    Posten(aus, "längste Serie ohne Treffer", Ganzzahl(serie),
           serie > 0 ? "Coups mit Einsatz, ab Coup " + Ganzzahl(s.LaengsteSerieOhneTrefferAb()) : std::string());
}

void ChiQuadratAlsText(const Statistik& s, Ausgabe& aus)
{
    const auto chiQuadrat = s.ChiQuadrat();
    std::string bemerkung;
    if (!chiQuadrat)
        bemerkung = "keine Zahlen";
    else if (!s.ChiQuadratAussagekraeftig())
        bemerkung = "nicht aussagekräftig: unter " + std::to_string(Statistik::MindestzahlChiQuadrat) +
                    " Zahlen ist die erwartete Anzahl je Zahl kleiner als 5";
    else
        bemerkung = "36 Freiheitsgrade, p = " + Dezimal(*s.PWert(), 4);
    Posten(aus, "Chi-Quadrat gegen einen fairen Kessel", chiQuadrat ? Dezimal(*chiQuadrat, 2) : std::string(Fehlt),
           bemerkung);
}

void WiederholungAlsText(const Statistik& s, Ausgabe& aus)
{
    const Statistik::Wiederholung& w = s.LaengsteWiederholung();
    if (w.Laenge == 0) {
        Posten(aus, "längste Wiederholung einer Zahl", std::string(Fehlt));
        return;
    }
    Posten(aus, "längste Wiederholung einer Zahl", Ganzzahl(w.Laenge),
           "die " + std::to_string(w.Zahl) + " ab Zeile " + std::to_string(w.Zeile) + "; fairer Kessel: im Mittel " +
               Ungefaehr(Statistik::ErwarteteWiederholungen(w.Laenge, s.Coups())) + " Serien von " +
               std::to_string(w.Laenge) + " oder mehr in " + Ganzzahl(s.Coups()) + " Coups");
    if (s.WiederholungVerdaechtig()) {
        aus.Text("  wahrscheinlich ein Erfassungsfehler: Zeile " + std::to_string(w.Zeile) + " prüfen");
        aus.Zeilenende();
    }
}

void ZahlenAlsText(const Statistik& s, Ausgabe& aus)
{
    Rechts(aus, "Zahl", BreiteZahl);
    Rechts(aus, "Anzahl", BreiteAnzahl);
    Rechts(aus, "Anteil", BreiteAnteil);
    Rechts(aus, "Coups seit", BreiteSeit);
    Rechts(aus, "längste Abwesenheit", BreiteAbwesenheit);
    aus.Zeilenende();
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        Rechts(aus, std::to_string(zahl), BreiteZahl);
        Rechts(aus, Ganzzahl(s.Anzahl(zahl)), BreiteAnzahl);
        const std::string anteil =
            s.Coups() > 0 ? Prozent(static_cast<double>(s.Anzahl(zahl)) / static_cast<double>(s.Coups()), 2)
                          : std::string(Fehlt);
        Rechts(aus, anteil, BreiteAnteil);
        const auto seit = s.CoupsSeit(zahl);
        Rechts(aus, seit ? Ganzzahl(*seit) : std::string("nie"), BreiteSeit);
        Rechts(aus, Ganzzahl(s.LaengsteAbwesenheit(zahl)), BreiteAbwesenheit);
        aus.Zeilenende();
    }
}

void PermanenzAlsText(const Statistik& s, Ausgabe& aus)
{
    aus.Text("Statistik: Die Permanenz");
    aus.Zeilenende();
    Posten(aus, "Zahlen", Ganzzahl(s.Coups()), "erwartet je Zahl " + Dezimal(s.ErwarteteAnzahl(), 1));
    ChiQuadratAlsText(s, aus);
    WiederholungAlsText(s, aus);
    aus.Zeilenende();
    ZahlenAlsText(s, aus);
}

// --- JSON

void SystemAlsJson(const Statistik& s, std::string& ziel)
{
    JsonObjekt o(ziel);
    o.Ganzzahl("coups", s.Coups());
    o.Ganzzahl("abgelehnt", s.AbgelehnteEingaben());
    o.Ganzzahl("coupsMitEinsatz", s.CoupsMitEinsatz());
    o.Ganzzahl("treffer", s.Treffer());
    o.Kommazahl("trefferquote", s.Trefferquote());
    o.Kommazahl("trefferquoteFair", s.FaireTrefferquote());
    o.Ganzzahl("einsatz", s.Einsatz());
    o.Ganzzahl("gewinn", s.Gewinn());
    o.Ganzzahl("ergebnis", s.Ergebnis());
    o.Kommazahl("rendite", s.Rendite());
    o.Kommazahl("standardfehler", s.Standardfehler());
    o.Kommazahl("bankerwartung", Statistik::Bankerwartung);
    o.Kommazahl("abstandInStandardfehlern", s.AbstandZurBank());
    JsonObjekt neustarts(o.Schluessel("neustarts"));
    neustarts.Ganzzahl("32", s.Neustarts().Neustartgrenze);
    neustarts.Ganzzahl("33", s.Neustarts().Verlustgrenze);
    neustarts.Ganzzahl("34", s.Neustarts().Gewinnstop);
    neustarts.Ende();
    const Statistik::Fall& f = s.TiefsterFall();
    JsonObjekt fall(o.Schluessel("tiefsterFall"));
    fall.Ganzzahl("tiefe", f.Tiefe);
    fall.Ganzzahl("hoch", f.Hoch);
    fall.Ganzzahl("hochNachCoup", f.HochCoup);
    fall.Ganzzahl("tief", f.Tief);
    fall.Ganzzahl("tiefNachCoup", f.TiefCoup);
    fall.Ende();
    JsonObjekt serie(o.Schluessel("laengsteSerieOhneTreffer"));
    serie.Ganzzahl("coups", s.LaengsteSerieOhneTreffer());
    serie.Ganzzahl("abCoup", s.LaengsteSerieOhneTrefferAb());
    serie.Ende();
    o.Ende();
}

// A value for each number of the wheel, null where it has none.
template <typename Wert>
void Feld(std::string& ziel, Wert wert)
{
    ziel += '[';
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        if (zahl > 0) ziel += ',';
        const std::optional<std::int64_t> w = wert(zahl);
        ziel += w ? rahmen::Ziffernfolge(*w) : "null";
    }
    ziel += ']';
}

void PermanenzAlsJson(const Statistik& s, std::string& ziel)
{
    JsonObjekt o(ziel);
    o.Ganzzahl("zahlen", s.Coups());
    o.Kommazahl("erwartetJeZahl", s.ErwarteteAnzahl());
    Feld(o.Schluessel("anzahl"), [&](int z) { return std::optional<std::int64_t>(s.Anzahl(z)); });
    Feld(o.Schluessel("coupsSeit"), [&](int z) { return s.CoupsSeit(z); });
    Feld(o.Schluessel("laengsteAbwesenheit"),
         [&](int z) { return std::optional<std::int64_t>(s.LaengsteAbwesenheit(z)); });
    JsonObjekt chi(o.Schluessel("chiQuadrat"));
    chi.Kommazahl("wert", s.ChiQuadrat());
    chi.Ganzzahl("freiheitsgrade", AnzahlZahlen - 1);
    chi.Kommazahl("p", s.ChiQuadratAussagekraeftig() ? s.PWert() : std::nullopt);
    chi.Wahrheit("aussagekraeftig", s.ChiQuadratAussagekraeftig());
    chi.Ende();
    const Statistik::Wiederholung& w = s.LaengsteWiederholung();
    JsonObjekt wiederholung(o.Schluessel("laengsteWiederholung"));
    wiederholung.Ganzzahl("laenge", w.Laenge);
    const auto wennGefallen = [&](std::int64_t wert) {
        return w.Laenge > 0 ? std::optional<std::int64_t>(wert) : std::nullopt;
    };
    wiederholung.Ganzzahl("zahl", wennGefallen(w.Zahl));
    wiederholung.Ganzzahl("zeile", wennGefallen(w.Zeile));
    wiederholung.Kommazahl("erwartet", Statistik::ErwarteteWiederholungen(w.Laenge, s.Coups()));
    wiederholung.Wahrheit("erfassungsfehler", s.WiederholungVerdaechtig());
    wiederholung.Ende();
    o.Ende();
}

}  // namespace

void StatistikAlsText(const Statistik& statistik, Ausgabe& aus)
{
    aus.Zeilenende();
    SystemAlsText(statistik, aus);
    aus.Zeilenende();
    PermanenzAlsText(statistik, aus);
}

void StatistikAlsJson(const Statistik& statistik, Ausgabe& aus)
{
    std::string text;
    JsonObjekt o(text);
    JsonObjekt inhalt(o.Schluessel("statistik"));
    SystemAlsJson(statistik, inhalt.Schluessel("system"));
    PermanenzAlsJson(statistik, inhalt.Schluessel("permanenz"));
    inhalt.Ende();
    o.Ende();
    aus.Text(text);
    aus.Zeilenende();
}

}  // namespace tarvello::bericht
