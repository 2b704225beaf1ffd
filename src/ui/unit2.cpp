/*
 * Sets up the start-balance dialog: the base class receives the session and three member pointers,
 * one to a setting and two to session methods, and the constructor adds the controls.
 */
#include "ui/unit2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "ui/fensterbau.h"

using namespace fensterbau;

TForm2::TForm2(tarvello::Sitzung& sitzung, QWidget* parent)
    : Einstellungsdialog(sitzung,
                         {&tarvello::Einstellungen::Form2Edit1, &tarvello::Sitzung::Form2Edit1,
                          &tarvello::Sitzung::Form2Button1Click},
                         parent,
                         "Form2", "Anfangssaldo", QRect(679, 141, 233, 128), NormalerRahmen)
{
    Beschriftung(this, "Label1", "Bitte geben Sie hier Ihren Anfangssaldo ein:", QRect(8, 8, 206, 13));
    QLineEdit* edit1 = Eingabefeld(this, "Edit1", QRect(48, 24, 121, 21));
    QPushButton* button1 = Knopf(this, "Button1", "OK", QRect(72, 56, 75, 25), AutoDefault::aus);
    // Comes last because both controls must exist; the base constructor has run before they are
    // created.
    Verbinden(edit1, button1);
}
