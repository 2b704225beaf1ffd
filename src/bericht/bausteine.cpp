/*
 * Builds the German sentences and head rows that the simulation reports share, as plain strings
 * from the figures handed in. Laufkopf puts its rows together from Sitzungentext, Seedtext and
 * Ruintext. Holmabsatz takes its thresholds from simulation::HolmSchwellen and the wording that
 * depends on the table from a Holmfamilie, so a new kind of table needs a new family rather than a
 * new paragraph.
 */
#include "bericht/bausteine.h"

#include "bericht/textsatz.h"
#include "rahmen/zahlformat.h"
#include "simulation/holm.h"
#include "simulation/kennzahlen.h"
#include "simulation/simulation.h"

namespace tarvello::bericht {

using rahmen::Dezimal;

std::string Sitzungentext(std::uint64_t sitzungen, std::uint32_t coups)
{
    return rahmen::Ganzzahl(sitzungen) + " zu je " + rahmen::Ganzzahl(coups) + " Coups";
}

std::string Seedtext(std::uint64_t seed, bool gezogen)
{
    // Plain digits without the grouping that Ganzzahl gives the counts, so that the seed can be
    // typed after --seed as it stands.
    const std::string text = std::to_string(seed);
    return gezogen ? text + " (gezogen; wiederholen mit --seed " + text + ")" : text;
}

std::string Ruintext(std::int32_t ruin)
{
    return "Saldo ≤ " + rahmen::Ganzzahl(ruin);
}

std::vector<Posten> Laufkopf(const simulation::Simulationsauftrag& auftrag, bool seedGezogen)
{
    return {
        {"Sitzungen", Sitzungentext(auftrag.Sitzungen, auftrag.Coups), {}, {}},
        {"Seed", Seedtext(auftrag.Seed, seedGezogen), {}, {}},
        {"Ruin", Ruintext(auftrag.Ruin), {}, {}},
    };
}

std::string Erwartungsabsatz(bool differenzen)
{
    // One sentence in two versions: the five switches have to agree in grammar, so a change to one
    // wording needs a look at both. The arithmetic it explains: a mean stake of 370 pieces gives
    // an expected result of -10.
    return std::string(differenzen ? "Die Differenz des Ergebnisses" : "Das Ergebnis") +
           " je Sitzung ist gemessen und trägt das Glück der Treffer; " +
           (differenzen ? "die des erwarteten Ergebnisses" : "das erwartete Ergebnis") + " aus dem Einsatz ist " +
           (differenzen ? "die Differenz des mittleren Einsatzes" : "der mittlere Einsatz") + " mal " +
           std::string(Hausanteil) + " (" + std::string(Kesselanteil) + ") und schätzt denselben " +
           (differenzen ? "Unterschied" : "Verlust") + " ohne dieses Glück, darum mit viel kleinerem Standardfehler.";
}

std::optional<std::string> Grobhinweis(std::uint64_t sitzungen)
{
    const std::uint64_t wenigstens = simulation::Kennzahlen::WenigstensSitzungenFuerIntervalle;
    if (sitzungen >= wenigstens) return std::nullopt;
    return "Weniger als " + std::to_string(wenigstens) + " Sitzungen: Standardfehler und Intervalle sind hier nur grob.";
}

std::string Holmabsatz(std::size_t vergleiche, std::uint64_t sitzungen, const Holmfamilie& familie)
{
    const std::vector<double> schwellen = simulation::HolmSchwellen(vergleiche, sitzungen);
    // This return also protects the code below, which reads the first and last threshold and
    // computes sitzungen - 1, an unsigned value that would wrap at 0 sessions.
    if (schwellen.empty()) return std::string(WenigerAlsDreissig);
    const std::string marke(Marke);
    const std::string t = "Student-t mit " + rahmen::Ganzzahl(sitzungen - 1) + " Freiheitsgraden";
    // Nurmarkiert stands directly before "ohne", so it has to bring its own trailing comma and
    // blank, or be empty.
    const std::string ohne = "; " + std::string(familie.Nurmarkiert) + "ohne " + marke +
                             " ist die Differenz nicht vom Zufall zu unterscheiden; " + std::string(Gleichmarke) +
                             " in jeder Sitzung gleich (Standardfehler 0).";
    const std::string quotient = "der Betrag von " + std::string(familie.Quotient);
    // With a single comparison Holm's procedure is an ordinary two-sided test at 5 %, so there are
    // no steps to describe.
    if (vergleiche == 1)
        return marke + " deutlich: " + quotient + " liegt über " + Dezimal(schwellen[0], 2) + " (" + t +
               ", zweiseitig, 5 %; ein Vergleich " + std::string(familie.Einer) + ")" + ohne;
    std::string stufen;
    if (familie.Schwellenliste) {
        // Commas between the thresholds and "und" before the last: three of them read "a, b und
        // c".
        for (std::size_t i = 0; i < schwellen.size(); ++i)
            stufen += (i == 0 ? "" : i + 1 == schwellen.size() ? " und " : ", ") + Dezimal(schwellen[i], 2);
        stufen += ", vom größten Wert der Zeile abwärts, bis einer darunter bleibt";
    } else {
        // Relies on the thresholds running from strictest to mildest. With four comparisons Holm
        // tests the largest value at 5 % / 4 = 1.25 % and the smallest at the full 5 %.
        stufen = "der Schwelle seines Schritts, von " + Dezimal(schwellen.front(), 2) + " für den größten bis " +
                 Dezimal(schwellen.back(), 2) + " für den kleinsten";
    }
    return marke + " deutlich: nach Holm für die " + std::to_string(vergleiche) + " Vergleiche " +
           std::string(familie.Mehrere) + " (" + t + ", zweiseitig, zusammen 5 %) liegt " + quotient + " über " +
           stufen + ohne;
}

}  // namespace tarvello::bericht
