/*
 * Turns a Statistik into display lines and table rows, each pairing German text with the raw
 * figures behind it. Small helpers build single lines, and SystemPosten and PermanenzPosten put
 * them in report order; Zahlentafel does the same for the table of numbers. Raw figures are filed
 * under their JSON path, so a renamed key in statistikbericht.cpp must be renamed here too.
 * Nothing is stored between calls.
 */
#include "bericht/statistikposten.h"

#include <cmath>

#include "backtest/statistik.h"
#include "core/spiel.h"
#include "bericht/zahltext.h"
#include "rahmen/zahlformat.h"

namespace tarvello::bericht {
namespace {

using backtest::Statistik;
using rahmen::Dezimal;
using rahmen::Ganzzahl;
using rahmen::Prozent;
using rahmen::Ungefaehr;

// Keeps a missing value missing rather than making it 0. Whole numbers stay exact as double up to
// 2^53.
std::optional<double> Zahl(std::optional<std::int64_t> wert)
{
    return wert ? std::optional<double>(static_cast<double>(*wert)) : std::nullopt;
}
// Always holds a value, yet returns an optional so that it can stand beside std::nullopt in a
// conditional, as in Wiederholungsposten.
std::optional<double> Zahl(std::int64_t wert) { return static_cast<double>(wert); }

// Undefined shares show the Fehlt mark, so that they cannot be mistaken for a real 0 %.
std::string ProzentOder(std::optional<double> anteil)
{
    return anteil ? Prozent(*anteil, 2) : std::string(Fehlt);
}

// The one check covers both rates: the fair rate is read without a test of its own, so it must be
// defined whenever Trefferquote is.
std::string Trefferbemerkung(const Statistik& s)
{
    if (!s.Trefferquote()) return {};
    return Prozent(*s.Trefferquote(), 2) + " der Coups mit Einsatz; fairer Kessel bei diesen Einsätzen: " +
           Prozent(*s.FaireTrefferquote(), 2);
}

// The sign moves into the word: -1.25 becomes "1,25 Standardfehler darunter". A distance of
// exactly 0 counts as "darüber".
std::string Abstandsbemerkung(const Statistik& s)
{
    const auto abstand = s.AbstandZurBank();
    if (!abstand) return {};
    return "die Rendite liegt " + Dezimal(std::fabs(*abstand), 2) + " Standardfehler " +
           (*abstand >= 0 ? "darüber" : "darunter");
}

// Empty when the result never fell. Otherwise it names both ends, for example "von 72 nach Coup 10
// auf 12 nach Coup 50".
std::string Fallbemerkung(const Statistik::Fall& fall)
{
    if (fall.Tiefe == 0) return {};
    const auto nach = [](std::int64_t coup) {
        // Coup 0 is the state before the first coup, so a high found there reads "am Anfang".
        return coup == 0 ? std::string("am Anfang") : "nach Coup " + Ganzzahl(coup);
    };
    return "von " + Ganzzahl(fall.Hoch) + " " + nach(fall.HochCoup) + " auf " + Ganzzahl(fall.Tief) + " " +
           nach(fall.TiefCoup);
}

// For plain counts of the system block only, as the prefix is fixed: "coups" is filed under
// "system/coups". Text and figure come from the same `wert` and cannot drift apart.
Posten Zaehlung(std::string name, std::string schluessel, std::int64_t wert)
{
    return {std::move(name), Ganzzahl(wert), {}, {{"system/" + std::move(schluessel), Zahl(wert)}}};
}

// `regel` goes into both the label and the key: "32" with "Neustartgrenze" gives "Neustarts 32
// Neustartgrenze" and "system/neustarts/32".
Posten Neustartposten(std::string_view regel, std::string_view name, std::int64_t wert)
{
    return {"Neustarts " + std::string(regel) + " " + std::string(name), Ganzzahl(wert), {},
            {{"system/neustarts/" + std::string(regel), Zahl(wert)}}};
}

// All five figures are attached even when there was no fall and the remark stays empty.
Posten Fallposten(const Statistik& s)
{
    const Statistik::Fall& f = s.TiefsterFall();
    return {"tiefster Fall des Ergebnisses", Ganzzahl(f.Tiefe), Fallbemerkung(f),
            {{"system/tiefsterFall/tiefe", Zahl(f.Tiefe)},
             {"system/tiefsterFall/hoch", Zahl(f.Hoch)},
             {"system/tiefsterFall/hochNachCoup", Zahl(f.HochCoup)},
             {"system/tiefsterFall/tief", Zahl(f.Tief)},
             {"system/tiefsterFall/tiefNachCoup", Zahl(f.TiefCoup)}}};
}

// A run of 0 has no starting coup worth naming, so the remark is dropped; the figure abCoup is
// passed on all the same.
Posten Serienposten(const Statistik& s)
{
    const std::int64_t serie = s.LaengsteSerieOhneTreffer();
    return {"längste Serie ohne Treffer", Ganzzahl(serie),
            serie > 0 ? "Coups mit Einsatz, ab Coup " + Ganzzahl(s.LaengsteSerieOhneTrefferAb()) : std::string(),
            {{"system/laengsteSerieOhneTreffer/coups", Zahl(serie)},
             {"system/laengsteSerieOhneTreffer/abCoup", Zahl(s.LaengsteSerieOhneTrefferAb())}}};
}

// The order of the cases matters: no numbers at all, then too few, and only in the last branch is
// p read, which relies on PWert being set once the test is meaningful. The limit follows from the
// expected count: 184 coups over 37 numbers give 4.97 each, 185 give 5.
Posten ChiQuadratposten(const Statistik& s)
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
    // The value is shown even below the limit, while p is left out. Kennwert figures are numbers,
    // so the yes/no becomes 1 or 0 where the JSON line has true or false.
    return {"Chi-Quadrat gegen einen fairen Kessel", chiQuadrat ? Dezimal(*chiQuadrat, 2) : std::string(Fehlt),
            bemerkung,
            {{"permanenz/chiQuadrat/wert", chiQuadrat},
             {"permanenz/chiQuadrat/freiheitsgrade", AnzahlZahlen - 1},
             {"permanenz/chiQuadrat/p", s.ChiQuadratAussagekraeftig() ? s.PWert() : std::nullopt},
             {"permanenz/chiQuadrat/aussagekraeftig", s.ChiQuadratAussagekraeftig() ? 1 : 0}}};
}

Posten Wiederholungsposten(const Statistik& s)
{
    const Statistik::Wiederholung& w = s.LaengsteWiederholung();
    const double erwartet = Statistik::ErwarteteWiederholungen(w.Laenge, s.Coups());
    // Without a repeat, number and line stay empty, because 0 is a number of the wheel.
    const auto wennGefallen = [&](std::int64_t wert) {
        return w.Laenge > 0 ? Zahl(wert) : std::nullopt;
    };
    // Built ahead of the early return, so that the line carries the same five keys whether or not
    // any number has fallen.
    std::vector<Kennwert> werte = {{"permanenz/laengsteWiederholung/laenge", Zahl(w.Laenge)},
                                   {"permanenz/laengsteWiederholung/zahl", wennGefallen(w.Zahl)},
                                   {"permanenz/laengsteWiederholung/zeile", wennGefallen(w.Zeile)},
                                   {"permanenz/laengsteWiederholung/erwartet", erwartet},
                                   {"permanenz/laengsteWiederholung/erfassungsfehler",
                                    s.WiederholungVerdaechtig() ? 1 : 0}};
    if (w.Laenge == 0) return {"längste Wiederholung einer Zahl", std::string(Fehlt), {}, std::move(werte)};
    return {"längste Wiederholung einer Zahl", Ganzzahl(w.Laenge),
            "die " + std::to_string(w.Zahl) + " ab Zeile " + std::to_string(w.Zeile) + "; fairer Kessel: im Mittel " +
                Ungefaehr(erwartet) + " Serien von " + std::to_string(w.Laenge) + " oder mehr in " +
                Ganzzahl(s.Coups()) + " Coups",
            std::move(werte)};
}

}  // namespace

// The order of the list is the order in the report. The standard error is fetched once for remark
// and figure, and can be missing on its own, which leaves just the remark empty.
std::vector<Posten> SystemPosten(const Statistik& s)
{
    const auto fehler = s.Standardfehler();
    return {
        Zaehlung("Coups", "coups", s.Coups()),
        Zaehlung("abgelehnte Eingaben", "abgelehnt", s.AbgelehnteEingaben()),
        Zaehlung("Coups mit Einsatz", "coupsMitEinsatz", s.CoupsMitEinsatz()),
        {"Treffer (Gewinn 36)", Ganzzahl(s.Treffer()), Trefferbemerkung(s),
         {{"system/treffer", Zahl(s.Treffer())},
          {"system/trefferquote", s.Trefferquote()},
          {"system/trefferquoteFair", s.FaireTrefferquote()}}},
        Zaehlung("Einsatz", "einsatz", s.Einsatz()),
        Zaehlung("Gewinn", "gewinn", s.Gewinn()),
        Zaehlung("Ergebnis (Gewinn - Einsatz)", "ergebnis", s.Ergebnis()),
        {"Rendite je Stück Einsatz", ProzentOder(s.Rendite()),
         fehler ? "Standardfehler " + Prozent(*fehler, 2) : std::string(),
         {{"system/rendite", s.Rendite()}, {"system/standardfehler", fehler}}},
        {"Erwartung der Bank (-1/37)", Prozent(Statistik::Bankerwartung, 2), Abstandsbemerkung(s),
         {{"system/bankerwartung", Statistik::Bankerwartung},
          {"system/abstandInStandardfehlern", s.AbstandZurBank()}}},
        Neustartposten("32", "Neustartgrenze", s.Neustarts().Neustartgrenze),
        Neustartposten("33", "Verlustgrenze", s.Neustarts().Verlustgrenze),
        Neustartposten("34", "Gewinnstop", s.Neustarts().Gewinnstop),
        Fallposten(s),
        Serienposten(s),
    };
}

// The longest repeat has to stay last: the text report prints Erfassungswarnung right below this
// block.
std::vector<Posten> PermanenzPosten(const Statistik& s)
{
    return {
        {"Zahlen", Ganzzahl(s.Coups()), "erwartet je Zahl " + Dezimal(s.ErwarteteAnzahl(), 1),
         {{"permanenz/zahlen", Zahl(s.Coups())}, {"permanenz/erwartetJeZahl", s.ErwarteteAnzahl()}}},
        ChiQuadratposten(s),
        Wiederholungsposten(s),
    };
}

// Names the line where the run begins, the same one as in the remark of Wiederholungsposten, so
// that the reader can find the entry.
std::optional<std::string> Erfassungswarnung(const Statistik& s)
{
    if (!s.WiederholungVerdaechtig()) return std::nullopt;
    return "wahrscheinlich ein Erfassungsfehler: Zeile " + std::to_string(s.LaengsteWiederholung().Zeile) +
           " prüfen";
}

// One row per number from 0 up, with the cells in the order of Zahlenspalten. Sorting needs the
// raw figure beside the text, since as text "10" would come before "9".
std::vector<Zahlenzeile> Zahlentafel(const Statistik& s)
{
    std::vector<Zahlenzeile> tafel;
    tafel.reserve(AnzahlZahlen);
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        const auto anteil = s.Anteil(zahl);
        // Empty for a number that has not fallen: the cell reads "nie" and has no figure to sort
        // by.
        const auto seit = s.CoupsSeit(zahl);
        tafel.push_back({Zelle{std::to_string(zahl), zahl},
                         Zelle{Ganzzahl(s.Anzahl(zahl)), Zahl(s.Anzahl(zahl))},
                         Zelle{ProzentOder(anteil), anteil},
                         Zelle{seit ? Ganzzahl(*seit) : std::string("nie"), Zahl(seit)},
                         Zelle{Ganzzahl(s.LaengsteAbwesenheit(zahl)), Zahl(s.LaengsteAbwesenheit(zahl))}});
    }
    return tafel;
}

}  // namespace tarvello::bericht
