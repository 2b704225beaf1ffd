#include "backtest/statistik.h"

#include <algorithm>
#include <cmath>

#include <boost/math/special_functions/gamma.hpp>

#include "backtest/coupwerte.h"
#include "rahmen/zahlformat.h"

namespace tarvello::backtest {
namespace {

constexpr int Freiheitsgrade = AnzahlZahlen - 1;

// p^n, multiplied out step by step: the same double on every system, where
// std::pow is the C library's and differs in the last digit between them.
double Potenz(double p, std::int64_t n)
{
    double ergebnis = 1;
    for (std::int64_t i = 0; i < n && ergebnis != 0; ++i) ergebnis *= p;
    return ergebnis;
}

}  // namespace

void Statistik::Coup(const Coupwerte& coup)
{
    ++coups_;
    SystemZaehlen(coup);
    FallVerfolgen();
    PermanenzZaehlen(coup);
}

void Statistik::SystemZaehlen(const Coupwerte& coup)
{
    const bool treffer = coup.Gewinn > 0;
    einsatz_ += coup.Einsatz;
    gewinn_ += coup.Gewinn;
    summeW2_ += coup.Gewinn * coup.Gewinn;
    summeWS_ += coup.Gewinn * coup.Einsatz;
    summeS2_ += coup.Einsatz * coup.Einsatz;
    if (treffer) ++treffer_;
    neustarts_.Zaehlen(coup.Neustarts);
    if (coup.Einsatz <= 0) return;

    ++mitEinsatz_;
    if (treffer) {
        ++trefferMitEinsatz_;
        serie_.Laenge = 0;
        return;
    }
    if (serie_.Laenge++ == 0) serie_.Ab = coups_;
    if (serie_.Laenge > serie_.Laengste) {
        serie_.Laengste = serie_.Laenge;
        serie_.LaengsteAb = serie_.Ab;
    }
}

// The result (win - stake so far), not the balance: a start balance changed
// on the way is no fall.
void Statistik::FallVerfolgen()
{
    const std::int64_t ergebnis = Ergebnis();
    if (ergebnis > hoch_) {
        hoch_ = ergebnis;
        hochCoup_ = coups_;
    } else if (hoch_ - ergebnis > fall_.Tiefe) {
        fall_ = {hoch_ - ergebnis, hoch_, hochCoup_, ergebnis, coups_};
    }
}

void Statistik::PermanenzZaehlen(const Coupwerte& coup)
{
    if (coup.Zahl < 0 || coup.Zahl >= AnzahlZahlen) return;  // the engine takes no other
    ProZahl& zahl = zahlen_[static_cast<std::size_t>(coup.Zahl)];
    ++zahl.Anzahl;
    zahl.LaengsteLuecke = std::max(zahl.LaengsteLuecke, coups_ - zahl.Zuletzt - 1);
    zahl.Zuletzt = coups_;

    Wiederholung& lauf = wiederholung_.Laufend;
    if (lauf.Laenge > 0 && lauf.Zahl == coup.Zahl) {
        ++lauf.Laenge;
    } else {
        lauf = {1, coup.Zahl, coup.Zeile};
    }
    if (lauf.Laenge > wiederholung_.Laengste.Laenge) wiederholung_.Laengste = lauf;
}

std::optional<double> Statistik::Trefferquote() const
{
    if (mitEinsatz_ == 0) return std::nullopt;
    return static_cast<double>(trefferMitEinsatz_) / static_cast<double>(mitEinsatz_);
}

std::optional<double> Statistik::FaireTrefferquote() const
{
    if (mitEinsatz_ == 0) return std::nullopt;
    return static_cast<double>(einsatz_) / (AnzahlZahlen * static_cast<double>(mitEinsatz_));
}

std::optional<double> Statistik::Rendite() const
{
    if (einsatz_ == 0) return std::nullopt;
    return static_cast<double>(gewinn_) / static_cast<double>(einsatz_) - 1.0;
}

std::optional<double> Statistik::Standardfehler() const
{
    if (einsatz_ == 0 || mitEinsatz_ < 2) return std::nullopt;
    using Lang = long double;
    const Lang s = static_cast<Lang>(einsatz_);
    const Lang q = static_cast<Lang>(gewinn_) / s;
    // sum (W - q S)^2, expanded into the three integer sums
    const Lang quadrate = static_cast<Lang>(summeW2_) - 2 * q * static_cast<Lang>(summeWS_) +
                          q * q * static_cast<Lang>(summeS2_);
    const Lang n = static_cast<Lang>(mitEinsatz_);
    return static_cast<double>(std::sqrt(std::max<Lang>(0, n / (n - 1) * quadrate)) / s);
}

std::optional<double> Statistik::AbstandZurBank() const
{
    const auto rendite = Rendite();
    const auto fehler = Standardfehler();
    if (!rendite || !fehler || *fehler <= 0) return std::nullopt;
    return (*rendite - Bankerwartung) / *fehler;
}

std::optional<double> Statistik::Anteil(int zahl) const
{
    if (coups_ == 0) return std::nullopt;
    return static_cast<double>(Anzahl(zahl)) / static_cast<double>(coups_);
}

std::optional<std::int64_t> Statistik::CoupsSeit(int zahl) const
{
    const ProZahl& z = zahlen_[static_cast<std::size_t>(zahl)];
    if (z.Anzahl == 0) return std::nullopt;
    return coups_ - z.Zuletzt;
}

std::int64_t Statistik::LaengsteAbwesenheit(int zahl) const
{
    const ProZahl& z = zahlen_[static_cast<std::size_t>(zahl)];
    return std::max(z.LaengsteLuecke, coups_ - z.Zuletzt);
}

std::optional<double> Statistik::ChiQuadrat() const
{
    if (coups_ == 0) return std::nullopt;
    const double erwartet = ErwarteteAnzahl();
    double summe = 0;
    for (const ProZahl& z : zahlen_) {
        const double abweichung = static_cast<double>(z.Anzahl) - erwartet;
        summe += abweichung * abweichung / erwartet;
    }
    return summe;
}

std::optional<double> Statistik::PWert() const
{
    const auto chiQuadrat = ChiQuadrat();
    if (!chiQuadrat) return std::nullopt;
    return PWert(*chiQuadrat, Freiheitsgrade);
}

double Statistik::PWert(double chiQuadrat, int freiheitsgrade)
{
    // The tail rests on the C library's exp, whose last digit differs
    // between systems: 12 digits are the same everywhere, and more than
    // anyone reads from a p-value.
    return rahmen::AufStellen(boost::math::gamma_q(freiheitsgrade / 2.0, std::max(0.0, chiQuadrat) / 2.0), 12);
}

// A run of at least L starts at the first spin when the L - 1 spins after it
// repeat it, and at any later spin up to n - L + 1 when that spin also
// differs from the one before: p^(L-1) (1 + (n - L)(1 - p)) with p = 1/37.
double Statistik::ErwarteteWiederholungen(std::int64_t laenge, std::int64_t coups)
{
    if (laenge < 1 || coups < laenge) return 0;
    constexpr double p = 1.0 / AnzahlZahlen;
    return Potenz(p, laenge - 1) * (1.0 + static_cast<double>(coups - laenge) * (1.0 - p));
}

bool Statistik::WiederholungVerdaechtig() const
{
    const std::int64_t laenge = wiederholung_.Laengste.Laenge;
    return laenge > 1 && ErwarteteWiederholungen(laenge, coups_) < Fehlerschwelle;
}

}  // namespace tarvello::backtest
