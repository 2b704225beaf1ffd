/*
 * Writes a finished Statistik either as German text blocks or as one JSON line. The text side
 * takes ready-made lines and table rows from statistikposten and only aligns them in columns. The
 * JSON side reads the Statistik itself, so its keys have to stay in step with the paths that the
 * Posten carry for the same figures. Nested JSON objects append to their parent's string and are
 * ended before the parent gets its next key.
 */
#include "bericht/statistikbericht.h"

#include <array>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

#include "backtest/statistik.h"
#include "bericht/jsonobjekt.h"
#include "bericht/statistikposten.h"
#include "rahmen/ausgabe.h"
#include "rahmen/utf8.h"
#include "rahmen/zahlformat.h"

namespace tarvello::bericht {
namespace {

using backtest::Statistik;
using rahmen::Ausgabe;

// Widths count characters, not bytes. The longest name from statistikposten, "Chi-Quadrat gegen
// einen fairen Kessel", has 37, so one blank is left before the value's own column.
constexpr std::size_t BreiteName = 38;
constexpr std::size_t BreiteWert = 12;
constexpr std::string_view Abstand = "   ";

// Columns of the table per number.
constexpr std::size_t BreiteZahl = 6;
constexpr std::size_t BreiteAnzahl = 12;
constexpr std::size_t BreiteAnteil = 10;
constexpr std::size_t BreiteSeit = 14;
// The heading "längste Abwesenheit" has 19 characters, so 22 keeps three blanks between it and the
// column before.
constexpr std::size_t BreiteAbwesenheit = 22;

// Pads on the left up to `breite`. Text that is too wide is written whole and shifts the rest of
// its line; nothing is cut off.
void Rechts(Ausgabe& aus, std::string_view text, std::size_t breite)
{
    const std::size_t laenge = rahmen::Zeichenzahl(text);
    // The comparison has to come before the subtraction: both are unsigned, and a longer text
    // would wrap round to a huge number of blanks.
    if (laenge < breite) aus.Leerzeichen(breite - laenge);
    aus.Text(text);
}

// One line of a block: "  name ……… value   remark".
void Zeile(Ausgabe& aus, const Posten& posten)
{
    aus.Text("  ");
    aus.Text(posten.Name);
    const std::size_t laenge = rahmen::Zeichenzahl(posten.Name);
    if (laenge < BreiteName) aus.Leerzeichen(BreiteName - laenge);
    Rechts(aus, posten.Wert, BreiteWert);
    // The gap belongs to the remark, so a line without one ends right after its value.
    if (!posten.Bemerkung.empty()) {
        aus.Text(Abstand);
        aus.Text(posten.Bemerkung);
    }
    aus.Zeilenende();
}

void Block(Ausgabe& aus, std::string_view titel, const std::vector<Posten>& posten)
{
    aus.Text(titel);
    aus.Zeilenende();
    for (const Posten& p : posten) Zeile(aus, p);
}

void ZahlenAlsText(const Statistik& s, Ausgabe& aus)
{
    // Heading and rows share these widths, in the order of Zahlenspalten. A column added there
    // without a width here still compiles, but gets width 0 and runs on unpadded.
    constexpr std::array<std::size_t, Zahlenspalten.size()> breiten{BreiteZahl, BreiteAnzahl, BreiteAnteil,
                                                                    BreiteSeit, BreiteAbwesenheit};
    for (std::size_t spalte = 0; spalte < Zahlenspalten.size(); ++spalte)
        Rechts(aus, Zahlenspalten[spalte], breiten[spalte]);
    aus.Zeilenende();
    for (const Zahlenzeile& zeile : Zahlentafel(s)) {
        for (std::size_t spalte = 0; spalte < zeile.size(); ++spalte) Rechts(aus, zeile[spalte].Text, breiten[spalte]);
        aus.Zeilenende();
    }
}

void PermanenzAlsText(const Statistik& s, Ausgabe& aus)
{
    Block(aus, "Statistik: Die Permanenz", PermanenzPosten(s));
    // Stands directly below the longest repeat because PermanenzPosten puts that line last; the
    // two blanks match the indent of Zeile.
    if (const auto warnung = Erfassungswarnung(s)) {
        aus.Text("  " + *warnung);
        aus.Zeilenende();
    }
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
    // The rates are optional: without a stake there is nothing to divide by, and the key then
    // shows null instead of disappearing.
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
    // The rule numbers serve as keys here, as in the paths "system/neustarts/32" to "34" made by
    // Neustartposten.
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
        // A comma precedes each element but the first. The position is the number itself, so the
        // element at index 17 belongs to 17, and a missing value must still fill its place with
        // null.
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
    // CoupsSeit is already optional, empty for a number that has not fallen; the two counts beside
    // it are wrapped only to fit Feld.
    Feld(o.Schluessel("coupsSeit"), [&](int z) { return s.CoupsSeit(z); });
    Feld(o.Schluessel("laengsteAbwesenheit"),
         [&](int z) { return std::optional<std::int64_t>(s.LaengsteAbwesenheit(z)); });
    JsonObjekt chi(o.Schluessel("chiQuadrat"));
    chi.Kommazahl("wert", s.ChiQuadrat());
    chi.Ganzzahl("freiheitsgrade", AnzahlZahlen - 1);
    // With too few coups the statistic itself is still given but p is withheld, the same choice as
    // in ChiQuadratposten.
    chi.Kommazahl("p", s.ChiQuadratAussagekraeftig() ? s.PWert() : std::nullopt);
    chi.Wahrheit("aussagekraeftig", s.ChiQuadratAussagekraeftig());
    chi.Ende();
    const Statistik::Wiederholung& w = s.LaengsteWiederholung();
    JsonObjekt wiederholung(o.Schluessel("laengsteWiederholung"));
    wiederholung.Ganzzahl("laenge", w.Laenge);
    // Length 0 means that no number has fallen. Number and line then become null, since a plain 0
    // would read as the zero of the wheel.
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

// The leading empty line sets the report apart from what was written before it; the system comes
// first, then the permanence with its table.
void StatistikAlsText(const Statistik& statistik, Ausgabe& aus)
{
    aus.Zeilenende();
    Block(aus, "Statistik: Das System", SystemPosten(statistik));
    aus.Zeilenende();
    PermanenzAlsText(statistik, aus);
}

// The callback only fills the object it is given. Each of the two functions opens and ends its own
// object in the string that Schluessel returns, so "system" is complete before "permanenz" begins.
void StatistikAlsJson(const Statistik& statistik, Ausgabe& aus)
{
    JsonZeileSchreiben(aus, "statistik", [&](JsonObjekt& inhalt) {
        SystemAlsJson(statistik, inhalt.Schluessel("system"));
        PermanenzAlsJson(statistik, inhalt.Schluessel("permanenz"));
    });
}

}  // namespace tarvello::bericht
