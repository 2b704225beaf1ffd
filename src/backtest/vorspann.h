#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/spielauswahl.h"

namespace tarvello::backtest {

// What a game is set to before its first spin, given as an option of a
// program or in a window's form: the start-balance dialog's text and the
// game selection. Both are checked here with one message each, which
// names the option or the field (`name`), and become the directive lines
// played before the spins.

// Throws rahmen::Werkzeugfehler "NAME: MESSAGE" with the start-balance
// dialog's own message when the dialog refuses `text`.
void AnfangssaldoPruefen(std::string_view name, std::string_view text);

// "2/3", "favoriten", both separated by a comma ("2/3,favoriten"), or
// "keine". Throws rahmen::Werkzeugfehler for anything else.
Spielauswahl SpielauswahlLesen(std::string_view name, std::string_view text);
// The spelling SpielauswahlLesen reads back as `spiele`.
std::string Spielliste(const Spielauswahl& spiele);

// The directive lines for a start balance (none: the dialog is not used)
// and a game selection, the latter only where it differs from the
// selection a program starts with.
std::vector<std::string> Vorspannzeilen(const std::optional<std::string>& anfangssaldo, const Spielauswahl& spiele);

}  // namespace tarvello::backtest
