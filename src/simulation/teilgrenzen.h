#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rahmen/int128.h"
#include "simulation/paarsummen.h"
#include "simulation/simulationssummen.h"
#include "simulation/sitzungsstopps.h"
#include "core/permanenzspeicher.h"

namespace tarvello::simulation {

struct Simulationsplan;

// The most bytes a part's file may have: --zusammenfuehren refuses a larger
// one unread, and a part is never written larger. A single run's part is
// about 60 KB at the default size and grows with the spread of its balances
// (the fan's classes, the final balances): some 10 MB for a million
// sessions of ten million coups. A map's part has no table of final
// balances; its size follows from its cells alone (GroessterRasterteil).
inline constexpr std::uint64_t HoechstensTeilbytes = std::uint64_t{64} << 20;

// What the order allows every session of a part, from which each total of
// its file is checked before anything is allocated or added up: counts that
// do not fit the sessions, balances out of reach, totals that disagree.
struct Teilgrenzen {
    std::uint64_t Sitzungen = 0;  // the part's own
    std::uint32_t Coups = 0;      // per session
    std::int32_t Anfangssaldo = 0;
    std::int32_t Klassenbreite = 1;
    Sitzungsstopps Stopps;

    // A coup stakes at most one piece on each number and pays 36 for the
    // one that comes: the balance moves by at most 37 pieces down and 36 up.
    static constexpr std::int64_t Einsatz = AnzahlZahlen;
    static constexpr std::int64_t Auszahlung = AnzahlZahlen - 1;

    std::int64_t TiefsterSaldo(std::uint32_t coups) const { return Anfangssaldo - Einsatz * coups; }
    std::int64_t HoechsterSaldo(std::uint32_t coups) const { return Anfangssaldo + Auszahlung * coups; }
    // The fan's class of a balance (rounded down, also below zero).
    std::int64_t Klasse(std::int64_t saldo) const
    {
        return saldo / Klassenbreite - (saldo % Klassenbreite < 0 ? 1 : 0);
    }
};

// The bounds of the sessions of `plan`, which start from `anfangssaldo`.
Teilgrenzen GrenzenAus(const Simulationsplan& plan, std::int32_t anfangssaldo);

bool Zwischen(rahmen::Int128 wert, rahmen::Int128 unten, rahmen::Int128 oben);

// Each returns the name of the first total that breaks a rule, none when
// all hold; one rule a total, so that a new total is one more line.

// The totals of a part's sessions against the order and each other.
std::optional<std::string_view> SummenregelVerletzt(const Simulationssummen& s, const Teilgrenzen& g);
// Its table of final balances (each already in reach and ascending, as the
// reader checks while it reads): together the sessions and their results.
std::optional<std::string_view> EndsaldenregelVerletzt(const Simulationssummen& s, const Teilgrenzen& g);
// A cell's paired totals against the reference's: the differences sum to
// the difference of the sums, the counts to the sessions, and every product
// lies within what the sessions can reach.
std::optional<std::string_view> PaarregelVerletzt(const Paarsummen& p, const Simulationssummen& zelle,
                                                  const Simulationssummen& referenz, const Teilgrenzen& g);

}  // namespace tarvello::simulation
