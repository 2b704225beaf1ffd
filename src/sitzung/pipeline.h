#pragma once

#include <array>
#include <string_view>

namespace tarvello {

struct Coupbericht;
struct Spiel;

// One step of the game: its number, its caption and its handler.
struct Schritt {
    int Nummer;
    std::string_view Caption;
    void (*Handler)(Spiel&, Coupbericht&);
};

// The 22 steps that one confirmation runs, in this order. Settling the
// previous bet comes first (up to the stop rules), then the history moves
// on, and last the games choose, show and count the next bet.
extern const std::array<Schritt, 22> Pipeline;

// The operations that steps run from within: the two restarts (from steps
// 32, 33 and 34) and the two games (from step 35).
extern const std::array<Schritt, 4> Unterschritte;

}  // namespace tarvello
