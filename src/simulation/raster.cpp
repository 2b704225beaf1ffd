/*
 * Plays a grid of settings and evaluates it in two looks. The axes become one variant per cell,
 * each variant an order and a plan, and all plans run together into integer totals. From these
 * come each cell's figures, its paired difference to the reference and the picked cells; the
 * second look then replays the best cell and the reference under a derived seed. Variants, orders,
 * plans and totals share the cell's index, while the pairs skip the reference.
 */
#include "simulation/raster.h"

#include <cmath>
#include <string>

#include "simulation/holm.h"
#include "simulation/simulationsplan.h"
#include "simulation/sitzungslauf.h"
#include "zufall/splitmix64.h"

namespace tarvello::simulation {
namespace {

// "2. Blick" in ASCII.
constexpr std::uint64_t ZweiterBlickBits = 0x322e20426c69636bULL;

// Numbers the plans by position from 1: in a map that is the cell index plus 1, in the second look
// 1 and 2 whichever cells are replayed.
std::vector<Simulationsplan> Plaene(const std::vector<Simulationsauftrag>& auftraege)
{
    std::vector<Simulationsplan> plaene;
    for (std::size_t z = 0; z < auftraege.size(); ++z) {
        plaene.push_back(Simulationsplan::Aus(auftraege[z], false));
        plaene.back().Variante = static_cast<std::uint32_t>(z + 1);
        // No map report shows a cell's percentiles: its memory stays flat.
        plaene.back().Endsalden = false;
    }
    return plaene;
}

std::vector<Simulationsauftrag> Auftraege(const Simulationsauftrag& auftrag, const std::vector<Variante>& varianten)
{
    Simulationsauftrag ohneFaecher = auftrag;
    ohneFaecher.Faecherspalten = 0;
    std::vector<Simulationsauftrag> auftraege;
    for (const Variante& v : varianten) auftraege.push_back(v.Auftrag(ohneFaecher));
    return auftraege;
}

// Falls back to cell 0 when the options' settings lie off the grid. RasterAuswerten must arrive at
// the same cell, since the pairs are summed against this one.
std::size_t Referenzzelle(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen)
{
    return Optionenzelle(auftrag, achsen).value_or(0);
}

// The cell with the highest `wert` (an integer total): the reference when
// it is among the highest, else the first of them.
template <typename Wert>
std::size_t Hoechste(const std::vector<Rasterzelle>& zellen, std::size_t referenz, Wert wert)
{
    // Starting at the reference and replacing only on a strictly greater value gives it the ties:
    // for values 5, 7, 7 reference 2 stays, while reference 0 yields cell 1.
    std::size_t beste = referenz;
    for (std::size_t z = 0; z < zellen.size(); ++z)
        if (wert(zellen[z]) > wert(zellen[beste])) beste = z;
    return beste;
}

Simulationsergebnis OhneFaecher(const Simulationsplan& plan, Simulationssummen summen)
{
    return Ergebnis(plan, std::move(summen), std::nullopt);
}

}  // namespace

std::uint64_t ZweiterSeed(std::uint64_t seed)
{
    return zufall::SplitMix64Mischen(seed ^ ZweiterBlickBits);
}

std::vector<std::int64_t> Zellenwerte(std::span<const Rasterachse> achsen, std::size_t zelle)
{
    std::vector<std::int64_t> werte(achsen.size());
    // Peels the cell number apart like digits, last axis first: with axes of 3 and 4 values, cell
    // 7 has index 7 % 4 = 3 on the second and 7 / 4 = 1 on the first.
    for (std::size_t a = achsen.size(); a-- > 0;) {
        werte[a] = achsen[a].Wert(zelle % achsen[a].Anzahl());
        zelle /= achsen[a].Anzahl();
    }
    return werte;
}

std::vector<Variante> Rastervarianten(std::span<const Rasterachse> achsen)
{
    // Begins with one variant without settings, which each axis multiplies by its values.
    // Appending the copies of a variant side by side makes the last axis run fastest, the order
    // Zellenwerte and Optionenzelle count in.
    std::vector<Variante> varianten(1);
    for (const Rasterachse& achse : achsen) {
        std::vector<Variante> weiter;
        for (const Variante& bisher : varianten)
            for (std::size_t i = 0; i < achse.Anzahl(); ++i) {
                Variante v = bisher;
                const std::int64_t wert = achse.Wert(i);
                if (achse.Name == "maxverlust") v.MaxVerlust = std::to_string(wert);
                if (achse.Name == "anfangssaldo") v.Anfangssaldo = std::to_string(wert);
                if (achse.Name == "sitzungsgewinn") v.Sitzungsgewinn = static_cast<std::int32_t>(wert);
                if (achse.Name == "sitzungsverlust") v.Sitzungsverlust = static_cast<std::int32_t>(wert);
                weiter.push_back(std::move(v));
            }
        varianten = std::move(weiter);
    }
    return varianten;
}

std::optional<std::size_t> Optionenzelle(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen)
{
    std::size_t zelle = 0;
    for (const Rasterachse& achse : achsen) {
        const std::optional<std::int64_t> wert = achse.WertIn(auftrag);
        // A value between two steps has no cell either: on 100..500/100, 300 is index 2, but 350
        // leaves a remainder of 50.
        if (!wert || *wert < achse.Von || *wert > achse.Bis || (*wert - achse.Von) % achse.Schritt != 0)
            return std::nullopt;
        zelle = zelle * achse.Anzahl() + static_cast<std::size_t>((*wert - achse.Von) / achse.Schritt);
    }
    return zelle;
}

Rastersummen RasterSpielen(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen,
                           const Laufziele& ziele)
{
    const std::vector<Simulationsplan> plaene = Plaene(Auftraege(auftrag, Rastervarianten(achsen)));
    // Works on a copy, so the caller's own targets stay set; the progress target is kept for this
    // look.
    Laufziele nurSummen = ziele;
    nurSummen.Sitzungen = nullptr;
    nurSummen.Ablage = nullptr;
    Laufsummen summen = Durchlaufen(plaene, auftrag.Threads, auftrag.Heute, nurSummen, Referenzzelle(auftrag, achsen));
    return {std::move(summen.Summen), std::move(summen.Paare)};
}

// Needs the order and axes the totals were played with, because cells and pairs are matched by
// position alone.
Rasterergebnis RasterAuswerten(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen,
                               Rastersummen summen)
{
    Rasterergebnis raster;
    raster.Achsen.assign(achsen.begin(), achsen.end());
    const std::optional<std::size_t> optionen = Optionenzelle(auftrag, achsen);
    raster.Referenz = optionen.value_or(0);
    raster.ReferenzAusOptionen = optionen.has_value();
    const std::vector<Variante> varianten = Rastervarianten(achsen);
    const std::vector<Simulationsauftrag> auftraege = Auftraege(auftrag, varianten);
    const std::vector<Simulationsplan> plaene = Plaene(auftraege);
    std::vector<Paardifferenz> differenzen;
    // p counts pairs and falls one behind z after the reference: with reference 1 of 4 cells,
    // cells 0, 2 and 3 take pairs 0, 1 and 2.
    for (std::size_t z = 0, p = 0; z < varianten.size(); ++z)
        if (z != raster.Referenz)
            differenzen.push_back(Paardifferenz::Aus(static_cast<std::uint32_t>(z + 1), summen.Paare[p++],
                                                     summen.Zellen[z], summen.Zellen[raster.Referenz]));
    // Has to come before the differences are copied into the cells, or the copies would lack their
    // marks.
    HolmMarkieren(differenzen);
    for (std::size_t z = 0, p = 0; z < varianten.size(); ++z) {
        Rasterzelle zelle;
        zelle.Werte = Zellenwerte(achsen, z);
        zelle.Einstellungen = varianten[z];
        zelle.Auftrag = auftraege[z];
        // The totals are moved out only now that every difference is built, since each of those
        // also reads the reference's totals.
        zelle.Ergebnis = OhneFaecher(plaene[z], std::move(summen.Zellen[z]));
        if (z != raster.Referenz) zelle.Differenz = differenzen[p++];
        raster.Zellen.push_back(std::move(zelle));
    }
    // All cells play as many sessions: the smallest stake total is the best expected result.
    raster.Beste = Hoechste(raster.Zellen, raster.Referenz,
                            [](const Rasterzelle& z) { return -z.Ergebnis.Summen.Einsatz; });
    raster.MeistImPlus = Hoechste(raster.Zellen, raster.Referenz,
                                  [](const Rasterzelle& z) { return Int128(z.Ergebnis.Summen.Vorne); });
    // Converted before the minus, so that fewer ruins rank higher: 0 stays above -5, where an
    // unsigned count would wrap to a huge number.
    raster.SeltenstRuiniert = Hoechste(raster.Zellen, raster.Referenz,
                                       [](const Rasterzelle& z) { return -Int128(z.Ergebnis.Summen.Ruiniert); });
    return raster;
}

void ZweitenBlickSpielen(Rasterergebnis& raster, const Laufziele& ziele)
{
    ZweiterBlick blick;
    const Rasterzelle& referenz = raster.Zellen[raster.Referenz];
    const Rasterzelle& beste = raster.Zellen[raster.Beste];
    blick.Seed = ZweiterSeed(referenz.Auftrag.Seed);
    blick.Beste = raster.Beste;
    std::vector<Simulationsauftrag> auftraege{referenz.Auftrag};
    if (raster.Beste != raster.Referenz) auftraege.push_back(beste.Auftrag);
    // Both orders are played whole on the new seed, even when the map's order named only a part of
    // the sessions.
    for (Simulationsauftrag& a : auftraege) {
        a.Seed = blick.Seed;
        a.Teil = 1;
        a.Teile = 1;
    }
    const std::vector<Simulationsplan> plaene = Plaene(auftraege);
    Laufziele nurSummen = ziele;
    nurSummen.Sitzungen = nullptr;
    nurSummen.Ablage = nullptr;
    // Its sessions counted from 0 again would send the first look's progress
    // line back; two cells are little beside the map.
    nurSummen.Fortschritt = nullptr;
    Laufsummen summen = Durchlaufen(plaene, referenz.Auftrag.Threads, referenz.Auftrag.Heute, nurSummen);
    // Two plans mean the best cell is not the reference. The reference went in first, so its
    // totals are at 0 and the best cell's at 1.
    if (plaene.size() == 2) {
        Paardifferenz d = Paardifferenz::Aus(static_cast<std::uint32_t>(raster.Beste + 1), summen.Paare[0],
                                             summen.Summen[1], summen.Summen[0]);
        // One comparison on these spins: Holm's threshold is the plain one.
        HolmMarkieren(std::span(&d, 1));
        blick.Differenz = d;
        // Present here, as RasterAuswerten leaves only the reference without a difference.
        const Paardifferenz& erste = *beste.Differenz;
        if (erste.ErwartetFehler && d.ErwartetFehler) {
            blick.Glueck = erste.ErwartetMittel - d.ErwartetMittel;
            // Leads of 10 and 4 with errors 3 and 4 give a luck of 6 with an error of 5.
            blick.GlueckFehler = std::sqrt(*erste.ErwartetFehler * *erste.ErwartetFehler +
                                           *d.ErwartetFehler * *d.ErwartetFehler);
            blick.GlueckDeutlich = UeberSchwelle(*blick.Glueck, blick.GlueckFehler, d.Sitzungen);
        }
        blick.Bester = OhneFaecher(plaene[1], std::move(summen.Summen[1]));
    }
    blick.Referenz = OhneFaecher(plaene[0], std::move(summen.Summen[0]));
    if (plaene.size() == 1) blick.Bester = blick.Referenz;
    raster.Blick = std::move(blick);
}

Rasterergebnis Rastern(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen, const Laufziele& ziele)
{
    Rasterergebnis raster = RasterAuswerten(auftrag, achsen, RasterSpielen(auftrag, achsen, ziele));
    ZweitenBlickSpielen(raster, ziele);
    return raster;
}

}  // namespace tarvello::simulation
