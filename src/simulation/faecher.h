#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rahmen/int128.h"

namespace tarvello::simulation {

// The balances of all sessions at each column of the fan chart, counted in
// histograms of fixed-width classes, and the stakes settled up to each
// column. Qt-free: the chart only draws what this collects. Like
// Simulationssummen, every thread keeps its own and the sum is the same in
// any order.
class Faecher {
public:
    // `klassenbreite` pieces per class; a class holds the balances from
    // k * breite to k * breite + breite - 1.
    Faecher(std::size_t spalten, std::int32_t klassenbreite);

    // One session: its balance and its stakes so far at every column.
    void Zaehlen(std::span<const std::int32_t> salden, std::span<const std::int64_t> einsaetze);
    void Dazu(const Faecher& andere);

    std::size_t Spalten() const { return spalten_.size(); }
    std::int32_t Klassenbreite() const { return breite_; }
    std::uint64_t Sitzungen() const { return sitzungen_; }

    // The percentile of the balances at a column (nearest rank), as the
    // middle of its class: exact when the classes are one piece wide.
    double Perzentil(std::size_t spalte, unsigned prozent) const;
    // The mean of the stakes settled up to a column.
    double MittlererEinsatz(std::size_t spalte) const;

    // A column as a part's file keeps it: the class of its first count,
    // the sessions per class from there on, the stakes settled up to it.
    std::int64_t ErsteKlasse(std::size_t spalte) const { return spalten_[spalte].ersteKlasse; }
    const std::vector<std::uint64_t>& Anzahlen(std::size_t spalte) const { return spalten_[spalte].anzahl; }
    rahmen::Int128 Einsatz(std::size_t spalte) const { return spalten_[spalte].einsatz; }
    // Puts such a column back, into a fan made for `sitzungen` sessions.
    void Eintragen(std::size_t spalte, std::int64_t ersteKlasse, std::vector<std::uint64_t> anzahlen,
                   rahmen::Int128 einsatz);
    void SitzungenSetzen(std::uint64_t sitzungen) { sitzungen_ = sitzungen; }

private:
    struct Spalte {
        std::int64_t ersteKlasse = 0;         // the class of anzahl[0]
        std::vector<std::uint64_t> anzahl;    // sessions per class, from ersteKlasse on
        rahmen::Int128 einsatz = 0;           // stakes settled up to this column, all sessions

        void Zaehlen(std::int64_t klasse, std::uint64_t wieviele);
    };

    std::int64_t Klasse(std::int32_t saldo) const;

    std::vector<Spalte> spalten_;
    std::int32_t breite_;
    std::uint64_t sitzungen_ = 0;
};

// The class width for sessions of `coups` coups: one piece up to 4,096
// coups, so that the percentiles are exact; beyond, ceil(sqrt(coups) / 64)
// pieces, about a sixtieth of the spread of the balances, which keeps the
// histograms small.
std::int32_t Klassenbreite(std::uint32_t coups);

}  // namespace tarvello::simulation
