#pragma once

// The numbers that bench_engine confirms and that the engine's profile is
// trained on (profiltraining.cpp): the same stream, so that the profile
// sees the work that is measured.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvello::bench {

// A fixed stream of wheel numbers. Random numbers reach every path of a
// real evening: signals, bets, wins and restarts.
inline std::vector<std::int32_t> Zahlenfolge()
{
    std::vector<std::int32_t> folge(4096);
    std::uint32_t zustand = 2026;
    for (std::int32_t& zahl : folge) {
        zustand = zustand * 1664525u + 1013904223u;
        zahl = static_cast<std::int32_t>((zustand >> 8) % 37);
    }
    return folge;
}

// The same numbers as the player types them.
inline std::vector<std::string> Zahltexte()
{
    std::vector<std::string> texte;
    for (std::int32_t zahl : Zahlenfolge()) texte.push_back(std::to_string(zahl));
    return texte;
}

}  // namespace tarvello::bench
