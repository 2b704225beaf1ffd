/*
 * Runs the simulator from its command line: it reads the arguments, answers a request for help or
 * a call it cannot read at once, and otherwise plays the sessions and writes the result. What the
 * call leaves out stays an empty optional or a null pointer, so one path serves the runs with and
 * without chart, permanences and JSON. Chart, summary and report all draw on the same
 * Laufergebnis. The seed is fixed before the plan is made and travels on into report and chart
 * title, so that a run with a drawn seed can be repeated.
 */
#include "tools/simhauptprogramm.h"

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>

#include "tools/ausgabe.h"
#include "tools/diagrammmodul.h"
#include "tools/faecherbild.h"
#include "tools/fortschritt.h"
#include "tools/kennzahlen.h"
#include "tools/permanenzablage.h"
#include "tools/programmrahmen.h"
#include "tools/simaufruf.h"
#include "tools/simbericht.h"
#include "tools/simulation.h"
#include "tools/systemfehler.h"
#include "tools/werkzeugfehler.h"

namespace tarvello::sim {
namespace {

using replay::Ausgabe;
using replay::Werkzeugfehler;

const replay::Programmrahmen Rahmen("tarvello-sim");

// Plain text that nothing compares with the code: whoever changes an option, a default or a JSON
// key has to change it here by hand as well.
constexpr std::string_view Hilfe = R"(Aufruf: tarvello-sim [OPTIONEN]

Spielt viele unabhängige Sitzungen mit den Zahlen eines fairen Kessels (0 bis
36, zufällig) durch dasselbe Spiel wie das Fenster und berichtet, wie das
System über viele Abende abschneidet: Ergebnis je Sitzung, Perzentile des
Endsaldos, Anteil der Sitzungen im Plus, Ertrag je gesetztem Stück neben dem
Hausvorteil von -1/37, tiefster Fall vom Höchststand, Neustarts und Ruin.

Jede Sitzung ist ein frisches Spiel wie von Hand: Programmstart, auf Wunsch
der Dialog "Anfangssaldo" mit dem angegebenen Text und OK, die Spielauswahl,
dann die Zahlen der Sitzung, jede getippt und mit OK bestätigt.

Optionen (der Wert folgt als nächstes Argument oder nach "="):
  --sitzungen N        Anzahl der Sitzungen (Vorgabe 10000)
  --coups K            Coups je Sitzung (Vorgabe 1000, höchstens 10000000)
  --seed S             Startwert des Zufalls, 0 bis 18446744073709551615;
                       ohne ihn wird einer gezogen und im Bericht genannt
  --threads T          Anzahl der Threads (Vorgabe: einer je Kern)
  --anfangssaldo X     Text für den Dialog "Anfangssaldo", eine ganze Zahl
                       von -1000000000 bis 1000000000 (ohne die Option wird
                       der Dialog nicht benutzt: Anfangssaldo 1000)
  --spiele LISTE       2/3, favoriten, 2/3,favoriten oder keine
                       (Vorgabe 2/3: das 2/3 Gesetz allein)
  --ruin X             eine Sitzung gilt als ruiniert, wenn ihr Saldo nach
                       einem Coup X oder weniger beträgt (Vorgabe 0); sie
                       wird trotzdem zu Ende gespielt
  --json               statt des Berichts eine JSON-Zeile je Sitzung, in der
                       Reihenfolge der Sitzungen, dann eine letzte Zeile
                       {"zusammenfassung": {...}} mit den Zahlen des Berichts
  --diagramm DATEI     der Fächer des Saldos über die Coups als Bild, DATEI
                       endet auf .png oder .svg
  --permanenzen VERZ   schreibt jede Sitzung als Permanenz nach VERZ
                       (sitzung-000001.txt usw.); tarvello-replay spielt jede
                       davon zum selben Endsaldo
  -h, --help           diese Hilfe

Derselbe Seed ergibt dieselben Zahlen und dieselbe Ausgabe, Byte für Byte,
mit jeder Anzahl Threads und auf jeder Plattform: Sitzung n zieht mit
xoshiro256** aus den Ausgaben 4n-3 bis 4n von SplitMix64 mit dem Seed, eine
Zahl von 0 bis 36 entsteht nach Lemire (64-Bit-Zug mal 37, der obere Teil).

JSON-Zeile je Sitzung: sitzung (ab 1), endsaldo, ergebnis (Endsaldo minus
Anfangssaldo), einsatz, gewinn, tiefster_fall (tiefster Fall unter den
bisherigen Höchststand), neustarts ("32" Neustartgrenze, "33" Verlustgrenze,
"34" Gewinnstop: wie oft die Regel neu gestartet hat), ruiniert.

Auf einem Terminal zeigt die Standardfehlerausgabe bei Läufen über etwa eine
Sekunde den Fortschritt (nicht mit --json).

Exit-Status:
  0  alle Sitzungen gespielt, alles geschrieben
  2  falsche Optionen, eine Datei oder ein Verzeichnis nicht schreibbar, das
     Diagramm nicht zu zeichnen; eine Zeile Meldung auf der
     Standardfehlerausgabe
)";

// The chart's title: how many sessions of how many coups, which games, which seed.
std::string Diagrammtitel(const Laufbeschreibung& lauf)
{
    // One session of 1000 coups with the 2/3 Gesetz alone and seed 7 gives "Saldo über 1 Sitzung
    // zu je 1.000 Coups (2/3 Gesetz, Seed 7)". The seed goes through std::to_string and so has no
    // grouping dots, just as --seed takes it.
    return "Saldo über " + DeutscheGanzzahl(lauf.Sitzungen) + (lauf.Sitzungen == 1 ? " Sitzung" : " Sitzungen") +
           " zu je " + DeutscheGanzzahl(lauf.Coups) + (lauf.Coups == 1 ? " Coup" : " Coups") + " (" +
           Spielnamen(lauf.Spiele) + ", Seed " + std::to_string(lauf.Seed) + ")";
}

// Joins two draws, because std::random_device yields an unsigned int, 32 bits wide on the usual
// platforms: one draw fills the upper half, the other the lower. The widening has to come before
// the shift, since shifting a 32-bit value by 32 is undefined.
std::uint64_t GezogenerSeed()
{
    std::random_device quelle;
    return (std::uint64_t{quelle()} << 32) ^ quelle();
}

int Simulation(const SimAufruf& aufruf)
{
    Ausgabe ausgabe(STDOUT_FILENO);
    return Rahmen.Ausfuehren(ausgabe, [&] {
        // Before a long run rather than after it: a missing module ends it.
        std::optional<replay::Diagrammmodul> modul;
        // A filled `modul` implies from here on that aufruf.Diagramm is set; the drawing further
        // down relies on that when it dereferences the path.
        if (aufruf.Diagramm) {
            DiagrammdateiPruefen(*aufruf.Diagramm);
            modul = replay::Diagrammmodul::Laden();
        }
        // The optional is tested, not the number, so --seed 0 counts as a given seed.
        const std::uint64_t seed = aufruf.Seed ? *aufruf.Seed : GezogenerSeed();
        const Simulationsplan plan = Simulationsplan::Aus(aufruf, seed);
        std::optional<Permanenzablage> ablage;
        if (aufruf.Permanenzen) ablage.emplace(*aufruf.Permanenzen);
        // The progress goes to standard error and so cannot get in between the lines of the report
        // on standard output.
        Fortschritt fortschritt(!aufruf.Json && ::isatty(STDERR_FILENO), plan.Sitzungen, plan.Coups, STDERR_FILENO);

        // Holds bare pointers to the objects above, which live until the lambda ends and thus
        // longer than the call of Simulieren.
        Laufziele ziele;
        ziele.Json = aufruf.Json ? &ausgabe : nullptr;
        ziele.Ablage = ablage ? &*ablage : nullptr;
        ziele.Anzeige = &fortschritt;
        // With --json the session lines go out during this call. If it throws, neither chart nor
        // summary follows.
        const Laufergebnis ergebnis = Simulieren(plan, aufruf.Threads, replay::Heute(), ziele);

        const Kennzahlen kennzahlen = Kennzahlen::Aus(ergebnis.Summen);
        // Filled by position, so the order has to match the fields of Laufbeschreibung; the fourth
        // value is SeedGezogen, true when the call named no seed.
        const Laufbeschreibung lauf{plan.Sitzungen, plan.Coups, seed, !aufruf.Seed, aufruf.Spiele, plan.Ruin};
        // Faecherdaten may be dereferenced here: `modul` is set only with --diagramm, and then the
        // plan has columns, for which Simulieren fills the fan.
        if (modul)
            DiagrammZeichnen(*modul, *aufruf.Diagramm, Faecherbild::Aus(*ergebnis.Faecherdaten, plan, ergebnis.Summen),
                             Diagrammtitel(lauf));
        if (aufruf.Json)
            ZusammenfassungAlsJson(ausgabe, lauf, ergebnis.Summen, kennzahlen);
        else
            BerichtSchreiben(ausgabe, lauf, ergebnis.Summen, kennzahlen);
        // Stands inside the lambda and before the 0, so that an exception from this last output
        // keeps the run from reporting success.
        ausgabe.Leeren();
        return 0;
    });
}

}  // namespace

// Only the reading of the arguments is covered by the try; failures of the run itself arise inside
// Rahmen.Ausfuehren. Because reading comes first, a call that Lesen refuses gets its message and
// not the help.
int Hauptprogramm(std::span<const char* const> argumente)
{
    SimAufruf aufruf;
    try {
        aufruf = SimAufruf::Lesen(argumente);
    } catch (const Werkzeugfehler& fehler) {
        return Rahmen.FalscherAufruf(fehler.what());
    }
    if (aufruf.Hilfe) return Rahmen.Hilfe(Hilfe);
    return Simulation(aufruf);
}

}  // namespace tarvello::sim
