#pragma once

#include "ui/dialogfenster.h"

// The quit confirmation "Beenden?". "Beenden" closes the main window, its
// parent, which ends the program; "Weiterspielen" returns to the game.
class TForm4 : public Dialogfenster {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent);

private:
    void Button1Click();
    void Button2Click();
};
