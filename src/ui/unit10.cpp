#include "ui/unit10.h"

#include <QPushButton>
#include <QRect>

// The about box only shows texts, so it keeps no hold of the game.
TForm10::TForm10(tarvello::Spiel& /*spiel*/, QWidget* parent)
    : Dialogfenster(parent, QStringLiteral("Form10"), QStringLiteral("Tarvello 1.0"), QRect(192, 114, 201, 150),
                    NormalerRahmen)
{
    NeuesLabel(QStringLiteral("Label1"), QStringLiteral("Tarvello 1.0      12.2006"), QRect(32, 16, 131, 13));
    NeuesLabel(QStringLiteral("Label2"), QStringLiteral("Ein Roulette-Assistent von"), QRect(24, 32, 143, 13));
    NeuesLabel(QStringLiteral("Label3"), QStringLiteral("Quillmar Software"), QRect(48, 48, 99, 13));
    NeuesLabel(QStringLiteral("Label4"), QStringLiteral("Brenlo"), QRect(48, 64, 93, 13));
    QPushButton* button1 = NeuerButton(QStringLiteral("Button1"), QStringLiteral("Schließen"), QRect(56, 80, 75, 25));

    connect(button1, &QPushButton::clicked, this, &TForm10::close);
}
