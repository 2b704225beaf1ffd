#pragma once

#include <cstdint>
#include <string>

#include "core/spielauswahl.h"
#include "simulation/simulation.h"
#include "simulation/sitzungsbilanz.h"

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

class JsonObjekt;

// What the report says about the run itself, beside its figures. Nothing
// here depends on the number of threads, so that the same seed always
// gives the same bytes.
struct Laufbeschreibung {
    std::uint64_t Sitzungen = 0;
    std::uint32_t Coups = 0;
    std::uint64_t Seed = 0;
    bool SeedGezogen = false;  // drawn from the system, not given
    Spielauswahl Spiele;
    std::int32_t MaxVerlust = 0;  // as the max-loss dialog left it, or the program's own
    std::int32_t Ruin = 0;
    simulation::Sitzungsstopps Stopps;  // the report tells of them only when given

    static Laufbeschreibung Aus(const simulation::Simulationsauftrag& auftrag, bool seedGezogen);
};

// The report for people, in German.
void BerichtSchreiben(rahmen::Ausgabe& aus, const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis);

// One session as a JSON line, appended to `ziel` with its line end.
void SitzungAlsJson(std::string& ziel, const simulation::Sitzungsbilanz& sitzung);

// The last JSON line: {"zusammenfassung": {...}} with the report's figures.
void ZusammenfassungAlsJson(rahmen::Ausgabe& aus, const Laufbeschreibung& lauf,
                            const simulation::Simulationsergebnis& ergebnis);

// The keys of the object "zusammenfassung", written into `objekt`: what a
// comparison's variant shows as well.
void ZusammenfassungsSchluessel(JsonObjekt& objekt, const Laufbeschreibung& lauf,
                                const simulation::Simulationsergebnis& ergebnis);

// The selected games in words: "2/3 Gesetz", "2/3 Gesetz und Favoritenspiel".
std::string Spielnamen(const Spielauswahl& spiele);

}  // namespace tarvello::bericht
