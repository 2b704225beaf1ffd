#pragma once

namespace tarvello {

// Which games choose the next bet: the two check boxes of the dialog
// "Spiel wählen". Any combination is valid, none included.
struct Spielauswahl {
    bool ZweiDrittelGesetz = true;  // CheckBox2 "2/3 Gesetz"
    bool Favoritenspiel = false;    // CheckBox1 "Favoritenspiel"

    bool operator==(const Spielauswahl&) const = default;
};

}  // namespace tarvello
