#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace tarvello {

// Walks a sequence that makes its elements when they are read (operator[]
// returns a value, not a reference), so that the game's compact records can
// still be read like arrays: in a range-for, by std::all_of, into a vector.
template <class Folge>
class Werteiterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::remove_cvref_t<decltype(std::declval<const Folge&>()[std::size_t{0}])>;
    using difference_type = std::ptrdiff_t;
    using reference = value_type;
    using pointer = void;

    constexpr Werteiterator() = default;
    constexpr Werteiterator(const Folge& folge, std::size_t index) : folge_(&folge), index_(index) {}

    constexpr value_type operator*() const { return (*folge_)[index_]; }
    constexpr Werteiterator& operator++()
    {
        ++index_;
        return *this;
    }
    constexpr Werteiterator operator++(int)
    {
        Werteiterator vorher = *this;
        ++index_;
        return vorher;
    }
    constexpr bool operator==(const Werteiterator&) const = default;

private:
    const Folge* folge_ = nullptr;
    std::size_t index_ = 0;
};

}  // namespace tarvello
