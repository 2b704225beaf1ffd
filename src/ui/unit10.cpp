#include "ui/unit10.h"

#include <QPushButton>
#include <QRect>

// The about box only shows texts, so it keeps no hold of the game.
TForm10::TForm10(tarvello::Spiel& /*spiel*/, QWidget* parent)
    : Dialogfenster(parent, "Form10", "Tarvello 1.0", QRect(192, 114, 201, 150), NormalerRahmen)
{
    NeuesLabel("Label1", "Tarvello 1.0      12.2006", QRect(32, 16, 131, 13));
    NeuesLabel("Label2", "Ein Roulette-Assistent von", QRect(24, 32, 143, 13));
    NeuesLabel("Label3", "Quillmar Software", QRect(48, 48, 99, 13));
    NeuesLabel("Label4", "Brenlo", QRect(48, 64, 93, 13));
    QPushButton* button1 = NeuerButton("Button1", "Schließen", QRect(56, 80, 75, 25));

    connect(button1, &QPushButton::clicked, this, &TForm10::close);
}
