/*
 * Carries a parsed command line through to its output and exit status. Simulation chooses one of
 * five paths: a merge of part files, a comparison of variants, a map of settings, one part of a
 * run, or a plain run. The four that play share a pattern: Auftrag turns the options into an
 * order, a Laufziele says where sessions, progress and the stop flag go, and MitFortschritt wraps
 * the run. Whatever can be refused early, such as a chart's target, is tested before playing, and
 * charts are drawn after the report has been flushed. Failures travel as exceptions to the
 * Programmrahmen around it all.
 */
#include "sim/hauptprogramm.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "bericht/diagrammtitel.h"
#include "bericht/rasterbericht.h"
#include "bericht/simulationsbericht.h"
#include "bericht/sitzungszeilen.h"
#include "bericht/vergleichsbericht.h"
#include "permanenzdatei/permanenzablage.h"
#include "rahmen/ausgabe.h"
#include "rahmen/dateiersatz.h"
#include "rahmen/diagrammmodul.h"
#include "rahmen/fortschritt.h"
#include "rahmen/heute.h"
#include "rahmen/prozess.h"
#include "rahmen/programmrahmen.h"
#include "rahmen/unterbrechung.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"
#include "sim/aufruf.h"
#include "simulation/simulation.h"
#include "simulation/raster.h"
#include "simulation/rasterbild.h"
#include "simulation/simulationsplan.h"
#include "simulation/teildateitext.h"
#include "simulation/teilergebnis.h"
#include "simulation/teilzusammenfuehrung.h"
#include "simulation/vergleich.h"
#include "simulation/vergleichsbild.h"

namespace tarvello::sim {
namespace {

using rahmen::Ausgabe;

// One frame for both uses below: Hauptprogramm starts through it, and Simulation runs its work
// inside it.
const rahmen::Programmrahmen Rahmen("tarvello-sim");

// The limits and defaults in this text are typed by hand, for instance 10000 sessions, 2 to 8
// variants and 400 cells, so a change to a constant or to a default in Aufruf has to be repeated
// here. As a raw literal it ends at the first closing parenthesis directly followed by a double
// quote; the text itself must not contain that pair.
constexpr std::string_view Hilfe = R"(Aufruf: tarvello-sim [OPTIONEN]
       tarvello-sim --zusammenfuehren [--json] [--diagramm DATEI] TEIL...

Spielt viele unabhängige Sitzungen mit den Zahlen eines fairen Kessels (0 bis
36, zufällig) durch dasselbe Spiel wie das Fenster und berichtet, wie das
System über viele Abende abschneidet: Ergebnis je Sitzung, gemessen und
erwartet aus dem Einsatz (mittlerer Einsatz mal -1/37, ohne das Glück der
Treffer und darum viel genauer), Perzentile des Endsaldos, Anteil der
Sitzungen im Plus, Ertrag je gesetztem Stück neben dem Hausvorteil von
-1/37, tiefster Fall vom Höchststand, Neustarts und Ruin. Unter 30
Sitzungen sagt der Bericht, dass seine Intervalle nur grob sind.

Jede Sitzung ist ein frisches Spiel wie von Hand: Programmstart, auf Wunsch
der Dialog "Anfangssaldo" mit dem angegebenen Text und OK, auf Wunsch der
Dialog "Gewinn + Verlust" ebenso, die Spielauswahl, dann die Zahlen der
Sitzung, jede getippt und mit OK bestätigt.

Optionen (der Wert folgt als nächstes Argument oder nach "="):
  --sitzungen N        Anzahl der Sitzungen (Vorgabe 10000)
  --coups K            Coups je Sitzung (Vorgabe 1000, höchstens 10000000)
  --seed S             Startwert des Zufalls, 0 bis 18446744073709551615;
                       ohne ihn wird einer gezogen und im Bericht genannt
  --threads T          Anzahl der Threads (Vorgabe: einer je Kern)
  --anfangssaldo X     Text für den Dialog "Anfangssaldo", eine ganze Zahl
                       von -1000000000 bis 1000000000 (ohne die Option wird
                       der Dialog nicht benutzt: Anfangssaldo 1000)
  --maxverlust X       Text für den Dialog "Gewinn + Verlust", der maximale
                       Verlust als ganze Zahl von 1 bis 1000000000; nach
                       dem Anfangssaldo angewandt, die Verlustgrenze ist also
                       Anfangssaldo minus X (ohne die Option: 100)
  --spiele LISTE       2/3, favoriten, 2/3,favoriten oder keine
                       (Vorgabe 2/3: das 2/3 Gesetz allein)
  --ruin X             eine Sitzung gilt als ruiniert, wenn ihr Saldo nach
                       einem Coup X oder weniger beträgt (Vorgabe 0); sie
                       wird trotzdem zu Ende gespielt
  --sitzungsgewinn X   der Spieler verlässt den Tisch nach dem ersten Coup,
                       nach dem sein Saldo X Stücke oder mehr über dem
                       Anfangssaldo steht (X ganz, ab 1)
  --sitzungsverlust X  ebenso, sobald er X Stücke oder mehr darunter steht;
                       eine so beendete Sitzung spielt keine Zahl mehr (die
                       Regeln 32 bis 34 des Systems bleiben, wie sie sind)
  --variante TEXT      2- bis 8-mal: vergleicht Varianten auf denselben
                       Zahlen; TEXT ist eine Liste "name=wert" mit Leerzeichen
                       dazwischen, Namen spiele, anfangssaldo, maxverlust,
                       sitzungsgewinn, sitzungsverlust (Werte wie bei den
                       Optionen); was eine Variante nicht setzt, kommt aus den
                       Optionen; nicht mit --permanenzen oder --teil
  --raster TEXT        1- oder 2-mal: ein Raster von Einstellungen auf
                       denselben Zahlen; TEXT ist "name=von..bis/schritt"
                       mit einem Namen wie bei --variante außer spiele
                       (maxverlust, anfangssaldo, sitzungsgewinn,
                       sitzungsverlust), die Werte von, von+schritt, ...
                       bis höchstens bis; zwei Achsen verschiedener
                       Namen spannen alle Paare auf, zusammen 2 bis 400
                       Zellen; nicht mit --variante oder --permanenzen
  --json               statt des Berichts eine JSON-Zeile je Sitzung, in der
                       Reihenfolge der Sitzungen, dann eine letzte Zeile
                       {"zusammenfassung": {...}} mit den Zahlen des Berichts
  --diagramm DATEI     der Fächer des Saldos über die Coups als Bild, DATEI
                       endet auf .png oder .svg
  --permanenzen VERZ   schreibt jede Sitzung als Permanenz nach VERZ
                       (sitzung-000001.txt usw.); tarvello-replay spielt jede
                       davon zum selben Endsaldo
  --ueberschreiben     ersetzt die Sitzungsdateien eines früheren Laufs
                       (sitzung- und die Nummer mit sechs oder mehr
                       Stellen, .txt) und UNVOLLSTAENDIG.txt in VERZ: sie
                       gehen erst, wenn der neue Lauf vollständig ist, und
                       bleiben, wenn er misslingt oder abgebrochen wird;
                       andere Dateien bleiben, auch sitzung-notizen.txt;
                       ohne die Option wird ein Verzeichnis mit solchen
                       Dateien abgelehnt
  --teil K/N           spielt nur Teil K von N (die Sitzungen
                       ⌊(K-1)·S/N⌋+1 bis ⌊K·S/N⌋), braucht --seed und
                       --teilergebnis; N höchstens so groß wie die Anzahl S
                       der Sitzungen, damit kein Teil leer ist; statt des
                       Berichts schreibt er seine Summen in die Datei, mit
                       --json nur seine Sitzungszeilen
  --teilergebnis DATEI die Datei eines Teils (ganz oder gar nicht ersetzt)
  --zusammenfuehren    liest die Dateien aller N Teile (die Argumente ohne
                       Option) und schreibt Bericht, --json-Zusammenfassung
                       und --diagramm Byte für Byte wie ein einziger Lauf;
                       nimmt außer den Dateien nur --json und --diagramm
  -h, --help           diese Hilfe
Jede Option höchstens einmal, --variante und --raster ausgenommen.

Sitzungsstopps: nur wenn einer angegeben ist, nennt der Bericht den Anteil
der Sitzungen, die an jedem Stopp endeten, und die mittlere Anzahl
gespielter Coups; jede JSON-Zeile einer Sitzung trägt dann "coups" (die
gespielten) und "stop" ("gewinn", "verlust" oder null). Im Fächer behält
eine beendete Sitzung ihren Saldo ohne Einsatz bis zum letzten Coup; ihre
Permanenzdatei enthält nur die gespielten Coups.

Vergleich (--variante): Sitzung n jeder Variante spielt die Zahlen von
Sitzung n eines einzelnen Laufs mit demselben Seed (eine früh beendete
einen Anfang davon); sie werden einmal gezogen und geteilt. Der Bericht
zeigt die Varianten nebeneinander, dann für jede ab der zweiten die
gepaarte Differenz zur ersten, der Referenz: mittlere Differenz des
Ergebnisses je Sitzung mit dem Standardfehler der gepaarten Differenzen,
des Einsatzes je Sitzung, des erwarteten Ergebnisses aus dem Einsatz mit
seinem gepaarten Standardfehler, des Ertrags je Stück (Delta-Methode auf
den gepaarten Summen), die Anteile besser, gleich, schlechter. Ein "*"
markiert eine Differenz des erwarteten Ergebnisses, deren Betrag durch
ihren Standardfehler die Schwelle nach Holm für die Vergleiche ihrer Zeile
übersteigt (Student-t mit Sitzungen-1 Freiheitsgraden, zweiseitig, zusammen
5 %), "=" eine, die in jeder Sitzung gleich ist; unter 30 Sitzungen wird
nichts markiert. Die gemessene Differenz und die des Ertrags sind nur
Prüfungen und tragen keine Marke. Darunter die Schwellen und ein Satz je
Variante im Klartext. Mit --json eine Zeile je Sitzung und Variante ("sitzung",
"variante" vorn), dann {"vergleich": {...}}; mit --diagramm die Mediane und
hell die 25-75-%-Bänder aller Varianten.

Raster (--raster): jede Zelle spielt die Zahlen eines einzelnen Laufs mit
demselben Seed, wie Varianten; ihre Zahlen sind die dieses Laufs mit den
Einstellungen der Zelle als Optionen. Der Bericht zeigt eine Zeile je
Zelle: erwartetes Ergebnis aus dem Einsatz und gemessenes Ergebnis je
Sitzung mit Standardfehler, Anteil ruiniert und im Plus, mittlere Coups,
die gepaarten Differenzen beider Ergebnisse zur Referenz, die erwartete
mit "*" nach Holm für die Anzahl der Zellen weniger eins. Referenz ist die
Zelle mit den Einstellungen der Optionen, wenn es sie gibt, sonst die
erste; der Bericht sagt, welche. Die beste Zelle ist die mit dem besten
erwarteten Ergebnis, also dem kleinsten Einsatz, bei Gleichstand die
Referenz; daneben nennt der Bericht die Zelle, die am häufigsten im Plus
endet, und die am seltensten ruinierte. Dann der zweite Blick: die beste
Zelle und die Referenz noch einmal auf frischen Zahlen eines zweiten Seeds
(SplitMix64-Mischung des Seeds mit den Bits von "2. Blick", im Bericht
genannt), neben dem ersten Blick: wie viel vom erwarteten Vorsprung der
besten Zelle Glück des ersten Zugs war. Mit --json statt der Sitzungszeilen nur
eine Zeile {"raster": {...}}; mit --diagramm bei einer Achse beide
Ergebnisse als Linien mit 95-%-Band über ihren Werten, bei zwei Achsen eine
Wärmekarte des erwarteten Ergebnisses mit den Zahlen in den Zellen. Ein
Raster kostet etwa so viel wie ein einzelner Lauf je Zelle, sein Speicher
wächst nicht mit der Anzahl der Sitzungen. In Teilen (--teil) schreibt
jeder Teil die Summen aller Zellen; den zweiten Blick spielt
--zusammenfuehren, das erst die beste Zelle kennt (zwei Läufe mehr).

Perzentile des Endsaldos nach dem nächsten Rang: das Perzentil p (als Anteil,
5 % = 0,05) von N Sitzungen ist der Wert an Stelle ⌈p·N⌉ der aufsteigend
sortierten Endsalden; bei gerader Anzahl ist der Median also der kleinere der
beiden mittleren Werte.

Derselbe Seed ergibt dieselben Zahlen und dieselbe Ausgabe, Byte für Byte,
mit jeder Anzahl Threads und auf jeder Plattform: Sitzung n zieht mit
xoshiro256** aus den Ausgaben 4n-3 bis 4n von SplitMix64 mit dem Seed, eine
Zahl von 0 bis 36 entsteht nach Lemire (64-Bit-Zug mal 37, der obere Teil).

JSON-Zeile je Sitzung: sitzung (ab 1), endsaldo, ergebnis (Endsaldo minus
Anfangssaldo), einsatz, gewinn, tiefster_fall (tiefster Fall unter den
bisherigen Höchststand), neustarts ("32" Neustartgrenze, "33" Verlustgrenze,
"34" Gewinnstop: wie oft die Regel neu gestartet hat), ruiniert.

Vorhandene Dateien: das Diagramm ersetzt eine vorhandene Datei ganz oder gar
nicht (es entsteht neben ihr und wird erst fertig an ihren Platz gesetzt);
ein symbolischer Link, ein Verzeichnis oder ein Gerät unter dem Namen wird
abgelehnt, ebenso ein Ziel, das nicht geschrieben werden kann; das wird vor
dem Lauf geprüft. Misslingt das Diagramm erst am Ende, steht der Bericht
trotzdem auf der Standardausgabe. Nach VERZ schreibt ein Lauf nur neue
Dateien, nie durch einen Link; solange er läuft, liegt dort
UNVOLLSTAENDIG.txt. Misslingt er oder wird er abgebrochen (Strg+C), entfernt
er alle Dateien, die er geschrieben hat, und die Verzeichnisse, die er
angelegt hat; nur ein hart beendeter Lauf hinterlässt sie, samt
UNVOLLSTAENDIG.txt.

Auf einem Terminal zeigt die Standardfehlerausgabe bei Läufen über etwa eine
Sekunde den Fortschritt (nicht mit --json).

Exit-Status:
  0  alle Sitzungen gespielt, alles geschrieben
  2  falsche Optionen, eine Datei oder ein Verzeichnis nicht schreibbar, das
     Diagramm nicht zu zeichnen, Teile, die nicht zusammengehören (andere
     Optionen oder anderer Seed, fehlend, doppelt, fremd, beschädigt; dann
     wird nichts geschrieben); eine Zeile Meldung auf der
     Standardfehlerausgabe
  130  mit Strg+C abgebrochen (nach dem Aufräumen)
)";

// Draws the seed for a run without "--seed". The reports are told that it was drawn, since without
// its value the run could not be repeated.
std::uint64_t GezogenerSeed()
{
    std::random_device quelle;
    // Joins two 32-bit draws, one in the upper half and one in the lower. The first is widened
    // before the shift, because shifting a 32-bit value by 32 is undefined. The lower half is zero
    // after the shift, so the exclusive or simply fills it in.
    return (std::uint64_t{quelle()} << 32) ^ quelle();
}

// A chart of the kind `art` with `daten` drawn by the module into `datei`,
// at the module's size.
void Zeichnen(const rahmen::Diagrammmodul& modul, const std::string& datei, std::uint32_t art, const std::string& titel,
              const void* daten)
{
    // Filled by position, so the order must follow the fields of the struct. It holds bare
    // pointers to the title and the data, both owned by the caller for the length of this call.
    // The data pointer has lost its type: the compiler will not notice an `art` that does not
    // belong to it.
    const TarvelloDiagramm diagramm{TARVELLO_DIAGRAMM_SCHNITTSTELLE,
                                    art,
                                    rahmen::Diagrammmodul::FormatFuer(datei),
                                    TARVELLO_DIAGRAMM_BREITE,
                                    TARVELLO_DIAGRAMM_HOEHE,
                                    titel.c_str(),
                                    daten};
    // The argument is evaluated first, so the image is complete before DateiErsetzen starts; if
    // drawing throws, an existing file has not been touched.
    rahmen::DateiErsetzen(datei, modul.Zeichnen(diagramm));
}

void DiagrammZeichnen(const rahmen::Diagrammmodul& modul, const std::string& datei,
                      const simulation::Faecherbild& bild, const std::string& titel)
{
    // A named local because Zeichnen takes an address, which has to stay valid until the module
    // has drawn.
    const TarvelloFaecher daten = bild.AlsDaten();
    Zeichnen(modul, datei, TARVELLO_DIAGRAMM_FAECHER, titel, &daten);
}

void VergleichZeichnen(const rahmen::Diagrammmodul& modul, const std::string& datei,
                       const simulation::Vergleichsergebnis& vergleich)
{
    // The picture and the data made from it both stay in scope until drawing has returned.
    const simulation::Vergleichsbild bild(vergleich);
    const TarvelloVergleich daten = bild.AlsDaten();
    Zeichnen(modul, datei, TARVELLO_DIAGRAMM_VERGLEICH, bericht::Vergleichstitel(vergleich), &daten);
}

// Translates the options into the order for the engine. The seed comes in separately, since it may
// have been drawn rather than given. Part numbers are not set here but in Teil, and variants and
// axes are handed to their own functions beside the order.
simulation::Simulationsauftrag Auftrag(const Aufruf& aufruf, std::uint64_t seed)
{
    simulation::Simulationsauftrag auftrag;
    auftrag.Sitzungen = aufruf.Sitzungen;
    auftrag.Coups = aufruf.Coups;
    auftrag.Seed = seed;
    auftrag.Threads = aufruf.Threads;
    auftrag.Anfangssaldo = aufruf.Anfangssaldo;
    auftrag.MaxVerlust = aufruf.MaxVerlust;
    auftrag.Spiele = aufruf.Spiele;
    auftrag.Ruin = aufruf.Ruin;
    auftrag.Stopps = aufruf.Stopps;
    // Columns for the fan are requested only when a chart is wanted. The plain run relies on this:
    // it dereferences the result's Faecher exactly when the module was loaded, which has the same
    // condition.
    auftrag.Faecherspalten = aufruf.Diagramm ? simulation::Faecherbreite : 0;
    auftrag.Heute = rahmen::Heute();
    return auftrag;
}

// A run, with the progress line on a terminal (not with --json) over
// `sitzungen` sessions of `coups` coups; the line is cleared again however
// the run ends.
template <typename Laufen>
auto MitFortschritt(bool fortschritt, std::uint64_t sitzungen, std::uint64_t coups, simulation::Laufziele& ziele,
                    Laufen laufen)
{
    // Needs both the caller's wish and a terminal on standard error. The coups are capped before
    // the narrowing cast, since a larger number would wrap round to a small one. With the limits
    // named in the help, 400 cells of 10000000 coups make 4000000000, still just below the cap of
    // 4294967295.
    rahmen::Fortschritt anzeige(fortschritt && rahmen::IstTerminal(rahmen::Standardfehler), sitzungen,
                                static_cast<std::uint32_t>(std::min<std::uint64_t>(coups, UINT32_MAX)),
                                rahmen::Standardfehler);
    // The callback refers to a local of this function, so it is valid only while laufen runs. A
    // caller must not use the same `ziele` for a further run afterwards without setting the
    // callback anew.
    ziele.Fortschritt = [&anzeige](std::uint64_t fertig) { anzeige.Melden(fertig); };
    try {
        auto ergebnis = laufen();
        // Ends the display before returning, so the progress line is gone when the caller starts
        // its report.
        anzeige.Beenden();
        return ergebnis;
    } catch (...) {
        // The same on failure: the line is cleared before the exception goes on, so a message on
        // standard error does not land behind it.
        anzeige.Beenden();
        throw;
    }
}

// Shared by a map played in one go and one merged from parts, which is how both come to the same
// output. `seedGezogen` matters for the text report alone; the JSON form does not take it.
void RasterAusgeben(rahmen::Ausgabe& ausgabe, const Aufruf& aufruf, const simulation::Rasterergebnis& raster,
                    const std::optional<rahmen::Diagrammmodul>& modul, bool seedGezogen)
{
    if (aufruf.Json)
        bericht::RasterAlsJson(ausgabe, raster);
    else
        bericht::RasterSchreiben(ausgabe, raster, seedGezogen);
    // The report first: a chart that fails at the end does not take it along.
    ausgabe.Leeren();
    // The module is loaded only when "--diagramm" was given, so past this line aufruf.Diagramm has
    // a value.
    if (!modul) return;
    const simulation::Rasterbild bild(raster);
    const TarvelloRaster daten = bild.AlsDaten();
    Zeichnen(*modul, *aufruf.Diagramm, TARVELLO_DIAGRAMM_RASTER, bericht::Rastertitel(raster), &daten);
}

// The variants on the same spins: their report side by side, or their
// session lines and the last line {"vergleich": ...}.
void Vergleich(rahmen::Ausgabe& ausgabe, const Aufruf& aufruf, const simulation::Simulationsauftrag& auftrag,
               const std::optional<rahmen::Diagrammmodul>& modul)
{
    bericht::Sitzungszeilen zeilen(ausgabe);
    simulation::Laufziele ziele;
    // Null means no session lines. With "--json" they go out through `zeilen` during the run, and
    // the summary line follows once the run is over.
    ziele.Sitzungen = aufruf.Json ? &zeilen : nullptr;
    // A pointer to the flag and not a copy of its value, so an interrupt during the run can be
    // seen. The Unterbrechung object in Simulation is alive for the whole time.
    ziele.Abbruch = &rahmen::Unterbrechung::Flagge();
    // Each session plays its coups once per variant.
    const simulation::Vergleichsergebnis vergleich =
        MitFortschritt(!aufruf.Json, auftrag.Sitzungen, std::uint64_t{auftrag.Coups} * aufruf.Varianten.size(), ziele,
                       [&] { return simulation::Vergleichen(auftrag, aufruf.Varianten, ziele); });
    // The last argument of the text report is true when no "--seed" was given, that is, when the
    // seed was drawn.
    if (aufruf.Json)
        bericht::VergleichAlsJson(ausgabe, vergleich);
    else
        bericht::VergleichSchreiben(ausgabe, vergleich, !aufruf.Seed);
    // Flushed before drawing for the same reason as in RasterAusgeben.
    ausgabe.Leeren();
    if (modul) VergleichZeichnen(*modul, *aufruf.Diagramm, vergleich);
}

// A map of settings: its report or its last line {"raster": ...}, and its
// chart.
void Raster(rahmen::Ausgabe& ausgabe, const Aufruf& aufruf, const simulation::Simulationsauftrag& auftrag,
            const std::optional<rahmen::Diagrammmodul>& modul)
{
    // No target for sessions is set, even with "--json": a map prints one line for the whole and
    // none per session.
    simulation::Laufziele ziele;
    ziele.Abbruch = &rahmen::Unterbrechung::Flagge();
    // The product of the axes' lengths: "maxverlust=100..300/100" has 3 values and
    // "sitzungsgewinn=50..100/50" has 2, together 6 cells. With 1000 coups the progress display
    // then counts 6000 for each session.
    std::size_t zellen = 1;
    for (const simulation::Rasterachse& achse : aufruf.Raster) zellen *= achse.Anzahl();
    // Each session plays its coups once per cell; the second look, two cells more, follows.
    const simulation::Rasterergebnis raster =
        MitFortschritt(!aufruf.Json, auftrag.Sitzungen, std::uint64_t{auftrag.Coups} * zellen, ziele,
                       [&] { return simulation::Rastern(auftrag, aufruf.Raster, ziele); });
    RasterAusgeben(ausgabe, aufruf, raster, modul, !aufruf.Seed);
}

// A part of a run: its session lines with --json, its totals into its file.
void Teil(rahmen::Ausgabe& ausgabe, const Aufruf& aufruf, simulation::Simulationsauftrag auftrag)
{
    // `auftrag` came by value, so the part numbers are written into a copy and the caller's order
    // stays as it was.
    auftrag.Teil = aufruf.Teil;
    auftrag.Teile = aufruf.Teile;
    std::optional<permanenzdatei::Permanenzablage> ablage;
    // Stays empty without "--permanenzen". A map never gets here with a directory, because the
    // command line refuses the two together.
    if (aufruf.Permanenzen) ablage.emplace(*aufruf.Permanenzen, aufruf.Ueberschreiben);
    bericht::Sitzungszeilen zeilen(ausgabe);
    simulation::Laufziele ziele;
    ziele.Sitzungen = aufruf.Json ? &zeilen : nullptr;
    ziele.Ablage = ablage ? &*ablage : nullptr;
    ziele.Abbruch = &rahmen::Unterbrechung::Flagge();
    // Here the plan serves just to find out which sessions belong to this part; the run itself
    // gets the order.
    const simulation::Simulationsplan plan = simulation::Simulationsplan::Aus(auftrag, false);
    // One cell stands for a part without a map, so the multiplication below leaves its coups
    // unchanged.
    const std::uint64_t zellen = aufruf.Raster.empty() ? 1 : simulation::Rasterzellen(aufruf.Raster);
    // Both session numbers are inclusive, hence the + 1 in the count. By the formula in the help,
    // part 3 of 3 of 10 sessions plays 7 to 10, and the display has to expect 4 and not 10.
    const simulation::Teilergebnis teil =
        MitFortschritt(!aufruf.Json, plan.LetzteSitzung + 1 - plan.ErsteSitzung, std::uint64_t{auftrag.Coups} * zellen,
                       ziele, [&] { return simulation::Teilergebnis::Spielen(auftrag, ziele, aufruf.Raster); });
    // Session lines leave the buffer before the part's file is replaced.
    ausgabe.Leeren();
    const std::string text = teil.Text();
    // Tested on the finished text before the file is replaced, so an exception here leaves an
    // earlier part's file as it was.
    simulation::TeilgroessePruefen(text.size());
    rahmen::DateiErsetzen(*aufruf.Teilergebnis, text);
    // Only with its part's file is the run complete: an earlier run's
    // session files stay until then.
    if (ablage) ablage->Abschliessen();
}

// The parts' files into the report of the whole run, byte for byte as one
// run would write it; everything is checked before anything is written.
int Zusammenfuehrung(rahmen::Ausgabe& ausgabe, const Aufruf& aufruf)
{
    // The chart's target and the module come before the parts are read, as a playing run tests
    // them before its first session.
    std::optional<rahmen::Diagrammmodul> modul;
    if (aufruf.Diagramm) {
        rahmen::ZielPruefen(*aufruf.Diagramm);
        modul = rahmen::Diagrammmodul::Laden();
    }
    // All files are read and parsed before the first output, so one unreadable part ends the merge
    // with nothing written. The list is not empty, which the command line has ensured; front()
    // below depends on that.
    std::vector<simulation::Teildatei> teile;
    for (const std::string& datei : aufruf.Dateien)
        teile.push_back({datei, simulation::Teilergebnis::Lesen(simulation::Teildateitext(datei), datei)});
    // Starts with defaults and is passed to the merging function to be filled from the parts,
    // since a merge has no settings of its own on the command line.
    simulation::Simulationsauftrag auftrag;
    // The first part decides which kind of merge this is: with axes it is a map, without them a
    // plain run.
    if (!teile.front().Teil.Raster.empty()) {
        simulation::Rasterergebnis raster = simulation::RasterZusammenfuehren(teile, auftrag);
        // The second look is the whole map's: only it knows its best cell.
        for (simulation::Rasterzelle& zelle : raster.Zellen)
            zelle.Auftrag.Threads = std::max(1u, std::thread::hardware_concurrency());
        // Without a progress callback, so the second look shows no progress line; an interrupt
        // still reaches it through the flag.
        simulation::Laufziele ziele;
        ziele.Abbruch = &rahmen::Unterbrechung::Flagge();
        // Works on `raster` in place and therefore has to come before the output, which includes
        // the second look.
        simulation::ZweitenBlickSpielen(raster, ziele);
        RasterAusgeben(ausgabe, aufruf, raster, modul, false);
        return 0;
    }
    const simulation::Simulationsergebnis ergebnis = simulation::Zusammenfuehren(teile, auftrag);
    // False because the seed was not drawn: "--teil" insists on "--seed", so a single run with the
    // same options would pass false as well.
    const auto lauf = bericht::Laufbeschreibung::Aus(auftrag, false);
    if (aufruf.Json)
        bericht::ZusammenfassungAlsJson(ausgabe, lauf, ergebnis);
    else
        bericht::BerichtSchreiben(ausgabe, lauf, ergebnis);
    ausgabe.Leeren();
    if (modul) DiagrammZeichnen(*modul, *aufruf.Diagramm, *ergebnis.Faecher, bericht::Faechertitel(lauf));
    return 0;
}

// Runs inside the frame, whose Ausfuehren supplies the exit status. The output is created outside
// the lambda because both the frame and the work use it. The order of the tests below matters:
// each path returns at once, and the plain run is what is left.
int Simulation(const Aufruf& aufruf)
{
    Ausgabe ausgabe(rahmen::Standardausgabe);
    return Rahmen.Ausfuehren(ausgabe, [&] {
        // Ctrl-C stops the run at the next block; what it wrote is removed.
        const rahmen::Unterbrechung unterbrechung;
        // First, because a merge needs neither a seed nor an order from the options.
        if (aufruf.Zusammenfuehren) return Zusammenfuehrung(ausgabe, aufruf);
        // Tested before playing, so a long part does not end with totals it cannot store.
        if (aufruf.Teil != 0) rahmen::ZielPruefen(*aufruf.Teilergebnis);
        // Before a long run rather than after it: a chart that cannot be
        // written, or a missing module, ends it.
        std::optional<rahmen::Diagrammmodul> modul;
        if (aufruf.Diagramm) {
            // The result is dropped on purpose; the call is here to fail early, and Zeichnen asks
            // for the format again when it draws.
            rahmen::Diagrammmodul::FormatFuer(*aufruf.Diagramm);
            rahmen::ZielPruefen(*aufruf.Diagramm);
            modul = rahmen::Diagrammmodul::Laden();
        }
        // Asks whether a seed was given, not whether it is nonzero, so "--seed 0" is used as it
        // stands and nothing is drawn.
        const simulation::Simulationsauftrag auftrag = Auftrag(aufruf, aufruf.Seed ? *aufruf.Seed : GezogenerSeed());
        if (!aufruf.Varianten.empty()) {
            Vergleich(ausgabe, aufruf, auftrag, modul);
            return 0;
        }
        // A map with "--teil" passes by here and goes to Teil, which plays its share of the
        // sessions for all cells.
        if (!aufruf.Raster.empty() && aufruf.Teil == 0) {
            Raster(ausgabe, aufruf, auftrag, modul);
            return 0;
        }
        if (aufruf.Teil != 0) {
            Teil(ausgabe, aufruf, auftrag);
            return 0;
        }
        // Declared before `ziele`, which holds a pointer to it, and so destroyed after it.
        std::optional<permanenzdatei::Permanenzablage> ablage;
        if (aufruf.Permanenzen) ablage.emplace(*aufruf.Permanenzen, aufruf.Ueberschreiben);
        bericht::Sitzungszeilen zeilen(ausgabe);

        simulation::Laufziele ziele;
        ziele.Sitzungen = aufruf.Json ? &zeilen : nullptr;
        ziele.Ablage = ablage ? &*ablage : nullptr;
        ziele.Abbruch = &rahmen::Unterbrechung::Flagge();
        const simulation::Simulationsergebnis ergebnis = MitFortschritt(
            !aufruf.Json, auftrag.Sitzungen, auftrag.Coups, ziele, [&] { return simulation::Simulieren(auftrag, ziele); });
        // Reached only when the run has returned normally. An interrupt or error that leaves
        // Simulieren as an exception skips it, and the session files are never declared complete.
        // It also precedes the report, so a failure here ends the run without one.
        if (ablage) ablage->Abschliessen();

        // The flag tells the description that the seed was drawn.
        const auto lauf = bericht::Laufbeschreibung::Aus(auftrag, !aufruf.Seed);
        if (aufruf.Json)
            bericht::ZusammenfassungAlsJson(ausgabe, lauf, ergebnis);
        else
            bericht::BerichtSchreiben(ausgabe, lauf, ergebnis);
        // The report first: a chart that fails at the end does not take it along.
        ausgabe.Leeren();
        if (modul) DiagrammZeichnen(*modul, *aufruf.Diagramm, *ergebnis.Faecher, bericht::Faechertitel(lauf));
        return 0;
    });
}

}  // namespace

// Hands the frame three things: Aufruf as the type of the command line, the help text and the work
// itself. Nothing in Simulation looks at aufruf.Hilfe, so answering "--help" is left to the frame.
int Hauptprogramm(std::span<const char* const> argumente)
{
    return Rahmen.Hauptprogramm<Aufruf>(argumente, Hilfe, Simulation);
}

}  // namespace tarvello::sim
