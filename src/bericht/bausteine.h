#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bericht/posten.h"

namespace tarvello::simulation {
struct Simulationsauftrag;
}

namespace tarvello::bericht {

// What the simulation reports say alike: the rows that open them and the
// sentences under their figures, each written here once.

// "150 zu je 300 Coups".
std::string Sitzungentext(std::uint64_t sitzungen, std::uint32_t coups);
// "13", or for a drawn seed "13 (gezogen; wiederholen mit --seed 13)".
std::string Seedtext(std::uint64_t seed, bool gezogen);
// "Saldo ≤ 0".
std::string Ruintext(std::int32_t ruin);

// The head of a comparison or a map: "Sitzungen", "Seed" and "Ruin" as
// label and text, to which each adds its own rows.
std::vector<Posten> Laufkopf(const simulation::Simulationsauftrag& auftrag, bool seedGezogen);

// What a fair wheel keeps of every piece staked, in the words and the
// figure the reports explain the expected result with.
inline constexpr std::string_view Hausanteil = "-1/37";
inline constexpr std::string_view Kesselanteil = "so viel nimmt ein fairer Kessel im Mittel von jedem gesetzten Stück";

// Why the measured and the expected result differ: of a run's results
// ("Das Ergebnis je Sitzung ist gemessen …"), or of the paired differences
// ("Die Differenz des Ergebnisses je Sitzung …").
std::string Erwartungsabsatz(bool differenzen);

// Below 30 sessions: that the standard errors and intervals (and the marks,
// where the report has them) are rough; nothing from 30 on.
std::optional<std::string> Grobhinweis(std::uint64_t sitzungen, bool markierungen);

// Where a report's tests of one family stand, in the words of the
// paragraph on the marks.
struct Holmfamilie {
    std::string_view Einer;    // after "ein Vergleich": "je Zeile"
    std::string_view Mehrere;  // after "die 3 Vergleiche": "einer Zeile"
    // Every threshold listed, or the first and the last.
    bool Schwellenliste = true;
};
// The family of a comparison's table (a row's differences) and of a map's
// (a column's differences to the reference).
inline constexpr Holmfamilie Zeilenfamilie{"je Zeile", "einer Zeile", true};
inline constexpr Holmfamilie Spaltenfamilie{"mit der Referenz je Spalte", "mit der Referenz je Spalte", false};

// What the mark says and for how many comparisons its thresholds are: for
// one "* deutlich: der Betrag … liegt über 1,96 (zweiseitig, 5 %; ein
// Vergleich je Zeile); ohne * …", for more Holm's steps.
std::string Holmabsatz(std::size_t vergleiche, const Holmfamilie& familie);

}  // namespace tarvello::bericht
