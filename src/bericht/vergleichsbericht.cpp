/*
 * Turns a finished comparison of variants into a text report or a JSON line. For the text, one
 * table sets the variants side by side and another shows the paired differences, followed by notes
 * and a verdict per difference; VergleichSchreiben puts them in order. The JSON path passes on the
 * figures themselves instead of formatted cells. Both need at least one variant, since the first
 * is read without a check and serves as the reference. Differences name their variant by a number
 * counted from 1, not by its index.
 */
#include "bericht/vergleichsbericht.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "backtest/vorspann.h"
#include "bericht/bausteine.h"
#include "bericht/jsonobjekt.h"
#include "bericht/simulationsbericht.h"
#include "bericht/textsatz.h"
#include "bericht/zahltext.h"
#include "rahmen/ausgabe.h"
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

// The sign comes from the caller, not from the value: a limit of 50 reads "+50" as a win limit and
// "-50" as a loss limit. Without a limit the cell shows Fehlt.
std::string Stopptext(const std::optional<std::int32_t>& stopp, char vorzeichen)
{
    return stopp ? vorzeichen + Ganzzahl(*stopp) : std::string(Fehlt);
}

// A row with one text per variant.
template <typename Text>
std::vector<Tabellenzelle> Zeile(std::string name, const std::vector<Variantenergebnis>& varianten, Text text)
{
    // The braces make a row of one cell, the label; the loop then appends a cell per variant, in
    // the order of the columns.
    std::vector<Tabellenzelle> zeile{std::move(name)};
    for (const Variantenergebnis& v : varianten) zeile.emplace_back(text(v, v.Ergebnis.Zahlen, v.Ergebnis.Summen));
    return zeile;
}

// The label column, then a column per variant, left-aligned as the
// settings and games in them are words.
Berichtstabelle Variantenspalten(std::vector<std::string> koepfe)
{
    Berichtstabelle tabelle;
    tabelle.Beschriftungsspalte = true;
    tabelle.Spalten.push_back({"Posten", Ausrichtung::Links});
    for (std::string& kopf : koepfe) tabelle.Spalten.push_back({std::move(kopf), Ausrichtung::Links});
    return tabelle;
}

// Writes only the settings the variant sets itself, so an absent key means that the variant leaves
// that setting alone. The nested object must be ended before the caller writes its next key.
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

// A share with its sign, "+29,4 %" and "-31,2 %".
std::string ProzentMitVorzeichen(double anteil, int stellen)
{
    const std::string text = Prozent(anteil, stellen);
    // The plus depends on the rounded text, not on the share alone: with one decimal 0.294 gives
    // "+29,4 %", but 0.0004 rounds to "0,0 %" and gets no sign. A minus comes from Prozent itself.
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
// Five decimals, as returns per piece lie near 1/37, about 0.027, and differences between them
// would vanish at two.
std::string Ertragszahl(const Paardifferenz& d) { return MitVorzeichen(d.Ertrag, 5); }
std::string Einsatzzahl(const Paardifferenz& d) { return MitVorzeichen(d.EinsatzMittel, 2); }
// Needs EinsatzAnteil to be present, as it is dereferenced unchecked; both Einsatzzelle and
// Einsatzurteil ask for it first.
std::string Einsatzanteil(const Paardifferenz& d) { return ProzentMitVorzeichen(*d.EinsatzAnteil, 1); }

// The three tested cells take their figure from the same helpers as the verdicts, so table and
// sentence cannot differ in rounding.
Tabellenzelle Ergebniszelle(const Paardifferenz& d) { return Testzelle(Ergebniszahl(d), d.Ergebnistest); }
Tabellenzelle Erwartungszelle(const Paardifferenz& d) { return Testzelle(Erwartungszahl(d), d.Erwartungstest); }
Tabellenzelle Ertragszelle(const Paardifferenz& d) { return Testzelle(Ertragszahl(d), d.Ertragstest); }

// No test stands behind the stake, so this is a plain text that never gets a mark. With a share it
// reads like "+12,50 (+29,4 %)", without one just "+12,50".
std::string Einsatzzelle(const Paardifferenz& d)
{
    return d.EinsatzAnteil ? Einsatzzahl(d) + " (" + Einsatzanteil(d) + ")" : Einsatzzahl(d);
}

// The stake and what it makes of the expected result, in words.
std::string Einsatzurteil(const Paardifferenz& d, Int128 einsatz, Int128 referenz)
{
    // The totals are compared as whole numbers, so equality is exact and not a matter of rounding.
    // Past this return one side stakes strictly more, which lets a single bool choose between
    // "mehr" and "weniger".
    if (einsatz == referenz)
        return einsatz == 0 ? "setzt wie die Referenz nie, also kein Unterschied im erwarteten Ergebnis"
                            : "setzt im Mittel gleich viel, also kein Unterschied im erwarteten Ergebnis";
    const bool mehr = einsatz > referenz;
    // A variant that never bets is caught first, or it would read as staking 100 % less. The last
    // branch has no share to quote and says "mehr" outright, which fits a reference that stakes
    // nothing.
    std::string text = einsatz == 0 ? "setzt nie"
                       : d.EinsatzAnteil
                           ? "setzt " + Betrag(Einsatzanteil(d)) + (mehr ? " mehr" : " weniger")
                           : "setzt " + Betrag(Einsatzzahl(d)) + " Stücke je Sitzung mehr";
    // The sign is dropped and the direction word follows the stake, because on a fair wheel the
    // expected loss grows with it: 37 pieces more per session cost 1 piece more. A difference that
    // is the same in every session counts as established even without a mark.
    if (d.Erwartungstest.Markiert || d.Erwartungstest.JedeSitzungGleich)
        return text + " und verliert deshalb im Mittel " + Betrag(Erwartungszahl(d)) + " Stücke" +
               (mehr ? " mehr" : " weniger") + " je Sitzung" +
               (d.Erwartungstest.JedeSitzungGleich ? ", in jeder Sitzung gleich" : "");
    // Here the figure keeps its sign, as no word tells its direction.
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
    // A difference of exactly 0 has no direction, so the sentence ends before the signs are
    // compared.
    if (d.ErgebnisMittel == 0 || d.ErwartetMittel == 0) return text;
    if ((d.ErgebnisMittel > 0) == (d.ErwartetMittel > 0)) return text + ": zeigt in dieselbe Richtung";
    return text + ": zeigt in die andere Richtung, das Glück der Treffer überwiegt hier den Unterschied im Einsatz";
}

// The return per piece is -1/37 for every variant on a fair wheel: its
// difference is a check of the simulation, and the verdict says so.
std::string Ertragsurteil(const Paardifferenz& d)
{
    // Without a return the clause disappears entirely. Otherwise it brings its own "; ", because
    // Urteile appends it directly to the measured part.
    if (!d.Ertrag) return "";
    return "; je gesetztem Stück " + Ertragszahl(d) + ", nur eine Prüfung der Simulation (bei einem fairen Kessel "
           "verliert jede Variante je Stück gleich viel)";
}

// Why a test has no finite z, for a reader of the JSON: null where it has one.
void TestAlsJson(JsonObjekt& objekt, const std::string& name, const Differenztest& test)
{
    // Each test yields three keys built from the name: for "ertrag" these are ertrag_z,
    // ertrag_z_grund and ertrag_holm. A z is passed on only when Lage says it is finite, whatever
    // Z holds.
    objekt.Kommazahl(name + "_z", test.Lage == simulation::Zlage::Endlich ? test.Z : std::nullopt);
    // There is no default: a further Zlage without its own case would leave out the reason key.
    switch (test.Lage) {
    case simulation::Zlage::Endlich: objekt.Null(name + "_z_grund"); break;
    case simulation::Zlage::Unendlich: objekt.Text(name + "_z_grund", "unendlich"); break;
    case simulation::Zlage::KeineDifferenz: objekt.Text(name + "_z_grund", "keine_differenz"); break;
    case simulation::Zlage::KeinFehler: objekt.Text(name + "_z_grund", "kein_standardfehler"); break;
    }
    objekt.Wahrheit(name + "_holm", test.Markiert);
}

}  // namespace

// This constructor also sets Geprueft, so the cell counts as tested even when neither flag is set.
// A column with Markenplatz then keeps the mark's place blank.
Tabellenzelle Testzelle(std::string text, const simulation::Differenztest& test)
{
    return {std::move(text), test.Markiert, test.JedeSitzungGleich};
}

// The family the marks account for: its size, its level and the thresholds
// of its steps.
void HolmAlsJson(JsonObjekt& objekt, std::size_t vergleiche, std::uint64_t sitzungen)
{
    JsonObjekt holm(objekt.Schluessel("holm"));
    holm.Ganzzahl("vergleiche", rahmen::Int128(vergleiche));
    holm.Kommazahl("niveau", simulation::HolmNiveau);
    // One less than the number of sessions, as the test works on one paired difference per
    // session. The guard keeps 0 sessions from wrapping around to a huge unsigned number.
    holm.Ganzzahl("freiheitsgrade", rahmen::Int128(sitzungen > 0 ? sitzungen - 1 : 0));
    // Below this number of sessions no marks are given, so null stands in place of a list of
    // thresholds.
    if (sitzungen < simulation::WenigstensSitzungenFuerMarken) {
        holm.Null("schwellen");
    } else {
        // The array is built by hand in the string that Schluessel returns, so nothing else may be
        // written to holm until the bracket is closed.
        std::string& schwellen = holm.Schluessel("schwellen") += '[';
        for (const double schwelle : simulation::HolmSchwellen(vergleiche, sitzungen)) {
            // A last character of "[" means that no threshold has been written yet; after a number
            // it is something else, and a comma is due.
            if (schwellen.back() != '[') schwellen += ',';
            JsonObjekt::KommazahlAnhaengen(schwellen, schwelle);
        }
        schwellen += ']';
    }
    holm.Ende();
}

// Adds its keys to an object that the caller has opened and will end. The figures go in unrounded,
// unlike in the table.
void DifferenzSchluessel(JsonObjekt& objekt, const simulation::Paardifferenz& d)
{
    objekt.Kommazahl("ergebnis_mittel", d.ErgebnisMittel);
    objekt.Kommazahl("ergebnis_standardfehler", d.ErgebnisFehler);
    objekt.Kommazahl("ertrag", d.Ertrag);
    // An error without its return would mean nothing, so it is held back when Ertrag is absent, as
    // in the difference table.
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

Berichtstabelle Variantentabelle(const simulation::Vergleichsergebnis& vergleich)
{
    const auto& v = vergleich.Varianten;
    std::vector<std::string> koepfe;
    // Numbered from 1 to match Paardifferenz::Variante; index 0 is the reference, giving "Variante
    // 1 (Referenz)".
    for (std::size_t i = 0; i < v.size(); ++i)
        koepfe.push_back("Variante " + std::to_string(i + 1) + (i == 0 ? " (Referenz)" : ""));
    Berichtstabelle tabelle = Variantenspalten(std::move(koepfe));
    using S = simulation::Simulationssummen;
    // Appends one row per call, so the order of the calls below is the order of the rows. Each
    // callback takes the same three arguments, as Zeile passes them all, and leaves unnamed those
    // it does not use.
    const auto zeile = [&](std::string name, auto text) { tabelle.Zeilen.push_back(Zeile(std::move(name), v, text)); };
    // This row shows what the variant changes; the settings rows after it show the values its run
    // used, taken from the Auftrag or the sums.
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
    // DezimalOder is for figures that may be missing, such as a standard error; Dezimal is for
    // those that are always there.
    zeile("  Standardfehler", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return DezimalOder(k.ErgebnisFehler, 2);
    });
    zeile("Erwartetes Ergebnis aus dem Einsatz", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return Dezimal(k.ErwartetesErgebnis, 2);
    });
    zeile("  Standardfehler", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return DezimalOder(k.ErwartetesErgebnisFehler, 2);
    });
    // The same index picks the level for the label and the value from Perzentile, so the two
    // arrays must keep the same order.
    for (std::size_t p = 0; p < Kennzahlen::Perzentilstufen.size(); ++p)
        zeile("Endsaldo, " + std::to_string(Kennzahlen::Perzentilstufen[p]) + " %-Perzentil",
              [p](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Ganzzahl(k.Perzentile[p]); });
    zeile("Sitzungen im Plus", [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Prozent(k.AnteilVorne, 1); });
    zeile("Sitzungen ausgeglichen",
          [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Prozent(k.AnteilGleich, 1); });
    zeile("Sitzungen im Minus", [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Prozent(k.AnteilHinten, 1); });
    // Without a limit the cell shows Fehlt rather than 0 %, which keeps "no limit set" apart from
    // "limit never reached". The row for the loss limit does the same.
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
    // The indices 0, 1 and 2 must follow the order 32, 33, 34 given in the label.
    zeile("Neustarts je Sitzung (32/33/34)", [](const Variantenergebnis&, const Kennzahlen& k, const S&) {
        return Dezimal(k.NeustartsJeSitzung[0], 2) + " / " + Dezimal(k.NeustartsJeSitzung[1], 2) + " / " +
               Dezimal(k.NeustartsJeSitzung[2], 2);
    });
    zeile("Ruiniert", [](const Variantenergebnis&, const Kennzahlen& k, const S&) { return Prozent(k.AnteilRuiniert, 2); });
    return tabelle;
}

Berichtstabelle Differenzentabelle(const simulation::Vergleichsergebnis& vergleich)
{
    std::vector<std::string> koepfe;
    // The heading reads as a subtraction, "Variante 2 − 1": positive figures mean that the variant
    // lies above the reference.
    for (const Paardifferenz& d : vergleich.Differenzen)
        koepfe.push_back("Variante " + std::to_string(d.Variante) + " − 1");
    Berichtstabelle tabelle = Variantenspalten(std::move(koepfe));
    // The rows are created first with their labels alone; each difference then adds one cell to
    // every row, which makes it a column.
    for (const char* name : {"Ergebnis je Sitzung", "  Standardfehler (gepaart)", "Einsatz je Sitzung",
                             "Erwartetes Ergebnis aus dem Einsatz", "  Standardfehler (gepaart)",
                             "Ertrag je gesetztem Stück", "  Standardfehler (gepaart)", "Sitzungen besser",
                             "Sitzungen gleich", "Sitzungen schlechter"})
        tabelle.Zeilen.push_back({std::string(name)});
    for (const Paardifferenz& d : vergleich.Differenzen) {
        // These ten values must match the ten labels above in number and order. The loop below
        // runs over the rows, so a label without a value would read past the end of this array.
        const Tabellenzelle werte[] = {Ergebniszelle(d),
                                     DezimalOder(d.ErgebnisFehler, 2),
                                     Einsatzzelle(d),
                                     Erwartungszelle(d),
                                     DezimalOder(d.ErwartetFehler, 2),
                                     Ertragszelle(d),
                                     d.Ertrag ? DezimalOder(d.ErtragFehler, 5) : std::string(Fehlt),
                                     Prozent(d.Besser, 1),
                                     Prozent(d.Gleich, 1),
                                     Prozent(d.Schlechter, 1)};
        for (std::size_t i = 0; i < tabelle.Zeilen.size(); ++i) tabelle.Zeilen[i].push_back(werte[i]);
    }
    return tabelle;
}

std::vector<std::string> Vergleichshinweise(const simulation::Vergleichsergebnis& vergleich)
{
    // The family is as large as the number of differences, one per variant besides the reference.
    // The session count is taken from the reference and stands for all variants.
    return {Holmabsatz(vergleich.Differenzen.size(), vergleich.Varianten.front().Ergebnis.Summen.Sitzungen,
                       Zeilenfamilie),
            Erwartungsabsatz(true) +
                " Die gemessene Differenz ist darum nur die Prüfung der erwarteten und trägt keine Marke, ebenso die "
                "des Ertrags je gesetztem Stück, der bei einem fairen Kessel für jede Variante " +
                std::string(Hausanteil) + " ist."};
}

std::vector<std::string> Urteile(const simulation::Vergleichsergebnis& vergleich)
{
    std::vector<std::string> urteile;
    // Einsatzurteil gets totals over all sessions; they order the variants as the means do as long
    // as each ran the same number of sessions.
    const Int128 referenz = vergleich.Varianten.front().Ergebnis.Summen.Einsatz;
    for (const Paardifferenz& d : vergleich.Differenzen) {
        // Variante counts from 1 and the vector from 0: variant 2 is at index 1.
        const Int128 einsatz = vergleich.Varianten[d.Variante - 1].Ergebnis.Summen.Einsatz;
        // The parts form a single sentence: number, stake with expected result, measured check,
        // then the return if there is one, closed by the full stop here.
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

std::vector<Posten> Vergleichskopf(const simulation::Vergleichsergebnis& vergleich, bool seedGezogen)
{
    // The run's lines come from the reference's Auftrag alone, so they should hold only what the
    // variants share; what differs belongs in the table of variants.
    std::vector<Posten> kopf = Laufkopf(vergleich.Varianten.front().Auftrag, seedGezogen);
    kopf.push_back({"Referenz", "Variante 1 (" + vergleich.Varianten.front().Einstellungen.Text() + ")", {}, {}});
    return kopf;
}

void VergleichSchreiben(Ausgabe& aus, const simulation::Vergleichsergebnis& vergleich, bool seedGezogen)
{
    aus.Text(Vergleichsueberschrift(vergleich));
    aus.Zeilenende();
    for (const Posten& zeile : Vergleichskopf(vergleich, seedGezogen)) BeschriftetSchreiben(aus, zeile.Name, zeile.Wert);
    // The block before has already ended its last line, so this line end gives an empty line
    // between sections; the ones after the tables and the notes work alike.
    aus.Zeilenende();
    TabelleSchreiben(aus, Variantentabelle(vergleich));
    aus.Zeilenende();
    aus.Text("Gepaarte Differenz zur Referenz (Variante 1), Sitzung für Sitzung auf denselben Zahlen:");
    aus.Zeilenende();
    TabelleSchreiben(aus, Differenzentabelle(vergleich));
    aus.Zeilenende();
    AbsaetzeSchreiben(aus, Vergleichshinweise(vergleich));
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
    JsonZeileSchreiben(aus, "vergleich", [&](JsonObjekt& innen) {
        std::string& varianten = innen.Schluessel("varianten") += '[';
        for (const Variantenergebnis& v : vergleich.Varianten) {
            // Comparing addresses finds the first element, which works only because the loop
            // variable is a reference; with a copy, a comma would precede the first object too.
            if (&v != &vergleich.Varianten.front()) varianten += ',';
            JsonObjekt objekt(varianten);
            EinstellungenAlsJson(objekt, v.Einstellungen);
            ZusammenfassungsSchluessel(objekt, Laufbeschreibung::Aus(v.Auftrag, false), v.Ergebnis);
            objekt.Ende();
        }
        varianten += ']';
        // The array of variants has to be closed before this key is begun, as its elements were
        // appended directly to the string.
        std::string& differenzen = innen.Schluessel("differenzen") += '[';
        for (const simulation::Paardifferenz& d : vergleich.Differenzen) {
            if (&d != &vergleich.Differenzen.front()) differenzen += ',';
            JsonObjekt objekt(differenzen);
            // The number counts from 1 as in the text report, so a reader of the JSON finds the
            // variant at this number less one in "varianten".
            objekt.Ganzzahl("variante", rahmen::Int128{d.Variante});
            DifferenzSchluessel(objekt, d);
            objekt.Ende();
        }
        differenzen += ']';
        // The Holm data is written once for the whole comparison, since all differences share one
        // family, with the same count and sessions that the notes use.
        HolmAlsJson(innen, vergleich.Differenzen.size(), vergleich.Varianten.front().Ergebnis.Summen.Sitzungen);
    });
}

}  // namespace tarvello::bericht
