/*
 * Writes a part's result as lines of text and reads such text back, trusting no number it finds.
 * Teiltext puts down the format line, the order, the axes, then either one run's totals, final
 * balances and fan or a map's cells and pairs, and closes with a checksum line. Teillesen goes the
 * same way in the same order: it checks format and checksum first, derives from the order what its
 * sessions can reach, and holds each total against those bounds and against totals read before.
 * Writer and reader share no description of the layout, so a change to one needs the same change
 * in the other.
 */
#include "simulation/teilformat.h"

#include <climits>
#include <utility>
#include <vector>

#include "rahmen/werkzeugfehler.h"
#include "rahmen/zahlformat.h"
#include "rahmen/zeigbar.h"
#include "simulation/raster.h"
#include "simulation/simulationsplan.h"
#include "simulation/teilergebnis.h"
#include "simulation/teilgrenzen.h"
#include "simulation/teilzeilen.h"

namespace tarvello::simulation {
namespace {

using rahmen::Int128;
using rahmen::Werkzeugfehler;

// Two digits per byte, high half first: "-5" becomes "2d35". The casts matter because char may be
// signed, and a byte above 0x7F would then give a negative index.
std::string Hex(std::string_view bytes)
{
    constexpr char ziffern[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        text += ziffern[static_cast<unsigned char>(c) >> 4];
        text += ziffern[static_cast<unsigned char>(c) & 0xF];
    }
    return text;
}

std::string Zahl(Int128 wert)
{
    return rahmen::Ziffernfolge(wert);
}

// A stop not given still takes up a word, so the line has two words in every case.
std::string Stopp(const std::optional<std::int32_t>& stopp)
{
    return stopp ? std::to_string(*stopp) : "-";
}

// For refusals before the line reader exists; after that, Teilzeilen::Beschaedigt reports them
// with the line.
[[noreturn]] void Ablehnen(const std::string& text)
{
    throw Werkzeugfehler(text);
}

// Bridges the rule checks, which return the name of the broken rule or nothing, to the reader's
// refusal at the given line.
void Melden(const Teilzeilen& zeilen, std::size_t zeile, const std::optional<std::string_view>& verletzt)
{
    if (verletzt) zeilen.Beschaedigt(zeile, *verletzt);
}

// The two dialog texts go out in hexadecimal, so a blank or line end within them cannot break the
// line. The "x" in front keeps an empty text ("x") apart from none ("-"). Threads, date and fan
// columns are not written: AuftragLesen sets the fan columns itself and leaves the other two at
// their defaults.
void AuftragSchreiben(std::string& t, const Simulationsauftrag& a)
{
    t += "teil " + std::to_string(a.Teil) + " " + std::to_string(a.Teile) + "\n";
    t += "sitzungen " + std::to_string(a.Sitzungen) + "\ncoups " + std::to_string(a.Coups) + "\nseed " +
         std::to_string(a.Seed) + "\n";
    t += "anfangssaldo " + (a.Anfangssaldo ? "x" + Hex(*a.Anfangssaldo) : std::string("-")) + "\n";
    t += "maxverlust " + (a.MaxVerlust ? "x" + Hex(*a.MaxVerlust) : std::string("-")) + "\n";
    t += "spiele " + std::string(a.Spiele.ZweiDrittelGesetz ? "1" : "0") + " " + (a.Spiele.Favoritenspiel ? "1" : "0") + "\n";
    t += "ruin " + std::to_string(a.Ruin) + "\n";
    t += "stopps " + Stopp(a.Stopps.Gewinn) + " " + Stopp(a.Stopps.Verlust) + "\n";
}

// The order's lines: which part, and the settings every part shares, each
// within the bounds the options keep.
Simulationsauftrag AuftragLesen(Teilzeilen& zeilen)
{
    Simulationsauftrag a;
    const auto t = zeilen.Zeile("teil", 2);
    a.Teil = zeilen.U32(t[0]);
    a.Teile = zeilen.U32(t[1]);
    a.Sitzungen = zeilen.U64(zeilen.Zeile("sitzungen", 1)[0]);
    // Parts count from 1, and with fewer sessions than parts some part would have nothing to play.
    if (a.Teil < 1 || a.Teil > a.Teile || a.Teile > HoechstensTeile || a.Sitzungen < a.Teile ||
        a.Sitzungen > HoechstensSitzungen)
        zeilen.Beschaedigt();
    a.Coups = zeilen.U32(zeilen.Zeile("coups", 1)[0]);
    if (a.Coups < 1 || a.Coups > HoechstensCoups) zeilen.Beschaedigt();
    a.Seed = zeilen.U64(zeilen.Zeile("seed", 1)[0]);
    a.Anfangssaldo = zeilen.Dialogtext(zeilen.Zeile("anfangssaldo", 1)[0]);
    a.MaxVerlust = zeilen.Dialogtext(zeilen.Zeile("maxverlust", 1)[0]);
    const auto spiele = zeilen.Zeile("spiele", 2);
    // Only the two spellings the writer uses are taken; without this check any other word would
    // quietly read as "not chosen" below.
    for (const std::string_view gewaehlt : spiele)
        if (gewaehlt != "0" && gewaehlt != "1") zeilen.Beschaedigt();
    a.Spiele = {spiele[0] == "1", spiele[1] == "1"};
    a.Ruin = zeilen.I32(zeilen.Zeile("ruin", 1)[0]);
    const auto stopps = zeilen.Zeile("stopps", 2);
    a.Stopps = {zeilen.Stopp(stopps[0]), zeilen.Stopp(stopps[1])};
    for (const std::optional<std::int32_t>& stopp : {a.Stopps.Gewinn, a.Stopps.Verlust})
        if (stopp && (*stopp < 1 || *stopp > HoechstensStopp)) zeilen.Beschaedigt();
    // Not in the file: a single run's part is always played with this many columns, and the plan
    // made from this order must yield the same ones for FaecherLesen. RasterdatenLesen sets it
    // back to 0 for a map.
    a.Faecherspalten = Faecherbreite;
    return a;
}

// Number of totals on a "summen" line and at the end of a "zelle" line. A new total needs this
// count, the array in SummenSchreiben and the indices in SummenLesen changed together: an array
// with too few initialisers still compiles and writes zeros. It changes the layout too, so
// Teilergebnis::Formatversion must rise.
constexpr std::size_t Summenwoerter = 20;

// The totals of a single run or a cell, each after a blank.
void SummenSchreiben(std::string& t, const Simulationssummen& s)
{
    // The words carry no names, so the place in this array is what tells one total from another;
    // SummenLesen reads them by the same index.
    const Int128 werte[Summenwoerter] = {s.Sitzungen, s.Coups, s.Anfangssaldo, s.Ergebnis, s.ErgebnisQuadrate,
                                         s.Einsatz, s.EinsatzQuadrate, s.EinsatzMalErgebnis, s.Gewinn, s.Vorne,
                                         s.Gleich, s.Hinten, s.Ruiniert, s.Gewinnstopps, s.Verluststopps,
                                         s.TiefsterFall, s.SchlimmsterFall, s.Neustarts.Neustartgrenze,
                                         s.Neustarts.Verlustgrenze, s.Neustarts.Gewinnstop};
    for (const Int128 wert : werte) t += " " + Zahl(wert);
}

// A single run's totals and its table of final balances.
void LaufsummenSchreiben(std::string& t, const Simulationssummen& s)
{
    t += "summen";
    SummenSchreiben(t, s);
    t += "\nendsalden " + std::to_string(s.Endsalden.size()) + "\n";
    // The reader accepts the entries only in strictly ascending order of balance.
    for (const auto& [saldo, anzahl] : s.Endsalden) t += "e " + std::to_string(saldo) + " " + std::to_string(anzahl) + "\n";
}

// The totals in the words `w` of the line just read, each checked against
// the order and the others.
Simulationssummen SummenLesen(const Teilzeilen& zeilen, std::span<const std::string_view> w, const Teilgrenzen& g)
{
    // Expects at least Summenwoerter words; both callers have asked Zeile() for the exact count
    // before. Each word is read at the width of its field.
    Simulationssummen s;
    s.Sitzungen = zeilen.U64(w[0]);
    s.Coups = zeilen.U64(w[1]);
    s.Anfangssaldo = zeilen.I32(w[2]);
    s.Ergebnis = zeilen.Lang(w[3]);
    s.ErgebnisQuadrate = zeilen.Lang(w[4]);
    s.Einsatz = zeilen.Lang(w[5]);
    s.EinsatzQuadrate = zeilen.Lang(w[6]);
    s.EinsatzMalErgebnis = zeilen.Lang(w[7]);
    s.Gewinn = zeilen.Lang(w[8]);
    s.Vorne = zeilen.U64(w[9]);
    s.Gleich = zeilen.U64(w[10]);
    s.Hinten = zeilen.U64(w[11]);
    s.Ruiniert = zeilen.U64(w[12]);
    s.Gewinnstopps = zeilen.U64(w[13]);
    s.Verluststopps = zeilen.U64(w[14]);
    s.TiefsterFall = zeilen.Lang(w[15]);
    s.SchlimmsterFall = zeilen.I64(w[16]);
    s.Neustarts.Neustartgrenze = zeilen.Lang(w[17]);
    s.Neustarts.Verlustgrenze = zeilen.Lang(w[18]);
    s.Neustarts.Gewinnstop = zeilen.Lang(w[19]);
    // Checked only once all the totals are in, since the rules compare them with one another; the
    // line reported is the one just read.
    Melden(zeilen, zeilen.Zeilennummer(), SummenregelVerletzt(s, g));
    return s;
}

// The final balances, each in reach of the sessions and ascending, as the
// file is written, so that no balance comes twice; together the part's
// sessions and their results.
void EndsaldenLesen(Teilzeilen& zeilen, Simulationssummen& s, const Teilgrenzen& g)
{
    // Number of the header line about to be read. It is kept because the check at the end runs
    // when the reader is already past the entries, yet should point at the header.
    const std::size_t kopf = zeilen.Zeilennummer() + 1;
    const std::uint64_t eintraege = zeilen.U64(zeilen.Zeile("endsalden", 1)[0]);
    // Each entry stands for at least one session, so more entries than sessions cannot be; this
    // also bounds the loop.
    if (eintraege > g.Sitzungen) zeilen.Beschaedigt();
    std::uint64_t gezaehlt = 0;
    std::optional<std::int32_t> vorher;
    for (std::uint64_t i = 0; i < eintraege; ++i) {
        const std::vector<std::string_view> e = zeilen.Zeile("e", 2);
        const std::int32_t saldo = zeilen.I32(e[0]);
        const std::uint64_t anzahl = zeilen.U64(e[1]);
        // The count is held against what is left rather than added first, so the sum cannot
        // overflow: with 100 sessions and 90 counted, an entry may bring 1 to 10. `gezaehlt` thus
        // never exceeds the sessions.
        if ((vorher && saldo <= *vorher) || saldo < g.TiefsterSaldo(g.Coups) || saldo > g.HoechsterSaldo(g.Coups) ||
            anzahl == 0 || anzahl > g.Sitzungen - gezaehlt)
            zeilen.Beschaedigt();
        vorher = saldo;
        gezaehlt += anzahl;
        // Each balance is above all before it, so the end is the right hint.
        s.Endsalden.emplace_hint(s.Endsalden.end(), saldo, anzahl);
    }
    Melden(zeilen, kopf, EndsaldenregelVerletzt(s, g));
}

// `zelle` counts from 0, the number in the file from 1. With it the ten totals make the eleven
// words PaarLesen asks for.
void PaarSchreiben(std::string& t, std::size_t zelle, const Paarsummen& p)
{
    const Int128 werte[] = {p.Sitzungen, p.Differenz, p.DifferenzQuadrate, p.ErgebnisMalErgebnis,
                            p.ErgebnisMalEinsatz, p.EinsatzMalErgebnis, p.EinsatzMalEinsatz,
                            p.Besser, p.Gleich, p.Schlechter};
    t += "paar " + std::to_string(zelle + 1);
    for (const Int128 wert : werte) t += " " + Zahl(wert);
    t += '\n';
}

// Cell `z`'s paired totals against the reference's.
Paarsummen PaarLesen(Teilzeilen& zeilen, std::size_t z, const Simulationssummen& zelle,
                     const Simulationssummen& referenz, const Teilgrenzen& g)
{
    const std::vector<std::string_view> w = zeilen.Zeile("paar", 11);
    // Compared as text, so a pair's line in the wrong place is refused, and so is a number spelled
    // with leading zeros.
    if (w[0] != std::to_string(z + 1)) zeilen.Beschaedigt(zeilen.Zeilennummer(), "zelle");
    Paarsummen p;
    p.Sitzungen = zeilen.U64(w[1]);
    p.Differenz = zeilen.Lang(w[2]);
    p.DifferenzQuadrate = zeilen.Lang(w[3]);
    p.ErgebnisMalErgebnis = zeilen.Lang(w[4]);
    p.ErgebnisMalEinsatz = zeilen.Lang(w[5]);
    p.EinsatzMalErgebnis = zeilen.Lang(w[6]);
    p.EinsatzMalEinsatz = zeilen.Lang(w[7]);
    p.Besser = zeilen.U64(w[8]);
    p.Gleich = zeilen.U64(w[9]);
    p.Schlechter = zeilen.U64(w[10]);
    // The pair is held against the totals of both its cells, which therefore must have been read
    // and checked already.
    Melden(zeilen, zeilen.Zeilennummer(), PaarregelVerletzt(p, zelle, referenz, g));
    return p;
}

// One header line, then per column its lowest class, the stakes settled so far, the number of
// classes and their counts. The lines differ in length, so SpalteLesen has to check the stated
// number against the words present.
void FaecherSchreiben(std::string& t, const Faecher& f)
{
    t += "faecher " + std::to_string(f.Spalten()) + " " + std::to_string(f.Klassenbreite()) + " " +
         std::to_string(f.Sitzungen()) + "\n";
    for (std::size_t i = 0; i < f.Spalten(); ++i) {
        t += "spalte " + std::to_string(f.ErsteKlasse(i)) + " " + Zahl(f.Einsatz(i)) + " " +
             std::to_string(f.Anzahlen(i).size());
        for (const std::uint64_t anzahl : f.Anzahlen(i)) t += " " + std::to_string(anzahl);
        t += '\n';
    }
}

// One column of the fan after `coups` coups: its classes in reach of the
// sessions, checked before they are stored; its counts the part's sessions.
void SpalteLesen(Teilzeilen& zeilen, Faecher& f, std::size_t i, std::uint32_t coups, const Teilgrenzen& g,
                 Int128 einsatzBisher)
{
    const std::vector<std::string_view> w = zeilen.Zeile("spalte");
    // Lowest class, stakes, number of classes and at least one count. Since the number must equal
    // the words left, `anzahlen` is never empty when its front and back are looked at below.
    if (w.size() < 4) zeilen.Beschaedigt();
    const std::int64_t ersteKlasse = zeilen.I64(w[0]);
    const Int128 einsatz = zeilen.Lang(w[1]);
    const std::size_t klassen = zeilen.Anzahl(w[2]);
    // The order of the conditions matters: the lowest class is known to be no higher than the
    // highest reachable one before their difference is cast to unsigned. With lowest class 5 and
    // highest reachable class 9, at most 5 classes fit. The stakes may not fall below the previous
    // column's, nor exceed the largest stake per coup times coups times sessions, multiplied in
    // 128 bits.
    if (klassen != w.size() - 3 || ersteKlasse < g.Klasse(g.TiefsterSaldo(coups)) ||
        ersteKlasse > g.Klasse(g.HoechsterSaldo(coups)) ||
        klassen > static_cast<std::size_t>(g.Klasse(g.HoechsterSaldo(coups)) - ersteKlasse + 1) ||
        !Zwischen(einsatz, einsatzBisher, Int128{g.Einsatz} * coups * g.Sitzungen))
        zeilen.Beschaedigt();
    std::vector<std::uint64_t> anzahlen;
    anzahlen.reserve(klassen);
    std::uint64_t gezaehlt = 0;
    for (std::size_t k = 0; k < klassen; ++k) {
        const std::uint64_t anzahl = zeilen.U64(w[3 + k]);
        // Held against the remainder, so that adding the count cannot overflow.
        if (anzahl > g.Sitzungen - gezaehlt) zeilen.Beschaedigt();
        gezaehlt += anzahl;
        anzahlen.push_back(anzahl);
    }
    // The classes from the lowest to the highest that holds a balance.
    if (gezaehlt != g.Sitzungen || anzahlen.front() == 0 || anzahlen.back() == 0) zeilen.Beschaedigt();
    f.Eintragen(i, ersteKlasse, std::move(anzahlen), einsatz);
}

// Reads the columns in order, each needing the stakes of the one before, and then checks the last
// column against the final balances and totals already read. `spalten` must not be empty, since
// the last column is addressed by its size less one.
Faecher FaecherLesen(Teilzeilen& zeilen, const Simulationssummen& s, const Teilgrenzen& g,
                     const std::vector<std::uint32_t>& spalten)
{
    const std::vector<std::string_view> kopf = zeilen.Zeile("faecher", 3);
    // The header repeats what the order already settles, so any difference means the fan belongs
    // to another order.
    if (zeilen.Anzahl(kopf[0]) != spalten.size() || zeilen.I32(kopf[1]) != g.Klassenbreite ||
        zeilen.U64(kopf[2]) != g.Sitzungen)
        zeilen.Beschaedigt();
    Faecher f(spalten.size(), g.Klassenbreite);
    f.SitzungenSetzen(g.Sitzungen);
    for (std::size_t i = 0; i < spalten.size(); ++i)
        SpalteLesen(zeilen, f, i, spalten[i], g, i == 0 ? Int128{0} : f.Einsatz(i - 1));
    // After the last coup every session stands at its final balance, with all its stakes settled.
    std::vector<std::uint64_t> letzte(f.Anzahlen(spalten.size() - 1).size());
    for (const auto& [saldo, anzahl] : s.Endsalden) {
        // Place of the balance's class within the column: with a lowest class of 3, class 5 goes
        // to index 2. Both ends are checked before the index is used, as the column may hold fewer
        // classes than the balances need.
        const std::int64_t k = g.Klasse(saldo) - f.ErsteKlasse(spalten.size() - 1);
        if (k < 0 || k >= static_cast<std::int64_t>(letzte.size())) zeilen.Beschaedigt(zeilen.Zeilennummer(), "endsalden");
        letzte[static_cast<std::size_t>(k)] += anzahl;
    }
    // The final balances, sorted into classes, must give the very counts of the last column.
    if (letzte != f.Anzahlen(spalten.size() - 1)) zeilen.Beschaedigt(zeilen.Zeilennummer(), "endsalden");
    if (f.Einsatz(spalten.size() - 1) != s.Einsatz) zeilen.Beschaedigt(zeilen.Zeilennummer(), "einsatz");
    return f;
}

// The map's axes, each as the option reads it and written as read, all of
// them as the options allow them together; none for a single run.
std::vector<Rasterachse> RasterLesen(Teilzeilen& zeilen)
{
    const std::size_t anzahl = zeilen.Anzahl(zeilen.Zeile("raster", 1)[0]);
    // Refused before any axis is read, so the stated number cannot drive a long loop.
    if (anzahl > HoechstensRasterachsen) zeilen.Beschaedigt();
    std::vector<Rasterachse> achsen;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::vector<std::string_view> w = zeilen.Zeile("achse", 4);
        // Puts the four words back into the option's spelling, so the option's own reader checks
        // them: "N 0 100 10" becomes "N=0..100/10".
        const std::string text = std::string(w[0]) + "=" + std::string(w[1]) + ".." + std::string(w[2]) + "/" +
                                 std::string(w[3]);
        // The option's error speaks of the command line; here it is replaced by one that names the
        // damaged line of the file.
        try {
            achsen.push_back(Rasterachse::Lesen(text));
        } catch (const Werkzeugfehler&) {
            zeilen.Beschaedigt();
        }
        // "0100" would read as the same axis in other bytes.
        if (achsen.back().Text() != text) zeilen.Beschaedigt();
    }
    // No axes means a single run, and the check of the axes together is for a map alone.
    if (anzahl == 0) return achsen;
    try {
        RasterachsenPruefen(achsen);
    } catch (const Werkzeugfehler&) {
        zeilen.Beschaedigt();
    }
    return achsen;
}

// Derives from the order what its sessions can reach. The start balance is not taken from the file
// but asked of `startsaldo`, which gives nothing when the game refuses the order's opening lines;
// such an order cannot have been played. The bounds have to exist before any total is read.
Teilgrenzen GrenzenDes(const Teilzeilen& zeilen, const Simulationsauftrag& auftrag, Startsaldoquelle startsaldo)
{
    const std::optional<std::int32_t> anfangssaldo = startsaldo(auftrag);
    if (!anfangssaldo) zeilen.Beschaedigt(zeilen.Zeilennummer(), "anfangssaldo");
    return GrenzenAus(Simulationsplan::Aus(auftrag, false), *anfangssaldo);
}

// Number and settings only, with no line end: Teiltext appends the totals to the same line.
std::string Zellenzeile(std::span<const Rasterachse> achsen, std::size_t z)
{
    std::string zeile = "zelle " + std::to_string(z + 1);
    for (const std::int64_t wert : Zellenwerte(achsen, z)) zeile += " " + std::to_string(wert);
    return zeile;
}

// Every cell's totals on one line with its number and settings, which must
// be those of its place in the map (a line moved is refused), each checked
// against its own order; then the paired totals of every cell but the
// reference, each with its cell's number.
Rastersummen RasterdatenLesen(Teilzeilen& zeilen, const Simulationsauftrag& auftrag,
                              const std::vector<Rasterachse>& achsen, Startsaldoquelle startsaldo)
{
    // A map's cells have no fan, so their plans are made without its columns.
    Simulationsauftrag ohneFaecher = auftrag;
    ohneFaecher.Faecherspalten = 0;
    const std::vector<Variante> varianten = Rastervarianten(achsen);
    Rastersummen daten;
    // Kept for every cell, because the pairs read after the cells need them again.
    std::vector<Teilgrenzen> grenzen;
    for (std::size_t z = 0; z < varianten.size(); ++z) {
        grenzen.push_back(GrenzenDes(zeilen, varianten[z].Auftrag(ohneFaecher), startsaldo));
        // Cell number, one setting per axis, then the totals: 23 words with two axes.
        const std::vector<std::string_view> w = zeilen.Zeile("zelle", 1 + achsen.size() + Summenwoerter);
        const std::vector<std::int64_t> werte = Zellenwerte(achsen, z);
        if (w[0] != std::to_string(z + 1)) zeilen.Beschaedigt();
        // A wrong setting is reported under the name of its axis.
        for (std::size_t a = 0; a < achsen.size(); ++a)
            if (w[1 + a] != std::to_string(werte[a])) zeilen.Beschaedigt(zeilen.Zeilennummer(), achsen[a].Name);
        Simulationssummen summen = SummenLesen(zeilen, std::span(w).subspan(1 + achsen.size()), grenzen.back());
        // A map's part carries no final balances, and these totals are marked accordingly.
        summen.EndsaldenZaehlen = false;
        daten.Zellen.push_back(std::move(summen));
    }
    // The cell that matches the order's own options, or the first when none does. Teiltext picks
    // it by the same rule; if the two differed, the pairs would be read against the wrong cell.
    const std::size_t referenz = Optionenzelle(auftrag, achsen).value_or(0);
    // A loop of its own after all cells, since the reference may come later in the map than the
    // cell paired with it.
    for (std::size_t z = 0; z < varianten.size(); ++z)
        if (z != referenz)
            daten.Paare.push_back(PaarLesen(zeilen, z, daten.Zellen[z], daten.Zellen[referenz], grenzen[z]));
    return daten;
}

// Drops a carriage return only when a line feed follows it: "a\r\nb\rc" becomes "a\nb\rc". One at
// the very end stays, and the check for the end comes before the look at the next character.
std::string OhneWagenruecklauf(std::string_view text)
{
    std::string ohne;
    ohne.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') ohne += text[i];
    return ohne;
}

// The first line: this program's files of this format. Another format is
// named only when it is a number, so that no byte of a stranger's file
// reaches the terminal.
void FormatPruefen(std::string_view text, const std::string& name)
{
    // Needs a text that begins with Kennung and a blank, which Teillesen has checked: the first
    // line end then lies behind them and the length below cannot wrap. Without a line end the
    // version is empty and refused as damaged.
    const std::size_t ende = text.find('\n');
    const std::string_view version =
        text.substr(Teilergebnis::Kennung.size() + 1, ende == std::string_view::npos ? 0 : ende - Teilergebnis::Kennung.size() - 1);
    // At most nine digits, so the message below stays short.
    const bool zahl = !version.empty() && version.size() <= 9 &&
                      version.find_first_not_of("0123456789") == std::string_view::npos;
    if (ende == std::string_view::npos || !zahl) Ablehnen(name + " ist beschädigt (Zeile 1)");
    if (version != std::to_string(Teilergebnis::Formatversion))
        Ablehnen(name + " hat das Format " + std::string(version) + ", dieses Programm liest das Format " +
                 std::to_string(Teilergebnis::Formatversion));
}

}  // namespace

// Builds the text in the order Teillesen reads it. The number of axes decides which half follows;
// for a single run the map's cells and pairs are empty and their loops write nothing.
std::string Teiltext(const Teilergebnis& teil)
{
    std::string t = std::string(Teilergebnis::Kennung) + " " + std::to_string(Teilergebnis::Formatversion) + "\n";
    AuftragSchreiben(t, teil.Auftrag);
    t += "raster " + std::to_string(teil.Raster.size()) + "\n";
    for (const Rasterachse& achse : teil.Raster)
        t += "achse " + achse.Name + " " + std::to_string(achse.Von) + " " + std::to_string(achse.Bis) + " " +
             std::to_string(achse.Schritt) + "\n";
    if (teil.Raster.empty()) {
        LaufsummenSchreiben(t, teil.Summen);
        if (teil.Faecherdaten) FaecherSchreiben(t, *teil.Faecherdaten);
    }
    for (std::size_t z = 0; z < teil.Rasterdaten.Zellen.size(); ++z) {
        t += Zellenzeile(teil.Raster, z);
        SummenSchreiben(t, teil.Rasterdaten.Zellen[z]);
        t += '\n';
    }
    // The pairs hold no entry for the reference, so this cell is needed to find which cell each
    // pair belongs to.
    const std::size_t referenz =
        teil.Raster.empty() ? 0 : Optionenzelle(teil.Auftrag, teil.Raster).value_or(0);
    // From the reference on, cells run one ahead of pairs: with the reference at index 2, pairs 0,
    // 1, 2, 3 belong to cells 0, 1, 3, 4 and are written as 1, 2, 4, 5.
    for (std::size_t p = 0; p < teil.Rasterdaten.Paare.size(); ++p)
        PaarSchreiben(t, p < referenz ? p : p + 1, teil.Rasterdaten.Paare[p]);
    // Computed over everything written so far, line ends included, so nothing may be added to `t`
    // after it.
    return t + Pruefsummenzeile(t);
}

// Refuses in steps, from a file of another kind through another format to a wrong checksum, and
// only then reads the lines. Every refusal names `datei` in displayable form.
Teilergebnis Teillesen(std::string_view text, std::string_view datei, Startsaldoquelle startsaldo)
{
    const std::string name = "'" + rahmen::Zeigbar(datei) + "'";
    if (!text.starts_with(std::string(Teilergebnis::Kennung) + " "))
        Ablehnen(name + " ist kein Teilergebnis von tarvello-sim");
    // A file that went through a program writing Windows' line ends is the
    // same file: the checksum was taken over "\n" alone.
    std::string ohneWagenruecklauf;
    // `text` is turned to the local copy, which lives to the end of the function and so outlasts
    // the line reader working on it.
    if (text.find("\r\n") != std::string_view::npos) {
        ohneWagenruecklauf = OhneWagenruecklauf(text);
        text = ohneWagenruecklauf;
    }
    // Comes before the checksum, so that a part in another format is named as such and not as
    // damaged.
    FormatPruefen(text, name);
    // The checksum line ends the file; whatever was cut or changed before it shows.
    const std::size_t letzte = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    // The search for the last line's start skips the final line end: in "a\nb\n" it begins at
    // index 2 and finds 1, so the last line is "b\n". The line is compared whole, with its line
    // end, against the one made from all the text before it.
    if (letzte == std::string_view::npos || !text.ends_with("\n") ||
        text.substr(letzte + 1) != Pruefsummenzeile(text.substr(0, letzte + 1)))
        Ablehnen(name + " ist beschädigt (die Prüfsumme stimmt nicht)");

    // The reader gets the text without the checksum line, so AmEnde() below means that every line
    // of the part was used.
    Teilzeilen zeilen(text.substr(0, letzte + 1), datei);
    Teilergebnis teil;
    teil.Auftrag = AuftragLesen(zeilen);
    teil.Raster = RasterLesen(zeilen);
    if (!teil.Raster.empty()) {
        teil.Rasterdaten = RasterdatenLesen(zeilen, teil.Auftrag, teil.Raster, startsaldo);
    } else {
        // What the order allows its sessions, before any total is read.
        const Teilgrenzen grenzen = GrenzenDes(zeilen, teil.Auftrag, startsaldo);
        // Totals first, then the final balances held against them, then the fan held against both;
        // the order cannot be changed.
        teil.Summen = SummenLesen(zeilen, zeilen.Zeile("summen", Summenwoerter), grenzen);
        EndsaldenLesen(zeilen, teil.Summen, grenzen);
        teil.Faecherdaten = FaecherLesen(zeilen, teil.Summen, grenzen, Simulationsplan::Aus(teil.Auftrag, false).Spalten);
    }
    // Lines left over are refused even under a right checksum; the number is that of the first one
    // not read.
    if (!zeilen.AmEnde()) zeilen.Beschaedigt(zeilen.Zeilennummer() + 1, {});
    return teil;
}

// Fills a map's part with the widest values, writes it with Teiltext and returns the length, so
// the bound follows the real layout, with the map's own cell numbers and settings.
// Teilergebnis::Spielen compares it with the limit before it plays. `achsen` must not be empty.
std::uint64_t GroessterRasterteil(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen)
{
    // The widest spelling the reader takes of each kind of total: a minus
    // and 39 digits, 20 digits, a minus and 10 or 19 digits.
    __extension__ using U128 = unsigned __int128;
    // Worked out unsigned, because 2^127 itself does not fit in Int128; the result, -(2^127 - 1),
    // has 39 digits and a minus.
    constexpr Int128 lang = -static_cast<Int128>((U128{1} << 127) - 1);
    Simulationssummen s;
    s.Sitzungen = s.Coups = s.Vorne = s.Gleich = s.Hinten = s.Ruiniert = s.Gewinnstopps = s.Verluststopps = UINT64_MAX;
    s.Anfangssaldo = INT32_MIN;
    s.Ergebnis = s.ErgebnisQuadrate = s.Einsatz = s.EinsatzQuadrate = s.EinsatzMalErgebnis = s.Gewinn = lang;
    s.TiefsterFall = s.Neustarts.Neustartgrenze = s.Neustarts.Verlustgrenze = s.Neustarts.Gewinnstop = lang;
    s.SchlimmsterFall = INT64_MIN;
    Paarsummen p;
    p.Sitzungen = p.Besser = p.Gleich = p.Schlechter = UINT64_MAX;
    p.Differenz = p.DifferenzQuadrate = p.ErgebnisMalErgebnis = p.ErgebnisMalEinsatz = p.EinsatzMalErgebnis =
        p.EinsatzMalEinsatz = lang;
    Teilergebnis teil;
    teil.Auftrag = auftrag;
    teil.Raster.assign(achsen.begin(), achsen.end());
    teil.Rasterdaten.Zellen.assign(Rasterzellen(achsen), s);
    // One pair fewer than cells, as the reference is not paired with itself.
    teil.Rasterdaten.Paare.assign(teil.Rasterdaten.Zellen.size() - 1, p);
    return Teiltext(teil).size();
}

}  // namespace tarvello::simulation
