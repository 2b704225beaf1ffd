#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/feldmaske.h"
#include "core/spielstand.h"
#include "core/zahltext.h"

namespace tarvello {

// Font colours of the history column, by the names the window definitions use.
enum class Farbe { clWindowText, clRed, clBlack, clLime };

// One cell of the history column: its caption and font colour are its state.
struct Permanenzzelle {
    Zahltext Caption;  // "--" until first drawn
    Farbe Schriftfarbe = Farbe::clWindowText;

    bool operator==(const Permanenzzelle&) const = default;
};

// The part of the game state that the main window keeps in its controls.
// The window draws these values; the steps read and write them here.
struct Steuerelemente {
    // Board marks: number n is bet for the next spin exactly when its cell
    // (Label40 + n) is shown.
    Feldmaske Feldmarken;
    // The bet list, Label17 to Label23: one number per line or "--".
    std::array<Zahltext, 7> Satzanzeige{};
    // The history column, Label2 (newest) to Label13.
    std::array<Permanenzzelle, 12> Permanenzanzeige{};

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
