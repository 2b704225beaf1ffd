#include "sim/hauptprogramm.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>

#include "bericht/diagrammtitel.h"
#include "bericht/simulationsbericht.h"
#include "bericht/sitzungszeilen.h"
#include "permanenzdatei/permanenzablage.h"
#include "rahmen/ausgabe.h"
#include "rahmen/diagrammmodul.h"
#include "rahmen/fortschritt.h"
#include "rahmen/heute.h"
#include "rahmen/programmrahmen.h"
#include "rahmen/systemfehler.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"
#include "sim/aufruf.h"
#include "simulation/simulation.h"

namespace tarvello::sim {
namespace {

using rahmen::Ausgabe;
using rahmen::Werkzeugfehler;

const rahmen::Programmrahmen Rahmen("tarvello-sim");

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

Auf einem Terminal zeigt die Standardfehlerausgabe bei Läufen über etwa eine
Sekunde den Fortschritt (nicht mit --json).

Exit-Status:
  0  alle Sitzungen gespielt, alles geschrieben
  2  falsche Optionen, eine Datei oder ein Verzeichnis nicht schreibbar, das
     Diagramm nicht zu zeichnen; eine Zeile Meldung auf der
     Standardfehlerausgabe
)";

std::uint64_t GezogenerSeed()
{
    std::random_device quelle;
    return (std::uint64_t{quelle()} << 32) ^ quelle();
}

// Before a long run: the chart's file can be created in its folder.
void DiagrammdateiPruefen(const std::string& datei)
{
    std::filesystem::path ordner = std::filesystem::path(datei).parent_path();
    if (ordner.empty()) ordner = ".";
    if (::access(ordner.c_str(), W_OK | X_OK) != 0)
        throw Werkzeugfehler("Datei '" + rahmen::Zeigbar(datei) + "' kann nicht geschrieben werden: " +
                             rahmen::Systemfehlertext(errno));
}

void DiagrammZeichnen(const rahmen::Diagrammmodul& modul, const std::string& datei,
                      const simulation::Faecherbild& bild, const std::string& titel)
{
    const TarvelloFaecher daten = bild.AlsDaten();
    const TarvelloDiagramm diagramm{TARVELLO_DIAGRAMM_SCHNITTSTELLE, TARVELLO_DIAGRAMM_FAECHER, datei.c_str(),
                                    TARVELLO_DIAGRAMM_BREITE, TARVELLO_DIAGRAMM_HOEHE, titel.c_str(), &daten};
    modul.Zeichnen(diagramm);
}

simulation::Simulationsauftrag Auftrag(const Aufruf& aufruf, std::uint64_t seed)
{
    simulation::Simulationsauftrag auftrag;
    auftrag.Sitzungen = aufruf.Sitzungen;
    auftrag.Coups = aufruf.Coups;
    auftrag.Seed = seed;
    auftrag.Threads = aufruf.Threads;
    auftrag.Anfangssaldo = aufruf.Anfangssaldo;
    auftrag.Spiele = aufruf.Spiele;
    auftrag.Ruin = aufruf.Ruin;
    auftrag.Faecherspalten = aufruf.Diagramm ? simulation::Faecherbreite : 0;
    auftrag.Heute = rahmen::Heute();
    return auftrag;
}

// The run, with the progress line on a terminal; the line is cleared again
// however the run ends.
simulation::Simulationsergebnis Simulieren(const simulation::Simulationsauftrag& auftrag, simulation::Laufziele ziele,
                                           bool fortschritt)
{
    rahmen::Fortschritt anzeige(fortschritt && ::isatty(STDERR_FILENO), auftrag.Sitzungen, auftrag.Coups,
                                STDERR_FILENO);
    ziele.Fortschritt = [&anzeige](std::uint64_t fertig) { anzeige.Melden(fertig); };
    try {
        simulation::Simulationsergebnis ergebnis = simulation::Simulieren(auftrag, ziele);
        anzeige.Beenden();
        return ergebnis;
    } catch (...) {
        anzeige.Beenden();
        throw;
    }
}

int Simulation(const Aufruf& aufruf)
{
    Ausgabe ausgabe(STDOUT_FILENO);
    return Rahmen.Ausfuehren(ausgabe, [&] {
        // Before a long run rather than after it: a missing module ends it.
        std::optional<rahmen::Diagrammmodul> modul;
        if (aufruf.Diagramm) {
            DiagrammdateiPruefen(*aufruf.Diagramm);
            modul = rahmen::Diagrammmodul::Laden();
        }
        const simulation::Simulationsauftrag auftrag = Auftrag(aufruf, aufruf.Seed ? *aufruf.Seed : GezogenerSeed());
        std::optional<permanenzdatei::Permanenzablage> ablage;
        if (aufruf.Permanenzen) ablage.emplace(*aufruf.Permanenzen);
        bericht::Sitzungszeilen zeilen(ausgabe);

        simulation::Laufziele ziele;
        ziele.Sitzungen = aufruf.Json ? &zeilen : nullptr;
        ziele.Ablage = ablage ? &*ablage : nullptr;
        const simulation::Simulationsergebnis ergebnis = Simulieren(auftrag, ziele, !aufruf.Json);

        const auto lauf = bericht::Laufbeschreibung::Aus(auftrag, !aufruf.Seed);
        if (modul) DiagrammZeichnen(*modul, *aufruf.Diagramm, *ergebnis.Faecher, bericht::Faechertitel(lauf));
        if (aufruf.Json)
            bericht::ZusammenfassungAlsJson(ausgabe, lauf, ergebnis);
        else
            bericht::BerichtSchreiben(ausgabe, lauf, ergebnis);
        ausgabe.Leeren();
        return 0;
    });
}

}  // namespace

int Hauptprogramm(std::span<const char* const> argumente)
{
    return Rahmen.Hauptprogramm<Aufruf>(argumente, Hilfe, Simulation);
}

}  // namespace tarvello::sim
