#include "backtest/saldoverlauf.h"

#include <algorithm>

#include "backtest/coupwerte.h"

namespace tarvello::backtest {

Saldoverlauf::Saldoverlauf(std::size_t spalten) : spalten_(std::max<std::size_t>(2, spalten + spalten % 2)) {}

void Saldoverlauf::Coup(const Coupwerte& coup)
{
    // Before the first coup the balance stood at this coup's balance less
    // its win plus its stake, whatever start balance was set before it.
    if (coups_ == 0) startsaldo_ = coup.Saldo - coup.Gewinn + coup.Einsatz;
    ++coups_;
    eingesetzt_ += coup.Einsatz;

    TarvelloSaldospalte neu{};
    neu.ErsterCoup = neu.LetzterCoup = coups_;
    neu.SaldoErster = neu.SaldoLetzter = neu.SaldoMin = neu.SaldoMax = coup.Saldo;
    neu.Erwartung = static_cast<double>(coup.Anfangssaldo) - static_cast<double>(eingesetzt_) / 37.0;
    neu.Anfangssaldo = coup.Anfangssaldo;
    neu.Neustarts[0] = coup.Neustarts.Neustartgrenze;
    neu.Neustarts[1] = coup.Neustarts.Verlustgrenze;
    neu.Neustarts[2] = coup.Neustarts.Gewinnstop;

    if (belegt_ > 0) {
        TarvelloSaldospalte& letzte = spalten_[belegt_ - 1];
        if (letzte.LetzterCoup - letzte.ErsterCoup + 1 < jeSpalte_) {
            TarvelloSaldospalteAnhaengen(&letzte, &neu);
            return;
        }
    }
    if (belegt_ == spalten_.size()) Zusammenlegen();
    spalten_[belegt_++] = neu;
}

// Every two neighbouring columns become one; all of them are full, and
// there is an even number of them, so the merged columns are full too.
void Saldoverlauf::Zusammenlegen()
{
    for (std::size_t i = 0; i < belegt_ / 2; ++i) {
        spalten_[i] = spalten_[2 * i];
        TarvelloSaldospalteAnhaengen(&spalten_[i], &spalten_[2 * i + 1]);
    }
    belegt_ /= 2;
    jeSpalte_ *= 2;
}

TarvelloSaldoverlauf Saldoverlauf::AlsDaten() const
{
    return {spalten_.data(), belegt_, coups_, startsaldo_};
}

}  // namespace tarvello::backtest
