#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/coupbericht.h"
#include "core/spiel.h"

namespace tarvello {

// What one command did.
struct Ergebnis {
    bool Angenommen = true;     // false: rejected, with the message box's text
    std::string Meldung;        // empty when accepted
    bool Coup = false;          // a number was confirmed and the pending bet settled
    std::int32_t Einsatz = 0;   // the stake that coup settled
    std::int32_t Gewinn = 0;    // what it won: 0 or 36
    Coupbericht Neustarts;      // the rules that restarted the progression

    bool operator==(const Ergebnis&) const = default;
};

// The one front door to a game. The window, the replay tool and the
// simulator all play through it: a command goes in, what it did comes out,
// and Zustand() shows the game afterwards. Commands work on the game in
// place; an outcome stays valid until the next command.
class Sitzung {
public:
    // The game as the program creates it, before the activation step.
    Sitzung() = default;

    const Spiel& Zustand() const { return spiel_; }

    // The activation step, once; `heute` is the date the window shows.
    // Later calls do nothing.
    const Ergebnis& FormActivate(std::string_view heute);

    // What the user types into the fields: the main window's input field and
    // the fields of the start-balance and max-loss dialogs.
    void Edit1(std::string_view text);
    void Form2Edit1(std::string_view text);
    void Form3Edit2(std::string_view text);

    // "OK" on the input field as it stands.
    const Ergebnis& Button1Click();
    // The text typed into the input field, replacing what stood there, then
    // "OK": one line of a permanence.
    const Ergebnis& Bestaetigen(std::string_view text);
    // The same as Bestaetigen(IntToStr(zahl)), for a caller that has the
    // number rather than its text (the simulator): no text is made for a
    // number of the wheel.
    const Ergebnis& ZahlBestaetigen(std::int32_t zahl);
    // "Falscheingabe", and a click on the bare board.
    void Button4Click();
    void Panel4Click();
    // True once after a command moved the input focus to Edit1.
    bool FokusAbholen();

    // "OK" of the start-balance and the max-loss dialog.
    const Ergebnis& Form2Button1Click();
    const Ergebnis& Form3Button1Click();
    // The check boxes of the game selection: the favourites game and the
    // two-thirds law.
    const Ergebnis& CheckBox1Click(bool angekreuzt);
    const Ergebnis& CheckBox2Click(bool angekreuzt);

private:
    template <typename Befehl>
    const Ergebnis& Ausfuehren(Befehl befehl);
    template <typename Befehl>
    const Ergebnis& Bestaetigung(Befehl befehl);

    Spiel spiel_;
    Ergebnis ergebnis_;
};

}  // namespace tarvello
