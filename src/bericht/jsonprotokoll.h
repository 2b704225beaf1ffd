#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "backtest/zeilenziel.h"

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

// The state log: one JSON object per line (JSON Lines) with the game state,
// the state held in the window's controls and the game selection; the
// first for the state after the program's start, then one per line played.
// After a complete run the statistics as one last line, when the run
// collected them.
class JsonProtokoll final : public backtest::Zeilenziel {
public:
    explicit JsonProtokoll(rahmen::Ausgabe& ausgabe) : aus_(ausgabe) {}

    void Beginn(const Spiel& spiel) override;
    void Zeile(std::int64_t nummer, std::string_view eingabe, const Ergebnis& ergebnis, const Spiel& spiel) override;
    void Ende(const backtest::Backtestergebnis& ergebnis) override;

private:
    // One line: the state of `spiel` after the line `eingabe` (nothing for
    // the state right after the activation step), with the message box's
    // text when that line was rejected.
    void Zustand(const Spiel& spiel, std::optional<std::string_view> eingabe, std::optional<std::string_view> meldung);

    rahmen::Ausgabe& aus_;
};

}  // namespace tarvello::bericht
