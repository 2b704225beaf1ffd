#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/spiel.h"
#include "backtest/neustartzaehler.h"

namespace tarvello::backtest {

struct Coupwerte;

// Counts what a backtest needs to judge a system and its permanence, fed
// once per settled coup and once per rejected entry. Memory is flat: a few
// counters per number of the wheel, no list of the spins.
//
// The system: stakes, wins and hits; the return per piece staked with its
// standard error against the house's -1/37; the restarts per rule; the
// deepest fall of the result (win - stake so far); the longest run of staked
// coups without a hit.
// The permanence: how often each number fell, the chi-square test against a
// fair wheel, how long each number has been absent, and the longest run of
// one number falling again and again.
class Statistik {
public:
    static constexpr double Bankerwartung = -1.0 / 37.0;
    // Below this many numbers an expected count falls under 5 and the
    // chi-square test means nothing.
    static constexpr std::int64_t MindestzahlChiQuadrat = 185;
    // A repeat that a fair wheel gives less often than this in as many
    // coups is more likely a recording error than chance.
    static constexpr double Fehlerschwelle = 0.01;

    void Coup(const Coupwerte& coup);
    void Abgelehnt() { ++abgelehnt_; }

    // --- the system
    std::int64_t Coups() const { return coups_; }
    std::int64_t AbgelehnteEingaben() const { return abgelehnt_; }
    std::int64_t CoupsMitEinsatz() const { return mitEinsatz_; }
    std::int64_t Treffer() const { return treffer_; }
    std::int64_t Einsatz() const { return einsatz_; }
    std::int64_t Gewinn() const { return gewinn_; }
    std::int64_t Ergebnis() const { return gewinn_ - einsatz_; }
    const Neustartzaehler<std::int64_t>& Neustarts() const { return neustarts_; }

    // Hits among the coups with a stake, and what a fair wheel gives for the
    // same stakes: sum of stakes / (37 n).
    std::optional<double> Trefferquote() const;
    std::optional<double> FaireTrefferquote() const;
    // Return per piece staked, r = sum W / sum S - 1.
    std::optional<double> Rendite() const;
    // Its standard error over the n staked coups (a coup's pieces lie on
    // different numbers, at most one wins): with q = sum W / sum S,
    // SE = sqrt(n / (n - 1) * sum (W_i - q S_i)^2) / sum S.
    std::optional<double> Standardfehler() const;
    // (r - (-1/37)) / SE: how many standard errors the return lies above
    // (positive) or below the house's expectation.
    std::optional<double> AbstandZurBank() const;

    // The deepest fall of the result from a high to a later low.
    struct Fall {
        std::int64_t Tiefe = 0;    // high minus low, 0 when it never fell
        std::int64_t Hoch = 0;     // the result at the high, and after which coup (0: the start)
        std::int64_t HochCoup = 0;
        std::int64_t Tief = 0;
        std::int64_t TiefCoup = 0;
    };
    const Fall& TiefsterFall() const { return fall_; }

    // The longest run of staked coups without a hit; coups without a stake
    // in between neither lengthen nor end it.
    std::int64_t LaengsteSerieOhneTreffer() const { return serie_.Laengste; }
    std::int64_t LaengsteSerieOhneTrefferAb() const { return serie_.LaengsteAb; }

    // --- the permanence
    std::int64_t Anzahl(int zahl) const { return zahlen_[static_cast<std::size_t>(zahl)].Anzahl; }
    double ErwarteteAnzahl() const { return static_cast<double>(coups_) / AnzahlZahlen; }
    // The number's share of the coups; nothing before the first coup.
    std::optional<double> Anteil(int zahl) const;
    // Coups since the number last fell (0: in the last coup); nothing when
    // it never fell.
    std::optional<std::int64_t> CoupsSeit(int zahl) const;
    // The longest stretch of coups without the number, the one still open
    // and the one from the start included.
    std::int64_t LaengsteAbwesenheit(int zahl) const;

    std::optional<double> ChiQuadrat() const;
    bool ChiQuadratAussagekraeftig() const { return coups_ >= MindestzahlChiQuadrat; }
    // The chance that a fair wheel scatters at least as far: the upper tail
    // of the chi-square distribution with 36 degrees of freedom, to 12
    // significant digits.
    std::optional<double> PWert() const;
    static double PWert(double chiQuadrat, int freiheitsgrade);

    // The longest run of one number falling again and again.
    struct Wiederholung {
        std::int64_t Laenge = 0;
        std::int32_t Zahl = 0;
        std::int64_t Zeile = 0;  // where it starts
    };
    const Wiederholung& LaengsteWiederholung() const { return wiederholung_.Laengste; }
    // How many runs of at least `laenge` equal numbers a fair wheel gives in
    // `coups` spins on average.
    static double ErwarteteWiederholungen(std::int64_t laenge, std::int64_t coups);
    bool WiederholungVerdaechtig() const;

private:
    void SystemZaehlen(const Coupwerte& coup);
    void FallVerfolgen();
    void PermanenzZaehlen(const Coupwerte& coup);

    struct ProZahl {
        std::int64_t Anzahl = 0;
        std::int64_t Zuletzt = 0;  // coup in which it last fell, 0 before it fell
        std::int64_t LaengsteLuecke = 0;
    };
    struct Serie {
        std::int64_t Laenge = 0, Ab = 0;
        std::int64_t Laengste = 0, LaengsteAb = 0;
    };
    struct Wiederholungen {
        Wiederholung Laufend;
        Wiederholung Laengste;
    };

    std::int64_t coups_ = 0;
    std::int64_t abgelehnt_ = 0;
    std::int64_t mitEinsatz_ = 0;
    std::int64_t treffer_ = 0;
    std::int64_t trefferMitEinsatz_ = 0;
    std::int64_t einsatz_ = 0;
    std::int64_t gewinn_ = 0;
    // Sums for the standard error; exact in integers: with W <= 36 and
    // S <= 37 they hold more than 10^15 coups.
    std::int64_t summeW2_ = 0;
    std::int64_t summeWS_ = 0;
    std::int64_t summeS2_ = 0;
    Neustartzaehler<std::int64_t> neustarts_;
    Fall fall_;
    std::int64_t hoch_ = 0, hochCoup_ = 0;
    Serie serie_;
    std::array<ProZahl, AnzahlZahlen> zahlen_{};
    Wiederholungen wiederholung_;
};

}  // namespace tarvello::backtest
