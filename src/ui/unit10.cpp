/*
 * Builds the about box from four fixed labels and one button whose click closes it.
 */
#include "ui/unit10.h"

#include <QPushButton>
#include <QRect>

#include "ui/fensterbau.h"

using namespace fensterbau;

// The about box only shows texts, so it has no hold of the game.
TForm10::TForm10(QWidget* parent)
    : Dialogfenster(parent, "Form10", "Tarvello 1.0", QRect(192, 114, 201, 150), NormalerRahmen)
{
    Beschriftung(this, "Label1", "Tarvello 1.0      12.2006", QRect(32, 16, 131, 13));
    Beschriftung(this, "Label2", "Ein Roulette-Assistent von", QRect(24, 32, 143, 13));
    Beschriftung(this, "Label3", "Quillmar Software", QRect(48, 48, 99, 13));
    Beschriftung(this, "Label4", "Brenlo", QRect(48, 64, 93, 13));
    // Qt makes the buttons of a dialog auto-default, and Enter would then press this one from
    // anywhere in the box; `aus` takes that away.
    QPushButton* button1 = Knopf(this, "Button1", "Schließen", QRect(56, 80, 75, 25), AutoDefault::aus);

    connect(button1, &QPushButton::clicked, this, &TForm10::close);
}
