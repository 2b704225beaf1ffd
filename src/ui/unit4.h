#pragma once

#include "ui/dialogfenster.h"

namespace tarvello {
struct Spiel;
}

// The quit confirmation "Beenden?". "Beenden" closes the main window, its
// parent, which ends the program; "Weiterspielen" returns to the game.
class TForm4 : public Dialogfenster {
    Q_OBJECT

public:
    TForm4(tarvello::Spiel& spiel, QWidget* parent);

private:
    void Button1Click();
    void Button2Click();
};
