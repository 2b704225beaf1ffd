#include "simulation/sitzungsspieler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "backtest/backtest.h"
#include "rahmen/abgebrochen.h"
#include "simulation/zahlenvorrat.h"
#include "sitzung/sitzung.h"
#include "zufall/gleichverteilt.h"
#include "zufall/sitzungszufall.h"

namespace tarvello::simulation {
namespace {

// The spins as the permanence file writes them: no number needs formatting.
constexpr std::array<std::string_view, AnzahlZahlen> Zahltexte = {
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
    "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
    "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36",
};

// Coups between two looks at the cancel flag: a long session stops within
// a millisecond, and the look costs nothing against the engine.
constexpr std::uint32_t Abbruchtakt = 4096;

}  // namespace

Sitzungsspieler::Sitzungsspieler(const Simulationsplan& plan, std::string heute, const std::atomic<bool>* abbruch)
    : plan_(plan), heute_(std::move(heute)), abbruch_(abbruch), spaltensalden_(plan.Spalten.size()),
      spalteneinsaetze_(plan.Spalten.size())
{
    for (const std::string& zeile : plan.Vorspann) vorspanntext_ += zeile + '\n';
    if (plan.Permanenzen) permanenz_.reserve(vorspanntext_.size() + std::size_t{3} * plan.Coups);
}

void Sitzungsspieler::Spalte(std::size_t spalte, std::int32_t saldo, std::int64_t einsatz)
{
    spaltensalden_[spalte] = saldo;
    spalteneinsaetze_[spalte] = einsatz;
}

void Sitzungsspieler::AbbruchPruefen() const
{
    if (abbruch_ && abbruch_->load(std::memory_order_relaxed)) throw rahmen::Abgebrochen();
}

const Sitzungsbilanz& Sitzungsspieler::Spielen(std::uint64_t nummer)
{
    zufall::Xoshiro256ss zufall = zufall::Sitzungszufall(plan_.Seed, nummer);
    return Durchspielen(nummer, [&zufall](std::uint32_t) { return zufall::Radzahl(zufall); });
}

const Sitzungsbilanz& Sitzungsspieler::Spielen(std::uint64_t nummer, Zahlenvorrat& zahlen)
{
    return Durchspielen(nummer, [&zahlen](std::uint32_t coup) { return zahlen.Zahl(coup - 1); });
}

// `zahlen(coup)` gives the spin of that coup (from 1), each asked for once
// and in order.
template <typename Zahlen>
const Sitzungsbilanz& Sitzungsspieler::Durchspielen(std::uint64_t nummer, Zahlen zahlen)
{
    Sitzung sitzung;
    sitzung.FormActivate(heute_);
    for (const std::string& zeile : plan_.Vorspann) backtest::ZeileSpielen(sitzung, zeile);
    const Spielstand& stand = sitzung.Zustand().Stand;

    Sitzungsbilanz bilanz;
    bilanz.Nummer = nummer;
    bilanz.Variante = plan_.Variante;
    bilanz.MitStopps = plan_.Stopps.Gesetzt();
    bilanz.Anfangssaldo = stand.Endsaldo;
    // The stops as balances, out of reach when not given.
    const std::int64_t gewinnziel = plan_.Stopps.Gewinn ? std::int64_t{stand.Endsaldo} + *plan_.Stopps.Gewinn : INT64_MAX;
    const std::int64_t verlustgrenze =
        plan_.Stopps.Verlust ? std::int64_t{stand.Endsaldo} - *plan_.Stopps.Verlust : INT64_MIN;
    std::int32_t hoechster = stand.Endsaldo;
    const std::vector<std::uint32_t>& spalten = plan_.Spalten;
    std::size_t spalte = 0;
    if (!spalten.empty() && spalten.front() == 0) Spalte(spalte++, stand.Endsaldo, 0);
    if (plan_.Permanenzen) permanenz_ = vorspanntext_;

    std::uint32_t coup = 1;
    for (; coup <= plan_.Coups; ++coup) {
        if (coup % Abbruchtakt == 0) AbbruchPruefen();
        // The number's digits typed and confirmed, handed over as the number:
        // the engine skips making and reading the text.
        const std::uint32_t zahl = zahlen(coup);
        const Ergebnis& ergebnis = sitzung.ZahlBestaetigen(static_cast<std::int32_t>(zahl));
        bilanz.Einsatz += ergebnis.Einsatz;
        bilanz.Gewinn += ergebnis.Gewinn;
        bilanz.Neustarts.Zaehlen(ergebnis.Neustarts);

        const std::int32_t saldo = stand.Endsaldo;
        hoechster = std::max(hoechster, saldo);
        bilanz.TiefsterFall = std::max(bilanz.TiefsterFall, std::int64_t{hoechster} - saldo);
        bilanz.Ruiniert |= saldo <= plan_.Ruin;

        if (spalte < spalten.size() && spalten[spalte] == coup) Spalte(spalte++, saldo, bilanz.Einsatz);
        if (plan_.Permanenzen) {
            permanenz_ += Zahltexte[zahl];
            permanenz_ += '\n';
        }
        if (saldo >= gewinnziel || saldo <= verlustgrenze) {
            bilanz.Ende = saldo >= gewinnziel ? Sitzungsende::Gewinnstopp : Sitzungsende::Verluststopp;
            ++coup;
            break;
        }
    }
    bilanz.Coups = coup - 1;
    bilanz.Endsaldo = stand.Endsaldo;
    // A player who has left keeps the balance, with no stake, to the last coup.
    while (spalte < spalten.size()) Spalte(spalte++, bilanz.Endsaldo, bilanz.Einsatz);
    bilanz_ = bilanz;
    return bilanz_;
}

}  // namespace tarvello::simulation
