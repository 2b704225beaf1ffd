#pragma once

#include "ui/einstellungsdialog.h"

// The start-balance dialog "Anfangssaldo". Its field is the start-balance
// setting; "OK" makes it the start balance of the game.
class TForm2 : public Einstellungsdialog {
    Q_OBJECT

public:
    TForm2(tarvello::Sitzung& sitzung, QWidget* parent);
};
