#include "ui/unit3.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "core/dialoge.h"
#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "ui/meldung.h"

TForm3::TForm3(tarvello::Spiel& spiel, QWidget* parent)
    : Dialogfenster(parent, "Form3", "Gewinn + Verlust", QRect(514, 141, 213, 122), NurSchliessfeld),
      spiel_(spiel)
{
    NeuesLabel("Label3", "Maximaler Verlust:", QRect(8, 16, 85, 13));
    edit2_ = NeuesEdit("Edit2", QRect(96, 8, 33, 21));
    NeuesLabel("Label4", "Stücke", QRect(144, 16, 34, 13));
    QPushButton* button1 = NeuerButton("Button1", "OK", QRect(48, 40, 97, 33));
    // The button comes first when tabbing, then the field.
    setTabOrder(button1, edit2_);

    EinstellungAnzeigen();
    connect(edit2_, &QLineEdit::textChanged, this, &TForm3::Edit2Change);
    connect(button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::showEvent(QShowEvent* event)
{
    Dialogfenster::showEvent(event);
    EinstellungAnzeigen();
    FormActivate();
}

void TForm3::EinstellungAnzeigen()
{
    edit2_->setText(QString::fromStdString(spiel_.Einstellung.Form3Edit2));
}

void TForm3::FormActivate()
{
    edit2_->setFocus(Qt::ActiveWindowFocusReason);
    edit2_->selectAll();
}

// On success the engine asks the main window to take the focus back into its
// input field; the main window does so when it redraws after this dialog.
void TForm3::Button1Click()
{
    try {
        tarvello::Form3Button1Click(spiel_);
    } catch (const tarvello::Eingabefehler& fehler) {
        Fehlermeldung(this, fehler);
        activateWindow();
        FormActivate();
        return;
    }
    accept();
}

void TForm3::Edit2Change(const QString& text)
{
    spiel_.Einstellung.Form3Edit2 = text.toStdString();
}
