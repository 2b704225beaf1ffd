#include "ui/unit4.h"

#include <QPushButton>
#include <QRect>

// The question changes nothing in the game, so the dialog keeps no hold of it.
TForm4::TForm4(tarvello::Spiel& /*spiel*/, QWidget* parent)
    : Dialogfenster(parent, "Form4", "Beenden?", QRect(687, 194, 169, 121), NormalerRahmen)
{
    NeuesLabel("Label1", "Wirklich Beenden?", QRect(40, 8, 90, 13));
    QPushButton* button1 = NeuerButton("Button1", "Beenden", QRect(40, 24, 81, 25));
    QPushButton* button2 = NeuerButton("Button2", "Weiterspielen", QRect(40, 56, 81, 25));

    connect(button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TForm4::Button2Click);
}

void TForm4::Button1Click()
{
    if (QWidget* hauptfenster = parentWidget())
        hauptfenster->close();
    close();
}

void TForm4::Button2Click()
{
    close();
}
