#include "ui/unit2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "core/dialoge.h"
#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "ui/meldung.h"

TForm2::TForm2(tarvello::Spiel& spiel, QWidget* parent)
    : Dialogfenster(parent, "Form2", "Anfangssaldo", QRect(679, 141, 233, 128), NormalerRahmen),
      spiel_(spiel)
{
    NeuesLabel("Label1", "Bitte geben Sie hier Ihren Anfangssaldo ein:", QRect(8, 8, 206, 13));
    edit1_ = NeuesEdit("Edit1", QRect(48, 24, 121, 21));
    QPushButton* button1 = NeuerButton("Button1", "OK", QRect(72, 56, 75, 25));

    EinstellungAnzeigen();
    connect(edit1_, &QLineEdit::textChanged, this, &TForm2::Edit1Change);
    connect(button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::showEvent(QShowEvent* event)
{
    Dialogfenster::showEvent(event);
    EinstellungAnzeigen();
    FormActivate();
}

void TForm2::EinstellungAnzeigen()
{
    edit1_->setText(QString::fromStdString(spiel_.Einstellung.Form2Edit1));
}

// Each time the dialog comes up, the field takes the focus with its text
// selected, so that typing replaces it.
void TForm2::FormActivate()
{
    edit1_->setFocus(Qt::ActiveWindowFocusReason);
    edit1_->selectAll();
}

void TForm2::Button1Click()
{
    try {
        tarvello::Form2Button1Click(spiel_);
    } catch (const tarvello::Eingabefehler& fehler) {
        Fehlermeldung(this, fehler);
        // The dialog stays open with the rejected text for the correction.
        activateWindow();
        FormActivate();
        return;
    }
    accept();
}

void TForm2::Edit1Change(const QString& text)
{
    spiel_.Einstellung.Form2Edit1 = text.toStdString();
}
