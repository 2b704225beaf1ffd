#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/spielauswahl.h"
#include "tools/auswertung.h"
#include "tools/kennzahlen.h"
#include "tools/sitzungsbilanz.h"

namespace tarvello::replay {
class Ausgabe;
}

namespace tarvello::sim {

// What the report says about the run itself, beside its figures. Nothing
// here depends on the number of threads, so that the same seed always
// gives the same bytes.
struct Laufbeschreibung {
    std::uint64_t Sitzungen = 0;
    std::uint32_t Coups = 0;
    std::uint64_t Seed = 0;
    bool SeedGezogen = false;  // drawn from the system, not given
    Spielauswahl Spiele;
    std::int32_t Ruin = 0;
};

// The report for people, in German.
void BerichtSchreiben(replay::Ausgabe& aus, const Laufbeschreibung& lauf, const Auswertung& auswertung,
                      const Kennzahlen& kennzahlen);

// One session as a JSON line, appended to `ziel` with its line end.
void SitzungAlsJson(std::string& ziel, const Sitzungsbilanz& sitzung);

// The last JSON line: {"zusammenfassung": {...}} with the report's figures.
void ZusammenfassungAlsJson(replay::Ausgabe& aus, const Laufbeschreibung& lauf, const Auswertung& auswertung,
                            const Kennzahlen& kennzahlen);

// The selected games in words: "2/3 Gesetz", "2/3 Gesetz und Favoritenspiel".
std::string Spielnamen(const Spielauswahl& spiele);

// Numbers as the report writes them: "1.234.567", "-0,02703".
std::string DeutscheGanzzahl(Int128 wert);
std::string DeutscheZahl(double wert, int nachkommastellen);

}  // namespace tarvello::sim
