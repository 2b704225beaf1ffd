/*
 * Plays all variants in one run and sets each against the first. Every variant gets its own order
 * and plan, Durchlaufen plays the plans together, and its sums give the paired differences and
 * then the single results.
 */
#include "simulation/vergleich.h"

#include "simulation/simulationsplan.h"
#include "simulation/sitzungslauf.h"

namespace tarvello::simulation {

Vergleichsergebnis Vergleichen(const Simulationsauftrag& auftrag, std::span<const Variante> varianten,
                               const Laufziele& ziele)
{
    Vergleichsergebnis vergleich;
    std::vector<Simulationsplan> plaene;
    for (std::size_t v = 0; v < varianten.size(); ++v) {
        Variantenergebnis variante{varianten[v], varianten[v].Auftrag(auftrag), {}};
        plaene.push_back(Simulationsplan::Aus(variante.Auftrag, false));
        plaene.back().Variante = static_cast<std::uint32_t>(v + 1);
        vergleich.Varianten.push_back(std::move(variante));
    }
    Laufziele ohneAblage = ziele;
    // The caller's targets are const, so the storage is switched off in a copy.
    ohneAblage.Ablage = nullptr;
    Laufsummen summen = Durchlaufen(plaene, auftrag.Threads, auftrag.Heute, ohneAblage);
    // Pair v - 1 belongs to plan v: variant 2 is plan 1 and pair 0.
    for (std::size_t v = 1; v < plaene.size(); ++v)
        vergleich.Differenzen.push_back(Paardifferenz::Aus(static_cast<std::uint32_t>(v + 1), summen.Paare[v - 1],
                                                           summen.Summen[v], summen.Summen[0]));
    HolmMarkieren(vergleich.Differenzen);
    // Must follow the differences, since it moves the sums they read.
    for (std::size_t v = 0; v < plaene.size(); ++v)
        vergleich.Varianten[v].Ergebnis = Ergebnis(plaene[v], std::move(summen.Summen[v]), summen.Faecherdaten[v]);
    return vergleich;
}

}  // namespace tarvello::simulation
