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

// Below 30 sessions: that the standard errors and intervals are rough;
// nothing from 30 on. (A report with marks says it in WenigerAlsDreissig.)
std::optional<std::string> Grobhinweis(std::uint64_t sitzungen);

// What replaces the paragraph on the marks below 30 sessions, where nothing
// is marked.
inline constexpr std::string_view WenigerAlsDreissig =
    "Weniger als 30 Sitzungen: der Standardfehler ist hier selbst zu unsicher, um Differenzen zu prüfen; keine "
    "ist markiert, Standardfehler und Intervalle sind nur grob.";

// Where a report's tests of one family stand, in the words of the
// paragraph on the marks.
struct Holmfamilie {
    std::string_view Quotient;  // after "der Betrag von": "Differenz durch Standardfehler"
    std::string_view Einer;     // after "ein Vergleich": "je Zeile"
    std::string_view Mehrere;   // after "die 3 Vergleiche": "einer Zeile"
    // Every threshold listed, or the first and the last.
    bool Schwellenliste = true;
    // Said before "ohne *" where the table shows tested figures that carry
    // no mark: "markiert wird nur das erwartete Ergebnis, ".
    std::string_view Nurmarkiert;
};
// The family of a comparison's table (a row's expected differences, the
// measured ones and the returns beside them unmarked) and of a map's (the
// column Δ erwartet, the reference against each other cell).
inline constexpr Holmfamilie Zeilenfamilie{"Differenz durch Standardfehler", "je Zeile", "einer Zeile", true,
                                           "markiert wird nur das erwartete Ergebnis, "};
inline constexpr Holmfamilie Spaltenfamilie{"Δ erwartet durch seinen Standardfehler", "mit der Referenz",
                                            "mit der Referenz", false, ""};

// What the marks say and for how many comparisons on how many sessions
// their thresholds (Student's t with n - 1 degrees of freedom) are: for
// one "* deutlich: der Betrag … liegt über 1,98 (Student-t mit 149
// Freiheitsgraden, zweiseitig, 5 %; ein Vergleich je Zeile); ohne * …; =
// in jeder Sitzung gleich (Standardfehler 0).", for more Holm's steps;
// below 30 sessions WenigerAlsDreissig.
std::string Holmabsatz(std::size_t vergleiche, std::uint64_t sitzungen, const Holmfamilie& familie);

}  // namespace tarvello::bericht
