#pragma once

#include <optional>
#include <string_view>

#include "core/spiel.h"

namespace tarvello::replay {

class Ausgabe;

// The state log: one JSON object per line (JSON Lines) with the game state,
// the state held in the window's controls and the game selection.
class JsonProtokoll {
public:
    explicit JsonProtokoll(Ausgabe& ausgabe) : aus_(ausgabe) {}

    // One line: the state of `spiel` after the line `eingabe` (nothing for
    // the state right after the activation step), with the message box's
    // text when that line was rejected.
    void Zeile(const Spiel& spiel, std::optional<std::string_view> eingabe, std::optional<std::string_view> meldung);

private:
    Ausgabe& aus_;
};

}  // namespace tarvello::replay
