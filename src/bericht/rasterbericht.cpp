/*
 * Presents the result of a grid of simulated settings, and of the second look at its best cell, as
 * a German text report and as one JSON line. For the text, tables, paragraphs and head lines are
 * first built as plain data, and RasterSchreiben puts them out in order; RasterAlsJson reads the
 * same result directly and writes nested objects into one shared text. Cells are held by an index
 * from zero but shown and exported counting from one. Both outputs need at least one cell and a
 * second look that is present, since the code dereferences raster.Blick without a check.
 */
#include "bericht/rasterbericht.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "bericht/bausteine.h"
#include "bericht/jsonobjekt.h"
#include "bericht/textsatz.h"
#include "bericht/vergleichsbericht.h"
#include "bericht/zahltext.h"
#include "rahmen/ausgabe.h"
#include "rahmen/zahlformat.h"
#include "simulation/kennzahlen.h"

namespace tarvello::bericht {
namespace {

using rahmen::Ausgabe;
using rahmen::Dezimal;
using rahmen::Ganzzahl;
using rahmen::Prozent;
using simulation::Differenztest;
using simulation::Kennzahlen;
using simulation::Paardifferenz;
using simulation::Rasterergebnis;
using simulation::Rasterzelle;

// Index 0 becomes "Zelle 1", in step with the JSON, which also adds one.
std::string Zellenname(std::size_t zelle)
{
    return "Zelle " + std::to_string(zelle + 1);
}

std::string Zellentext(const Rasterergebnis& raster, std::size_t zelle)
{
    return Zellenname(zelle) + " (" + raster.Zellen[zelle].Einstellungen.Text() + ")";
}

// The separator goes in only once the text has content, so a single axis gives just its name. Two
// axes with " × " between them give "maxverlust × sitzungsverlust".
std::string Achsentext(const Rasterergebnis& raster, std::string_view zwischen)
{
    std::string text;
    for (const simulation::Rasterachse& achse : raster.Achsen)
        text += (text.empty() ? "" : std::string(zwischen)) + achse.Name;
    return text;
}

// Builds one row whose cells must match the columns of Zellentabelle in number and order: the
// name, one value per axis, seven figures, four for the difference. With two axes that makes 14. A
// column added in one place has to be added in the other.
std::vector<Tabellenzelle> Zellenzeile(const Rasterergebnis& raster, std::size_t z)
{
    const Rasterzelle& zelle = raster.Zellen[z];
    const Kennzahlen& k = zelle.Ergebnis.Zahlen;
    std::string name = std::to_string(z + 1);
    // Cell 3 reads "3 Referenz", "3 beste" or, when it is both, "3 Referenz, beste"; the comma
    // depends on the first mark having been added already.
    if (z == raster.Referenz) name += " Referenz";
    if (z == raster.Beste) name += z == raster.Referenz ? ", beste" : " beste";
    std::vector<Tabellenzelle> zeile{std::move(name)};
    for (const std::int64_t wert : zelle.Werte) zeile.push_back(Ganzzahl(wert));
    zeile.insert(zeile.end(), {Dezimal(k.ErwartetesErgebnis, 2), DezimalOder(k.ErwartetesErgebnisFehler, 2),
                               Dezimal(k.MittleresErgebnis, 2), DezimalOder(k.ErgebnisFehler, 2),
                               Prozent(k.AnteilRuiniert, 2), Prozent(k.AnteilVorne, 1), Dezimal(k.MittlereCoups, 1)});
    if (zelle.Differenz) {
        const Paardifferenz& d = *zelle.Differenz;
        zeile.insert(zeile.end(), {Testzelle(MitVorzeichen(d.ErwartetMittel, 2), d.Erwartungstest),
                                   DezimalOder(d.ErwartetFehler, 2),
                                   Testzelle(MitVorzeichen(d.ErgebnisMittel, 2), d.Ergebnistest),
                                   DezimalOder(d.ErgebnisFehler, 2)});
    } else {
        // Four placeholders stand in for the missing difference, so the row stays as wide as the
        // others.
        zeile.insert(zeile.end(), 4, Tabellenzelle(std::string(Fehlt)));
    }
    return zeile;
}

// A lead with its standard error, "+3,10 ± 0,95".
std::string Vorsprungtext(double mittel, std::optional<double> fehler)
{
    std::string text = MitVorzeichen(mittel, 2);
    if (fehler) text += " ± " + Dezimal(*fehler, 2);
    return text;
}

// A tested lead, with its mark.
Tabellenzelle Vorsprung(double mittel, std::optional<double> fehler, const Differenztest& test)
{
    return Testzelle(Vorsprungtext(mittel, fehler), test);
}

// Leaves out the "±" part when there is no standard error, instead of showing a placeholder as the
// cell table does.
std::string Mittel(const Kennzahlen& k)
{
    return k.ErgebnisFehler ? Dezimal(k.MittleresErgebnis, 2) + " ± " + Dezimal(*k.ErgebnisFehler, 2)
                            : Dezimal(k.MittleresErgebnis, 2);
}

std::string Blickseed(std::uint64_t seed)
{
    return "Seed " + std::to_string(seed);
}

// Writes into an object the caller has opened and will close. Cells and both results of the second
// look go through here, so they carry the same keys and can be compared directly.
void KennzahlenAlsJson(JsonObjekt& objekt, const simulation::Simulationsergebnis& e)
{
    const Kennzahlen& k = e.Zahlen;
    objekt.Kommazahl("erwartetes_ergebnis", k.ErwartetesErgebnis);
    objekt.Kommazahl("erwartetes_ergebnis_standardfehler", k.ErwartetesErgebnisFehler);
    objekt.Kommazahl("ergebnis_mittel", k.MittleresErgebnis);
    objekt.Kommazahl("ergebnis_standardfehler", k.ErgebnisFehler);
    objekt.Kommazahl("ruin_anteil", k.AnteilRuiniert);
    objekt.Kommazahl("anteil_vorne", k.AnteilVorne);
    objekt.Kommazahl("coups_mittel", k.MittlereCoups);
    objekt.Ganzzahl("einsatz", e.Summen.Einsatz);
}

// Without a difference the key is still written, with null, so a reader finds it in each cell.
void DifferenzAlsJson(JsonObjekt& objekt, const std::optional<Paardifferenz>& d)
{
    if (!d) {
        objekt.Null("differenz");
        return;
    }
    // The inner object appends to the same text as the outer one, so it must be closed here before
    // the caller writes its next key.
    JsonObjekt differenz(objekt.Schluessel("differenz"));
    DifferenzSchluessel(differenz, *d);
    differenz.Ende();
}

void ZellenAlsJson(JsonObjekt& objekt, const Rasterergebnis& raster)
{
    // Schluessel returns a reference to the report's text, and the += hands that reference on. The
    // cells, their inner objects and the closing bracket are therefore all appended to one string,
    // and the order of the calls alone keeps the JSON well formed.
    std::string& zellen = objekt.Schluessel("zellen") += '[';
    for (std::size_t z = 0; z < raster.Zellen.size(); ++z) {
        if (z > 0) zellen += ',';
        JsonObjekt zelle(zellen);
        zelle.Ganzzahl("zelle", rahmen::Int128(z + 1));
        JsonObjekt werte(zelle.Schluessel("werte"));
        // Werte runs parallel to the axes: value a belongs to axis a, whose name becomes the key.
        for (std::size_t a = 0; a < raster.Achsen.size(); ++a)
            werte.Ganzzahl(raster.Achsen[a].Name, rahmen::Int128(raster.Zellen[z].Werte[a]));
        werte.Ende();
        KennzahlenAlsJson(zelle, raster.Zellen[z].Ergebnis);
        DifferenzAlsJson(zelle, raster.Zellen[z].Differenz);
        zelle.Ende();
    }
    zellen += ']';
}

void AchsenAlsJson(JsonObjekt& objekt, const Rasterergebnis& raster)
{
    std::string& achsen = objekt.Schluessel("achsen") += '[';
    for (const simulation::Rasterachse& a : raster.Achsen) {
        // The last character tells whether an axis has been written yet: after the opening bracket
        // it is "[", after a finished axis it is "}", and then a comma is needed.
        if (achsen.back() != '[') achsen += ',';
        JsonObjekt achse(achsen);
        achse.Text("name", a.Name);
        achse.Ganzzahl("von", rahmen::Int128(a.Von));
        // The end is taken from the axis's last index: with three values it is Wert(2). The axis
        // must therefore have at least one value.
        achse.Ganzzahl("bis", rahmen::Int128(a.Wert(a.Anzahl() - 1)));
        achse.Ganzzahl("schritt", rahmen::Int128(a.Schritt));
        achse.Ganzzahl("werte", rahmen::Int128(a.Anzahl()));
        achse.Ende();
    }
    achsen += ']';
}

// Needs raster.Blick. The objects for the best cell and the reference are opened and closed one
// after the other inside the outer one, which stays open until the luck figures are written.
void BlickAlsJson(JsonObjekt& objekt, const Rasterergebnis& raster)
{
    const simulation::ZweiterBlick& b = *raster.Blick;
    JsonObjekt blick(objekt.Schluessel("zweiter_blick"));
    blick.Ganzzahl("seed", rahmen::Int128(b.Seed));
    blick.Ganzzahl("zelle", rahmen::Int128(b.Beste + 1));
    JsonObjekt bester(blick.Schluessel("beste"));
    KennzahlenAlsJson(bester, b.Bester);
    bester.Ende();
    JsonObjekt referenz(blick.Schluessel("referenz"));
    KennzahlenAlsJson(referenz, b.Referenz);
    referenz.Ende();
    DifferenzAlsJson(blick, b.Differenz);
    // Glueck and its standard error become null when absent, while glueck_deutlich is written as
    // true or false in either case.
    blick.Kommazahl("glueck", b.Glueck);
    blick.Kommazahl("glueck_standardfehler", b.GlueckFehler);
    blick.Wahrheit("glueck_deutlich", b.GlueckDeutlich);
    blick.Ende();
}

}  // namespace

// The columns are set up in the order in which Zellenzeile fills its rows: cell, axes, seven
// figures, four for the difference.
Berichtstabelle Zellentabelle(const Rasterergebnis& raster)
{
    Berichtstabelle tabelle;
    tabelle.Spalten.push_back({"Zelle", Ausrichtung::Links});
    // Only the heading is given here; the column's other settings keep their defaults.
    for (const simulation::Rasterachse& achse : raster.Achsen) tabelle.Spalten.push_back({achse.Name});
    for (const char* kopf : {"Erwartet", "SE", "Ergebnis", "SE", "Ruiniert", "Im Plus", "Coups"})
        tabelle.Spalten.push_back({kopf});
    // The differences' figures stand one under the other, marked or not.
    for (const char* kopf : {"Δ erwartet", "SE", "Δ Ergebnis", "SE"})
        tabelle.Spalten.push_back({kopf, Ausrichtung::Rechts, true});
    for (std::size_t z = 0; z < raster.Zellen.size(); ++z) tabelle.Zeilen.push_back(Zellenzeile(raster, z));
    return tabelle;
}

// Sets the first look, read from the grid's own cells, beside the second look, read from
// raster.Blick, which must be present. Each row is a label and one text per look, so it must have
// three entries.
Berichtstabelle Blicktabelle(const Rasterergebnis& raster)
{
    const simulation::ZweiterBlick& b = *raster.Blick;
    const Rasterzelle& beste = raster.Zellen[raster.Beste];
    const Rasterzelle& referenz = raster.Zellen[raster.Referenz];
    Berichtstabelle tabelle;
    tabelle.Beschriftungsspalte = true;
    // The seed of the first look is read from the reference cell's order, that of the second from
    // the look itself.
    tabelle.Spalten = {{"", Ausrichtung::Links},
                       {"Erster Blick (" + Blickseed(referenz.Auftrag.Seed) + ")"},
                       {"Zweiter Blick (" + Blickseed(b.Seed) + ")"}};
    tabelle.Zeilen.push_back({"Ergebnis je Sitzung, " + Zellenname(raster.Beste), Mittel(beste.Ergebnis.Zahlen),
                              Mittel(b.Bester.Zahlen)});
    tabelle.Zeilen.push_back({"Ergebnis je Sitzung, Referenz", Mittel(referenz.Ergebnis.Zahlen),
                              Mittel(b.Referenz.Zahlen)});
    // The rows of the lead fill both columns, so they appear only if both looks have a difference.
    // Otherwise the table ends after the two rows of means.
    if (beste.Differenz && b.Differenz) {
        const Paardifferenz& erste = *beste.Differenz;
        const Paardifferenz& zweite = *b.Differenz;
        tabelle.Zeilen.push_back({"Vorsprung gemessen (gepaart)",
                                  Vorsprung(erste.ErgebnisMittel, erste.ErgebnisFehler, erste.Ergebnistest),
                                  Vorsprung(zweite.ErgebnisMittel, zweite.ErgebnisFehler, zweite.Ergebnistest)});
        tabelle.Zeilen.push_back({"Vorsprung erwartet aus dem Einsatz",
                                  Vorsprung(erste.ErwartetMittel, erste.ErwartetFehler, erste.Erwartungstest),
                                  Vorsprung(zweite.ErwartetMittel, zweite.ErwartetFehler, zweite.Erwartungstest)});
        // This row uses Vorsprungtext and not Vorsprung: no test belongs to the luck of the hits,
        // so it gets no mark.
        tabelle.Zeilen.push_back({"Glück der Treffer (gemessen − erwartet)",
                                  Vorsprungtext(erste.Trefferglueck, erste.TrefferglueckFehler),
                                  Vorsprungtext(zweite.Trefferglueck, zweite.TrefferglueckFehler)});
    }
    return tabelle;
}

// Returns three paragraphs: what the columns mean, the note on the Holm tests, and which cells are
// best, most often in plus and least often ruined. The wording follows the table's columns and the
// way the best cell is chosen, so a change to either has to be carried over here. The Holm
// paragraph gets the number of cells minus one, as the reference is not compared with itself: nine
// cells make eight comparisons. The number of sessions is read from the first cell.
std::vector<std::string> Rasterhinweise(const Rasterergebnis& raster)
{
    const Kennzahlen& beste = raster.Zellen[raster.Beste].Ergebnis.Zahlen;
    return {
        "Erwartet: Erwartetes Ergebnis aus dem Einsatz je Sitzung (mittlerer Einsatz mal " + std::string(Hausanteil) +
            ", " + std::string(Kesselanteil) +
            "); Ergebnis: das gemessene Ergebnis je Sitzung. Beide schätzen dasselbe, das gemessene trägt aber das "
            "Glück der Treffer und hat darum den viel größeren Standardfehler (SE). Δ ist die gepaarte Differenz zur "
            "Referenz, Sitzung für Sitzung auf denselben Zahlen; Δ Ergebnis ist die Prüfung von Δ erwartet und trägt "
            "keine Marke.",
        Holmabsatz(raster.Zellen.size() - 1, raster.Zellen.front().Ergebnis.Summen.Sitzungen, Spaltenfamilie),
        "Die beste Zelle ist " + Zellenname(raster.Beste) +
            ", die mit dem besten erwarteten Ergebnis aus dem Einsatz (" + Dezimal(beste.ErwartetesErgebnis, 2) +
            " je Sitzung), also mit dem kleinsten Einsatz; bei gleichem Einsatz ist es die Referenz. Bei einem fairen "
            "Kessel ändert eine Einstellung, wie viel gesetzt wird; wählen lässt sich zwischen dem Einsatz, der "
            "Aussicht, eine Sitzung im Plus zu beenden, und dem Risiko des Ruins: am häufigsten im Plus ist " +
            Zellenname(raster.MeistImPlus) + " (" +
            Prozent(raster.Zellen[raster.MeistImPlus].Ergebnis.Zahlen.AnteilVorne, 1) +
            "), am seltensten ruiniert " + Zellenname(raster.SeltenstRuiniert) + " (" +
            Prozent(raster.Zellen[raster.SeltenstRuiniert].Ergebnis.Zahlen.AnteilRuiniert, 2) + ")."};
}

// Returns two paragraphs when the best cell is the reference, otherwise three. The middle one
// depends on Glueck, the lead in the first look minus that in the second: a lead of 3,10 followed
// by one of 1,00 gives +2,10. It distinguishes a clearly positive value, a clear one that is not
// positive, one within chance, and none at all.
std::vector<std::string> Blickhinweise(const Rasterergebnis& raster)
{
    const simulation::ZweiterBlick& b = *raster.Blick;
    const std::string seed = "Der zweite Seed " + std::to_string(b.Seed) +
                             " ist aus dem ersten abgeleitet (SplitMix64-Mischung des Seeds mit den Bits von "
                             "\"2. Blick\"), dieselben Optionen mit demselben Seed zeigen also denselben zweiten Blick.";
    // Must come first: compared with itself the cell has no lead that could shrink, so the texts
    // about luck below would make no sense.
    if (raster.Beste == raster.Referenz)
        return {"Die beste Zelle ist die Referenz selbst, keine Zelle setzt weniger: ihr Vorsprung ist 0, der "
                "zweite Blick zeigt nur ihr Ergebnis auf frischen Zahlen.", seed};
    std::string glueck;
    // Shared by the two middle cases; DezimalOder covers an absent standard error.
    const std::string zahlen = MitVorzeichen(b.Glueck, 2) + " Stücke je Sitzung, Standardfehler " +
                               DezimalOder(b.GlueckFehler, 2);
    // Dereferences GlueckFehler, so it relies on GlueckDeutlich being set only when there is a
    // standard error. The sign is tested here because a clear but negative value means that the
    // lead grew, which the next branch says.
    if (b.Glueck && b.GlueckDeutlich && *b.Glueck > 0)
        glueck = "Vom erwarteten Vorsprung der besten Zelle im ersten Blick waren " + MitVorzeichen(b.Glueck, 2) +
                 " Stücke je Sitzung (Standardfehler " + Dezimal(*b.GlueckFehler, 2) +
                 ") im zweiten Blick nicht wieder da: so viel davon war das Glück des ersten Zugs, der sie unter " +
                 std::to_string(raster.Zellen.size()) + " Zellen zur besten machte.";
    else if (b.Glueck && b.GlueckDeutlich)
        glueck = "Der erwartete Vorsprung der besten Zelle war im zweiten Blick größer (erster minus zweiter Blick " +
                 zahlen + "): kein Zeichen, dass er Glück des ersten Zugs war.";
    else if (b.Glueck)
        glueck = "Der erwartete Vorsprung der besten Zelle im zweiten Blick unterscheidet sich von dem im ersten "
                 "nur im Rahmen des Zufalls (erster minus zweiter Blick " + zahlen + ").";
    else
        glueck = "Ohne Standardfehler (weniger als zwei Sitzungen) lässt sich das Glück des ersten Zugs nicht schätzen.";
    return {"Auf denselben Zahlen gewählt, auf denen sie gemessen wurde, ist der Vorsprung der besten Zelle zum "
            "Teil Glück. Der zweite Blick spielt sie und "
            "die Referenz noch einmal auf frischen Zahlen. Der gemessene Vorsprung steht als Prüfung daneben; das "
            "Glück der Treffer ist gemessener minus erwarteter Vorsprung auf denselben Zahlen, bei einem fairen "
            "Kessel im Mittel 0: eine Prüfung der Simulation, kein Befund.",
            glueck, seed};
}

// Says whether the reference has the settings of the options or is merely the first cell because
// those settings are not part of the grid.
std::string Referenztext(const Rasterergebnis& raster)
{
    return Zellentext(raster, raster.Referenz) +
           (raster.ReferenzAusOptionen ? ", die Einstellungen der Optionen"
                                       : ", die erste Zelle; die Einstellungen der Optionen sind keine Zelle");
}

std::string Rasterueberschrift(const Rasterergebnis& raster)
{
    return "Tarvello-Simulation: Raster von " + std::to_string(raster.Zellen.size()) + " Zellen (" +
           Achsentext(raster, " × ") + ") auf denselben Zahlen";
}

// Takes the usual head lines of a run from the reference cell's order and adds the axes and the
// reference. The two added lines carry no remark and no figures, hence the empty braces.
std::vector<Posten> Rasterkopf(const Rasterergebnis& raster, bool seedGezogen)
{
    std::string achsen;
    for (const simulation::Rasterachse& achse : raster.Achsen) achsen += (achsen.empty() ? "" : ", ") + achse.Text();
    std::vector<Posten> kopf = Laufkopf(raster.Zellen[raster.Referenz].Auftrag, seedGezogen);
    kopf.push_back({"Achsen", achsen, {}, {}});
    kopf.push_back({"Referenz", Referenztext(raster), {}, {}});
    return kopf;
}

std::string Blickueberschrift(const Rasterergebnis& raster)
{
    return "Zweiter Blick: " + Zellentext(raster, raster.Beste) + " und die Referenz auf frischen Zahlen:";
}

// Writes the report from top to bottom: heading, head lines, cell table, notes, then the same
// pattern for the second look. Only name and value of the head lines are printed; their remarks
// and figures are left to other users of Rasterkopf.
void RasterSchreiben(Ausgabe& aus, const Rasterergebnis& raster, bool seedGezogen)
{
    aus.Text(Rasterueberschrift(raster));
    aus.Zeilenende();
    for (const Posten& zeile : Rasterkopf(raster, seedGezogen)) BeschriftetSchreiben(aus, zeile.Name, zeile.Wert);
    aus.Zeilenende();
    TabelleSchreiben(aus, Zellentabelle(raster));
    aus.Zeilenende();
    AbsaetzeSchreiben(aus, Rasterhinweise(raster));
    aus.Zeilenende();
    aus.Text(Blickueberschrift(raster));
    aus.Zeilenende();
    TabelleSchreiben(aus, Blicktabelle(raster));
    aus.Zeilenende();
    AbsaetzeSchreiben(aus, Blickhinweise(raster));
}

void RasterAlsJson(Ausgabe& aus, const Rasterergebnis& raster)
{
    // Sessions, coups, seed and ruin line are written once for the whole grid, read from the
    // reference cell's order.
    const simulation::Simulationsauftrag& a = raster.Zellen[raster.Referenz].Auftrag;
    JsonZeileSchreiben(aus, "raster", [&](JsonObjekt& innen) {
        innen.Ganzzahl("sitzungen", rahmen::Int128(a.Sitzungen));
        innen.Ganzzahl("coups_je_sitzung", rahmen::Int128(a.Coups));
        innen.Ganzzahl("seed", rahmen::Int128(a.Seed));
        innen.Ganzzahl("ruin_grenze", rahmen::Int128(a.Ruin));
        AchsenAlsJson(innen, raster);
        JsonObjekt referenz(innen.Schluessel("referenz"));
        referenz.Ganzzahl("zelle", rahmen::Int128(raster.Referenz + 1));
        referenz.Wahrheit("aus_optionen", raster.ReferenzAusOptionen);
        // Closes the inner object before beste_zelle is written; otherwise that key would land
        // inside "referenz".
        referenz.Ende();
        innen.Ganzzahl("beste_zelle", rahmen::Int128(raster.Beste + 1));
        innen.Ganzzahl("meist_im_plus_zelle", rahmen::Int128(raster.MeistImPlus + 1));
        innen.Ganzzahl("seltenst_ruiniert_zelle", rahmen::Int128(raster.SeltenstRuiniert + 1));
        ZellenAlsJson(innen, raster);
        // Uses the same number of comparisons and sessions as the Holm paragraph in
        // Rasterhinweise, so text and JSON describe the same test.
        HolmAlsJson(innen, raster.Zellen.size() - 1, raster.Zellen.front().Ergebnis.Summen.Sitzungen);
        BlickAlsJson(innen, raster);
    });
}

}  // namespace tarvello::bericht
