/*
 * Tests the totals read from a part in three passes: a part's sums, its table of final balances,
 * and a cell's paired sums against the reference. GrenzenAus turns the plan into limits, and each
 * pass turns its rules into named booleans, from which ErsteVerletzte picks the first false one.
 * The passes build on each other: the table is compared with sums that SummenregelVerletzt has to
 * have accepted first. A list is computed in full before it is searched, so an entry must be
 * harmless to evaluate even when an earlier one fails.
 */
#include "simulation/teilgrenzen.h"

#include <initializer_list>

#include "simulation/faecher.h"
#include "simulation/simulationsplan.h"

namespace tarvello::simulation {
namespace {

using rahmen::Int128;

// A rule that the totals of a part keep, by the name of the total it checks.
struct Regel {
    // Points at a string literal, so the name returned to the caller outlives the list.
    std::string_view Name;
    bool Gilt;
};

std::optional<std::string_view> ErsteVerletzte(std::initializer_list<Regel> regeln)
{
    for (const Regel& regel : regeln)
        if (!regel.Gilt) return regel.Name;
    return std::nullopt;
}

}  // namespace

Teilgrenzen GrenzenAus(const Simulationsplan& plan, std::int32_t anfangssaldo)
{
    Teilgrenzen grenzen;
    // Both ends belong to the part: sessions 11 to 20 make 20 + 1 - 11 = 10.
    grenzen.Sitzungen = plan.LetzteSitzung + 1 - plan.ErsteSitzung;
    grenzen.Coups = plan.Coups;
    grenzen.Anfangssaldo = anfangssaldo;
    grenzen.Klassenbreite = Klassenbreite(plan.Coups);
    grenzen.Stopps = plan.Stopps;
    return grenzen;
}

// Both ends count as inside. The parameters are 128 bits wide, so signed and unsigned totals
// compare by value.
bool Zwischen(Int128 wert, Int128 unten, Int128 oben)
{
    return wert >= unten && wert <= oben;
}

std::optional<std::string_view> SummenregelVerletzt(const Simulationssummen& s, const Teilgrenzen& g)
{
    // Signed and wide, so that sitzungen - gestoppt below goes negative instead of wrapping when a
    // file claims too many stops.
    const Int128 sitzungen = g.Sitzungen;
    // With 10 sessions of 100 coups and 3 stopped, the coups must lie between 7 * 100 + 3 = 703
    // and 1000.
    const Int128 gestoppt = Int128{s.Gewinnstopps} + s.Verluststopps;
    const Int128 schritte = Int128{g.Einsatz} * g.Coups;  // the most a session can move
    // No session's result or stake exceeds schritte in size, so this bounds each sum of squares or
    // products: 10 sessions of 1000 coups give 10 * 37000 * 37000.
    const Int128 quadrate = sitzungen * schritte * schritte;
    // A whole number's square is at least its size, so the squares sum to no less than the size of
    // the summed results: +3 and -5 give 34 against 2.
    const auto betrag = [](Int128 wert) { return wert < 0 ? -wert : wert; };
    // The sums below are taken only of totals in their bounds, which keeps
    // them inside 128 bits.
    const bool einsatz = Zwischen(s.Einsatz, 0, Int128{g.Einsatz} * s.Coups);
    // Every payout is a multiple of Auszahlung: 72 can occur, 73 cannot.
    const bool gewinn = Zwischen(s.Gewinn, 0, Int128{g.Auszahlung} * s.Coups) && s.Gewinn % g.Auszahlung == 0;
    // The order decides which name is reported when several rules fail. tiefster_fall lies between
    // the worst fall and that fall in every session: 4 sessions with a worst of 50 allow 50 to
    // 200.
    return ErsteVerletzte(
        {{"sitzungen", s.Sitzungen == g.Sitzungen},
         {"gewinnstopps", s.Gewinnstopps <= (g.Stopps.Gewinn ? s.Sitzungen : 0)},
         {"verluststopps", s.Verluststopps <= (g.Stopps.Verlust ? s.Sitzungen : 0) && gestoppt <= sitzungen},
         // A session that no stop ended plays every coup, one that a stop ended at least one.
         {"coups", Zwischen(s.Coups, (sitzungen - gestoppt) * g.Coups + gestoppt, sitzungen * g.Coups)},
         {"anfangssaldo", s.Anfangssaldo == g.Anfangssaldo},
         {"einsatz", einsatz},
         {"gewinn", gewinn},
         {"ergebnis", einsatz && gewinn && s.Ergebnis == s.Gewinn - s.Einsatz},
         {"ergebnisquadrate", Zwischen(s.ErgebnisQuadrate, betrag(s.Ergebnis), quadrate)},
         {"einsatzquadrate", Zwischen(s.EinsatzQuadrate, s.Einsatz, quadrate)},
         {"einsatz_mal_ergebnis", Zwischen(s.EinsatzMalErgebnis, -quadrate, quadrate)},
         {"vorne", s.Vorne <= s.Sitzungen},
         {"gleich", s.Gleich <= s.Sitzungen},
         {"hinten", s.Hinten <= s.Sitzungen && Int128{s.Vorne} + s.Gleich + s.Hinten == sitzungen},
         {"ruiniert", s.Ruiniert <= s.Sitzungen},
         {"schlimmster_fall", Zwischen(s.SchlimmsterFall, 0, schritte)},
         {"tiefster_fall", Zwischen(s.TiefsterFall, s.SchlimmsterFall, sitzungen * s.SchlimmsterFall)},
         {"neustarts_32", Zwischen(s.Neustarts.Neustartgrenze, 0, s.Coups)},
         {"neustarts_33", Zwischen(s.Neustarts.Verlustgrenze, 0, s.Coups)},
         {"neustarts_34", Zwischen(s.Neustarts.Gewinnstop, 0, s.Coups)}});
}

// Recounts the sums from the table. hinten needs no rule here, as SummenregelVerletzt already ties
// it to the sessions, vorne and gleich.
std::optional<std::string_view> EndsaldenregelVerletzt(const Simulationssummen& s, const Teilgrenzen& g)
{
    std::uint64_t gezaehlt = 0, vorne = 0, gleich = 0;
    Int128 ergebnis = 0;
    for (const auto& [saldo, anzahl] : s.Endsalden) {
        // In reach of the sessions (checked before): no sum leaves 128 bits.
        if (anzahl > g.Sitzungen - gezaehlt) return "endsalden";
        // The test above keeps this at or below g.Sitzungen, so its subtraction cannot wrap: with
        // 7 of 10 counted, an entry of 4 is refused.
        gezaehlt += anzahl;
        vorne += saldo > g.Anfangssaldo ? anzahl : 0;
        gleich += saldo == g.Anfangssaldo ? anzahl : 0;
        // From a start of 500, three sessions ending at 464 add -36 * 3 = -108.
        ergebnis += (Int128{saldo} - g.Anfangssaldo) * anzahl;
    }
    return ErsteVerletzte({{"endsalden", gezaehlt == s.Sitzungen},
                           {"vorne", vorne == s.Vorne},
                           {"gleich", gleich == s.Gleich},
                           {"ergebnis", ergebnis == s.Ergebnis}});
}

std::optional<std::string_view> PaarregelVerletzt(const Paarsummen& p, const Simulationssummen& zelle,
                                                  const Simulationssummen& referenz, const Teilgrenzen& g)
{
    const Int128 schritte = Int128{g.Einsatz} * g.Coups;
    const Int128 quadrate = Int128{g.Sitzungen} * schritte * schritte;
    // Two results of opposite sign can lie 2 * schritte apart, hence the 4 in the bound on the
    // squared differences. Only the product of two stakes cannot be negative.
    return ErsteVerletzte(
        {{"sitzungen", p.Sitzungen == g.Sitzungen},
         {"differenz", p.Differenz == zelle.Ergebnis - referenz.Ergebnis},
         {"differenzquadrate", Zwischen(p.DifferenzQuadrate, 0, 4 * quadrate)},
         {"ergebnis_mal_ergebnis", Zwischen(p.ErgebnisMalErgebnis, -quadrate, quadrate)},
         {"ergebnis_mal_einsatz", Zwischen(p.ErgebnisMalEinsatz, -quadrate, quadrate)},
         {"einsatz_mal_ergebnis", Zwischen(p.EinsatzMalErgebnis, -quadrate, quadrate)},
         {"einsatz_mal_einsatz", Zwischen(p.EinsatzMalEinsatz, 0, quadrate)},
         {"besser", p.Besser <= p.Sitzungen},
         {"gleich", p.Gleich <= p.Sitzungen},
         {"schlechter", p.Schlechter <= p.Sitzungen &&
                            Int128{p.Besser} + p.Gleich + p.Schlechter == Int128{p.Sitzungen}}});
}

}  // namespace tarvello::simulation
