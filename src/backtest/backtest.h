#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backtest/bilanz.h"
#include "backtest/saldoverlauf.h"
#include "backtest/statistik.h"
#include "permanenzdatei/permanenzformat.h"
#include "sitzung/sitzung.h"

namespace tarvello::backtest {

class Zeilenziel;

// What a backtest collects besides its totals, and how its caller follows
// and stops it.
struct Backtestauftrag {
    std::string Heute;                 // the date the window would show; the game does not depend on it
    // Lines played before the permanence's first, in the spelling of a
    // permanence file (a window's start balance and game selection as
    // directives, see Vorspannzeilen); a target gets them as line 0.
    std::vector<std::string> Vorspann;
    bool Statistik = false;            // the statistics of the system and of the permanence
    std::size_t Verlaufsspalten = 0;   // the balance chart's series in that many columns; 0: none
    Coupbereich Verlaufsbereich;       // the coups the series covers
    // Stops after the last coup of Verlaufsbereich: a zoomed chart needs
    // nothing beyond it. The totals then end there too.
    bool AmBereichsendeAufhoeren = false;
    // Called every few thousand entries and at the end, on the calling
    // thread: the entries played and the bytes read so far.
    std::function<void(std::int64_t eintraege, std::uint64_t bytes)> Fortschritt;
    // Looked at as often: once it is set, the run stops and throws
    // rahmen::Abgebrochen.
    const std::atomic<bool>* Abbruch = nullptr;
};

// What a whole permanence came to.
struct Backtestergebnis {
    Bilanz Summen;                            // coups, rejected entries, stakes, wins, restarts
    std::int32_t Endsaldo = 0;                // the balance after the last line
    std::optional<Statistik> Statistikdaten;  // when asked for
    std::optional<Saldoverlauf> Verlauf;      // when asked for
    // Typed format: rejected lines that hold several numbers, as a list
    // played without --zahlen has them.
    std::int64_t AbgelehnteZahlenzeilen = 0;
};

// Plays one line of a permanence through the session: a directive stands
// for its dialog, any other line is typed into the input field and
// confirmed with "OK".
const Ergebnis& ZeileSpielen(Sitzung& sitzung, std::string_view zeile);

// Plays a permanence from the descriptor through a fresh session, as the
// window would play it from its start, each line (typed format) or each
// number (list) handed to `ziel` as it is played. Throws
// permanenzdatei::Datenfehler (a rahmen::Werkzeugfehler with the place) at
// a line that is not valid UTF-8 or a data error of the list, and
// rahmen::Werkzeugfehler when reading fails: what was played before has reached
// `ziel` by then, its Ende() not. Throws rahmen::Abgebrochen when the
// caller stopped it.
Backtestergebnis Backtest(int fd, permanenzdatei::Permanenzformat format, const Backtestauftrag& auftrag,
                          Zeilenziel* ziel = nullptr);
// The same for a permanence held in memory.
Backtestergebnis Backtest(std::string_view text, permanenzdatei::Permanenzformat format,
                          const Backtestauftrag& auftrag, Zeilenziel* ziel = nullptr);

}  // namespace tarvello::backtest
