#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/spielauswahl.h"

namespace tarvello::backtest {

// What a game is set to before its first spin, given as an option of a
// program or in a window's form: the texts of the start-balance and the
// max-loss dialog and the game selection. Each is checked here with one
// message, which names the option or the field (`name`), and becomes the
// directive lines played before the spins.

// Throws rahmen::Werkzeugfehler "NAME: MESSAGE" with the start-balance
// dialog's own message when the dialog refuses `text`.
void AnfangssaldoPruefen(std::string_view name, std::string_view text);
// The same for the max-loss dialog ("Gewinn + Verlust").
void MaxVerlustPruefen(std::string_view name, std::string_view text);
// The maximum loss a game plays with after that dialog took `text`; none:
// the program's own setting.
std::int32_t MaxVerlustWert(const std::optional<std::string>& text);

// "2/3", "favoriten", both separated by a comma ("2/3,favoriten"), or
// "keine". Throws rahmen::Werkzeugfehler for anything else.
Spielauswahl SpielauswahlLesen(std::string_view name, std::string_view text);
// The spelling SpielauswahlLesen reads back as `spiele`.
std::string Spielliste(const Spielauswahl& spiele);

// The directive lines for a start balance and a maximum loss (none: the
// dialog is not used) and a game selection, the latter only where it
// differs from the selection a program starts with. The maximum loss comes
// after the start balance, so that the loss limit it sets lies below the
// new start balance.
std::vector<std::string> Vorspannzeilen(const std::optional<std::string>& anfangssaldo, const Spielauswahl& spiele,
                                        const std::optional<std::string>& maxVerlust = std::nullopt);

}  // namespace tarvello::backtest
