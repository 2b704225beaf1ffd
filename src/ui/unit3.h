#pragma once

#include "ui/dialogfenster.h"

class QLineEdit;

namespace tarvello {
struct Spiel;
}

// The max-loss dialog "Gewinn + Verlust". Its field is the max-loss setting
// that the activation step and the restarts read. No command of the program
// opens the dialog; it works all the same when shown.
class TForm3 : public Dialogfenster {
    Q_OBJECT

public:
    TForm3(tarvello::Spiel& spiel, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EinstellungAnzeigen();
    void FormActivate();
    void Button1Click();
    void Edit2Change(const QString& text);

    tarvello::Spiel& spiel_;
    QLineEdit* edit2_ = nullptr;
};
