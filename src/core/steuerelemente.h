#pragma once

#include <string>

#include "core/feldmaske.h"
#include "core/permanenzspalte.h"
#include "core/satzliste.h"
#include "core/zahltext.h"

namespace tarvello {

// The part of the game state that the main window keeps in its controls.
// The window draws these values; the steps read and write them here.
struct Steuerelemente {
    // Board marks: number n is bet for the next spin exactly when its cell
    // (Label40 + n) is shown.
    Feldmaske Feldmarken;
    // The bet list, Label17 to Label23: one number per line or "--".
    Satzliste Satzanzeige;
    // The history column, Label2 (newest) to Label13.
    Permanenzspalte Permanenzanzeige;

    // Value labels of the money panel and the coup number. The start
    // balance shows the text as typed into its dialog until a restart
    // writes the number.
    std::string Label30 = "0";    // start balance
    Zahltext Label32 = 0;         // stake of the bet on the board
    Zahltext Label36 = 0;         // balance
    Zahltext Label39 = 0;         // last win
    std::string Label80;          // date of the start
    Zahltext Label99;             // coup number, "--" before the first

    std::string Edit1 = "00";     // the input field
    std::string Button4 = "Falscheingabe";

    // Set by the commands that move the input focus to Edit1; the window
    // takes it with FokusAbholen().
    bool Edit1Fokus = false;

    bool operator==(const Steuerelemente&) const = default;
};

}  // namespace tarvello
