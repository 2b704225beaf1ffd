#pragma once

#include "ui/dialogfenster.h"

class QLineEdit;

namespace tarvello {
struct Spiel;
}

// The start-balance dialog "Anfangssaldo". Its field is the start-balance
// setting itself: the engine's text follows every change of the field, also
// when the dialog is closed without "OK".
class TForm2 : public Dialogfenster {
    Q_OBJECT

public:
    TForm2(tarvello::Spiel& spiel, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EinstellungAnzeigen();
    void FormActivate();
    void Button1Click();
    void Edit1Change(const QString& text);

    tarvello::Spiel& spiel_;
    QLineEdit* edit1_ = nullptr;
};
