#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "zeichnung/diagrammdaten.h"

namespace tarvello::backtest {

struct Coupwerte;

// The series of the balance chart, collected while the permanence is played:
// a fixed number of columns, each the minimum, maximum, first and last
// balance of a run of coups, with the restarts per rule, the start balance
// and the house's expectation at its end. A column starts with one coup;
// when all are full, neighbouring columns are merged in pairs and each then
// holds twice as many coups. So memory stays flat and the length of the
// input need not be known (standard input), and between half and all of the
// columns are in use at the end. The chart module draws them per pixel
// column, so a million coups are never a million-point line.
class Saldoverlauf {
public:
    // `spalten` is rounded up to an even number, at least 2.
    explicit Saldoverlauf(std::size_t spalten);

    // The balance before anything is played; the first coup corrects it
    // when a start balance was set before it.
    void Beginn(std::int64_t saldo) { startsaldo_ = saldo; }
    void Coup(const Coupwerte& coup);

    std::span<const TarvelloSaldospalte> Spalten() const { return {spalten_.data(), belegt_}; }
    std::int64_t Coups() const { return coups_; }
    std::int64_t CoupsJeSpalte() const { return jeSpalte_; }
    // The balance before the first coup.
    std::int64_t Startsaldo() const { return startsaldo_; }

    // The series as the chart module takes it; valid while this lives.
    TarvelloSaldoverlauf AlsDaten() const;

private:
    void Zusammenlegen();

    std::vector<TarvelloSaldospalte> spalten_;
    std::size_t belegt_ = 0;
    std::int64_t jeSpalte_ = 1;
    std::int64_t coups_ = 0;
    std::int64_t eingesetzt_ = 0;
    std::int64_t startsaldo_ = 0;
};

}  // namespace tarvello::backtest
