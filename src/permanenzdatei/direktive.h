#pragma once

#include <optional>
#include <string_view>

namespace tarvello::permanenzdatei {

// A line of a permanence that stands for a dialog instead of typed text:
//   "!Anfangssaldo TEXT"                       the start-balance dialog with TEXT, then "OK"
//   "!Maximaler Verlust TEXT"                  the max-loss dialog ("Gewinn + Verlust") with TEXT, then "OK"
//   "!Favoritenspiel an", "!Favoritenspiel aus" tick or untick the favourites game
//   "!2/3 Gesetz an", "!2/3 Gesetz aus"         tick or untick the two-thirds law
// The spelling is exact: any other line is typed text.
struct Direktive {
    enum class Art { Anfangssaldo, MaxVerlust, Favoritenspiel, ZweiDrittelGesetz };

    Art Was;
    std::string_view Text;  // the dialogs: everything after the name and its blank, as it stands
    bool An = false;        // the check boxes: ticked or not

    // The directive that the line spells, or nothing for typed text.
    static std::optional<Direktive> Erkennen(std::string_view zeile);
};

}  // namespace tarvello::permanenzdatei
