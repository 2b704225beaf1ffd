#include "ui/unit3.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "ui/fensterbau.h"

using namespace fensterbau;

// On success the engine asks the main window to take the focus back into its
// input field; the main window does so when it redraws after this dialog.
TForm3::TForm3(tarvello::Sitzung& sitzung, QWidget* parent)
    : Einstellungsdialog(sitzung,
                         {&tarvello::Einstellungen::Form3Edit2, &tarvello::Sitzung::Form3Edit2,
                          &tarvello::Sitzung::Form3Button1Click},
                         parent,
                         "Form3", "Gewinn + Verlust", QRect(514, 141, 213, 122), NurSchliessfeld)
{
    Beschriftung(this, "Label3", "Maximaler Verlust:", QRect(8, 16, 85, 13));
    QLineEdit* edit2 = Eingabefeld(this, "Edit2", QRect(96, 8, 33, 21));
    Beschriftung(this, "Label4", "Stücke", QRect(144, 16, 34, 13));
    QPushButton* button1 = Knopf(this, "Button1", "OK", QRect(48, 40, 97, 33), AutoDefault::aus);
    // The button comes first when tabbing, then the field.
    setTabOrder(button1, edit2);
    Verbinden(edit2, button1);
}
