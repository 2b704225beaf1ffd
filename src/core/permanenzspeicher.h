#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/werteiterator.h"

namespace tarvello {

// An empty history slot, and a number that is not bet in the snapshot.
// 37 is the first value above the wheel's numbers 0 to 36.
inline constexpr std::int32_t Leer = 37;

inline constexpr int AnzahlZahlen = 37;  // 0 to 36
inline constexpr int AnzahlPermanenzplaetze = 51;

// The spin history: slots 0 to 50, newest first, zero when the program
// starts. Every coup moves it on by one slot. Rather than copying 50 slots
// each time, the slots are a window into a longer buffer and moving on
// lowers the window's start by one; only when the start reaches the front
// of the buffer are the slots copied back to its end, once in 77 coups.
// That took the shift from a copy of 200 bytes to a handful of
// instructions. Unlike a ring, the window stays one piece of memory, so that
// the readers (the history column, the signals) read plain slots: a ring of
// 64 with a head index cost 46 instructions and 1.5 ns a confirmation more
// (bench_engine, callgrind).
//
// Next to the slots it keeps how often each number of the wheel stands in
// slots 1 to 24, the favourites game's window, up to date with every
// change: a shift adds one spin to the window and drops one. The game then
// reads its bet instead of counting 24 spins every coup: a confirmation
// with both games took 373 instructions and 24 ns instead of 561 and 31 ns;
// the two-thirds law alone pays 18 instructions and about 2 ns for the
// counting.
class Permanenzspeicher {
public:
    constexpr std::int32_t operator[](std::size_t slot) const { return puffer_[anfang_ + slot]; }
    static constexpr std::size_t size() { return AnzahlPermanenzplaetze; }
    constexpr Werteiterator<Permanenzspeicher> begin() const { return {*this, 0}; }
    constexpr Werteiterator<Permanenzspeicher> end() const { return {*this, size()}; }
    // Slots 0 to 50, one after the other.
    constexpr const std::int32_t* Slots() const { return &puffer_[anfang_]; }

    void Setzen(std::size_t slot, std::int32_t wert)
    {
        if (slot >= 1 && slot <= Zwillingsfenster) {
            Wegnehmen((*this)[slot]);
            Hinzunehmen(wert);
        }
        puffer_[anfang_ + slot] = wert;
    }

    // Moves every slot on by one: the newest spin then sits in slot 0 and
    // again in slot 1, and slot 50 drops out.
    void Schieben()
    {
        if (anfang_ == 0) AnsEndeKopieren();
        Hinzunehmen((*this)[0]);
        Wegnehmen((*this)[Zwillingsfenster]);
        --anfang_;
        puffer_[anfang_] = puffer_[anfang_ + 1];
    }

    // The numbers of the wheel that stand exactly twice in slots 1 to 24,
    // bit n for number n.
    constexpr std::uint64_t ZweimalImFenster() const { return zweimal_; }

    // Every slot, slot 0 included, becomes Leer.
    void Leeren();

    // Equal when every slot is, wherever the window stands.
    bool operator==(const Permanenzspeicher& andere) const;

    // The favourites game's window: slots 1 to 24.
    static constexpr std::size_t Zwillingsfenster = 24;

private:
    static constexpr std::size_t Puffergroesse = 128;

    // A value enters or leaves the window; values off the wheel count for
    // no number. A number's bit in zweimal_ flips as its count reaches 2
    // and as it leaves 2, without a branch: whether it does is as random
    // as the spins.
    void Hinzunehmen(std::int32_t wert)
    {
        if (!AufDemKessel(wert)) return;
        const unsigned anzahl = ++anzahl_[static_cast<std::size_t>(wert)];
        zweimal_ ^= std::uint64_t{anzahl == 2 || anzahl == 3} << wert;
    }
    void Wegnehmen(std::int32_t wert)
    {
        if (!AufDemKessel(wert)) return;
        const unsigned anzahl = --anzahl_[static_cast<std::size_t>(wert)];
        zweimal_ ^= std::uint64_t{anzahl == 2 || anzahl == 1} << wert;
    }
    static constexpr bool AufDemKessel(std::int32_t wert) { return wert >= 0 && wert < AnzahlZahlen; }

    // Slots 0 to 49 to the end of the buffer, one place short of it, so
    // that the shift that follows puts slot 0 at the start of the last 51.
    void AnsEndeKopieren();

    std::array<std::int32_t, Puffergroesse> puffer_{};
    std::size_t anfang_ = Puffergroesse - AnzahlPermanenzplaetze;
    // How often each number stands in the window; at the start every slot
    // holds 0.
    std::array<std::uint8_t, AnzahlZahlen> anzahl_{Zwillingsfenster};
    std::uint64_t zweimal_ = 0;
};

}  // namespace tarvello
