/*
 * Turns balances into class numbers and counts them in one histogram per chart column, from which
 * percentiles and mean stakes are read back. A histogram starts at its first counted class and
 * grows at either end as needed, both for single sessions and when another fan is merged in. The
 * session count is kept once for all columns, and percentile ranks are worked out from it.
 */
#include "simulation/faecher.h"

#include <algorithm>

namespace tarvello::simulation {

std::int32_t Klassenbreite(std::uint32_t coups)
{
    std::int32_t breite = 1;
    // Compares squares in 64-bit integers, so no root is rounded: 4096 coups stay at width 1, 4097
    // need width 2.
    while (std::uint64_t{64} * static_cast<std::uint64_t>(breite) * 64 * static_cast<std::uint64_t>(breite) < coups)
        ++breite;
    return breite;
}

Faecher::Faecher(std::size_t spalten, std::int32_t klassenbreite) : spalten_(spalten), breite_(klassenbreite) {}

std::int64_t Faecher::Klasse(std::int32_t saldo) const
{
    // Rounds down, also below zero.
    std::int64_t klasse = saldo / breite_;
    // Integer division cuts toward zero: at width 3, -4 gives -1 remainder -1, so class -2,
    // holding -6 to -4.
    if (saldo % breite_ < 0) --klasse;
    return klasse;
}

void Faecher::Spalte::Zaehlen(std::int64_t klasse, std::uint64_t wieviele)
{
    if (anzahl.empty()) ersteKlasse = klasse;
    if (klasse < ersteKlasse) {
        // Zeros in front keep the older counts at their classes.
        anzahl.insert(anzahl.begin(), static_cast<std::size_t>(ersteKlasse - klasse), 0);
        ersteKlasse = klasse;
    }
    const auto stelle = static_cast<std::size_t>(klasse - ersteKlasse);
    if (stelle >= anzahl.size()) anzahl.resize(stelle + 1, 0);
    anzahl[stelle] += wieviele;
}

void Faecher::Zaehlen(std::span<const std::int32_t> salden, std::span<const std::int64_t> einsaetze)
{
    ++sitzungen_;
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        spalten_[i].Zaehlen(Klasse(salden[i]), 1);
        spalten_[i].einsatz += einsaetze[i];
    }
}

void Faecher::Dazu(const Faecher& andere)
{
    // Classes are added by number, so both fans need the same class width and the same columns.
    sitzungen_ += andere.sitzungen_;
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        const Spalte& dort = andere.spalten_[i];
        for (std::size_t k = 0; k < dort.anzahl.size(); ++k)
            if (dort.anzahl[k] != 0) spalten_[i].Zaehlen(dort.ersteKlasse + static_cast<std::int64_t>(k), dort.anzahl[k]);
        spalten_[i].einsatz += dort.einsatz;
    }
}

void Faecher::Eintragen(std::size_t spalte, std::int64_t ersteKlasse, std::vector<std::uint64_t> anzahlen,
                        rahmen::Int128 einsatz)
{
    Spalte& s = spalten_[spalte];
    s.ersteKlasse = ersteKlasse;
    s.anzahl = std::move(anzahlen);
    s.einsatz = einsatz;
}

double Faecher::Perzentil(std::size_t spalte, unsigned prozent) const
{
    const Spalte& s = spalten_[spalte];
    // Rounds the rank up in integers: 5 % of 30 sessions is (150 + 99) / 100 = 2. Percentile 0
    // still takes rank 1.
    const auto rang = std::max<std::uint64_t>(static_cast<std::uint64_t>((rahmen::Int128{prozent} * sitzungen_ + 99) / 100), 1);
    std::uint64_t bisher = 0;
    std::size_t k = 0;
    while (k + 1 < s.anzahl.size() && (bisher += s.anzahl[k]) < rang) ++k;
    const std::int64_t unten = (s.ersteKlasse + static_cast<std::int64_t>(k)) * breite_;
    return static_cast<double>(unten) + (breite_ - 1) / 2.0;
}

double Faecher::MittlererEinsatz(std::size_t spalte) const
{
    if (sitzungen_ == 0) return 0;
    return static_cast<double>(static_cast<long double>(spalten_[spalte].einsatz) / sitzungen_);
}

}  // namespace tarvello::simulation
