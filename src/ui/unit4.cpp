/*
 * Asks whether to quit. Both buttons close the dialog; they differ only in whether the parent
 * window is closed first.
 */
#include "ui/unit4.h"

#include <QPushButton>
#include <QRect>

#include "ui/fensterbau.h"

using namespace fensterbau;

// The question changes nothing in the game, so the dialog has no hold of it.
TForm4::TForm4(QWidget* parent)
    : Dialogfenster(parent, "Form4", "Beenden?", QRect(687, 194, 169, 121), NormalerRahmen)
{
    Beschriftung(this, "Label1", "Wirklich Beenden?", QRect(40, 8, 90, 13));
    QPushButton* button1 = Knopf(this, "Button1", "Beenden", QRect(40, 24, 81, 25), AutoDefault::aus);
    QPushButton* button2 = Knopf(this, "Button2", "Weiterspielen", QRect(40, 56, 81, 25), AutoDefault::aus);

    connect(button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TForm4::Button2Click);
}

void TForm4::Button1Click()
{
    // TForm1 passes itself as the parent; without a parent only the dialog closes.
    if (QWidget* hauptfenster = parentWidget())
        hauptfenster->close();
    // The dialog closes itself too, which ends the exec() call that TForm1 opened it with.
    close();
}

void TForm4::Button2Click()
{
    close();
}
