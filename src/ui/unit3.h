#pragma once

#include "ui/einstellungsdialog.h"

// The max-loss dialog "Gewinn + Verlust". Its field is the max-loss setting
// that the activation step and the restarts read. No command of the program
// opens the dialog; it works all the same when shown.
class TForm3 : public Einstellungsdialog {
    Q_OBJECT

public:
    TForm3(tarvello::Sitzung& sitzung, QWidget* parent);
};
