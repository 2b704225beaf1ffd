#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bericht/posten.h"
#include "bericht/textsatz.h"
#include "simulation/vergleich.h"

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

class JsonObjekt;

// The tables of a comparison, as the text report lays them out side by side
// and a window shows them: a label column, then a column per variant.
// The figures of the single report, one column per variant.
Berichtstabelle Variantentabelle(const simulation::Vergleichsergebnis& vergleich);
// The paired differences to the reference, one column per variant after
// it; a difference that passes Holm's threshold among its row is marked.
Berichtstabelle Differenzentabelle(const simulation::Vergleichsergebnis& vergleich);
// The paragraphs under the difference table, unbroken: what the mark means
// and for how many comparisons (below 30 sessions, that nothing is marked
// and the figures are rough), what the measured and the expected result
// are, why they differ and why only the expected one is marked.
std::vector<std::string> Vergleichshinweise(const simulation::Vergleichsergebnis& vergleich);
// One plain sentence per variant after the reference: how much more or
// less it stakes and loses, whether the measured difference shows it, and
// that the return per piece does not differ; every figure as the
// difference table shows it.
std::vector<std::string> Urteile(const simulation::Vergleichsergebnis& vergleich);
// The line above the verdicts.
inline constexpr std::string_view Urteilskopf = "Im Klartext, gegen die Referenz:";

// What was played, as the report opens: its heading ("Tarvello-Simulation:
// Vergleich von 3 Varianten auf denselben Zahlen"), and a row each for the
// sessions, the seed, the ruin line and the reference, one text each; so
// that an export of the tables can be played again.
std::string Vergleichsueberschrift(const simulation::Vergleichsergebnis& vergleich);
std::vector<Posten> Vergleichskopf(const simulation::Vergleichsergebnis& vergleich, bool seedGezogen);

// The report for people, in German: what was played, the variants side by
// side, then their paired differences to the reference (variant 1), the
// paragraphs under them and the verdicts.
void VergleichSchreiben(rahmen::Ausgabe& aus, const simulation::Vergleichsergebnis& vergleich, bool seedGezogen);

// A tested difference as a table's cell: its figure, marked where it
// passes Holm's threshold, "=" where it is the same in every session.
Tabellenzelle Testzelle(std::string text, const simulation::Differenztest& test);

// The keys of a paired difference after its number, as "differenzen"
// holds them: the means, standard errors, shares, z and Holm marks.
void DifferenzSchluessel(JsonObjekt& objekt, const simulation::Paardifferenz& d);
// The object "holm": how many comparisons the marks account for, the
// level, the degrees of freedom and the thresholds of their steps (null
// below 30 sessions, where nothing is marked).
void HolmAlsJson(JsonObjekt& objekt, std::size_t vergleiche, std::uint64_t sitzungen);

// The last JSON line: {"vergleich": {"varianten": [...], "differenzen": [...]}}.
void VergleichAlsJson(rahmen::Ausgabe& aus, const simulation::Vergleichsergebnis& vergleich);

}  // namespace tarvello::bericht
