#pragma once

#include <cstdint>
#include <string_view>

#include "backtest/zeilenziel.h"

namespace tarvello::backtest {
struct Bilanz;
}

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

// The table for people: a header, one row per line read, a summary line.
// Every column but the last has a fixed width; entries that are too long
// are cut, so the columns stay aligned whatever the input holds.
//
//   Zeile     the line number in the input
//   Coup      the coup number, for a confirmed number only
//   Eingabe   the line as read
//   Gewinn    the win of the coup: 0 or 36
//   Saldo     the balance after the line
//   Einsatz   the stake of the next bet
//   Neustart  the rules that restarted the progression: 32 (restart
//             threshold), 33 (loss limit), 34 (win stop), joined by "+"
//   Satz / Meldung  the numbers bet next, ascending, or for a rejected line
//             the text of its message box
//
// After a complete run the summary line, and the statistics when the run
// collected them.
class Tabelle final : public backtest::Zeilenziel {
public:
    explicit Tabelle(rahmen::Ausgabe& ausgabe) : aus_(ausgabe) {}

    // The header.
    void Beginn(const Spiel& spiel) override;
    void Zeile(std::int64_t nummer, std::string_view eingabe, const Ergebnis& ergebnis, const Spiel& spiel) override;
    void Ende(const backtest::Backtestergebnis& ergebnis) override;

private:
    void Summe(const backtest::Bilanz& bilanz, std::int32_t endsaldo);

    rahmen::Ausgabe& aus_;
};

}  // namespace tarvello::bericht
