#include "ui/unit3.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "core/dialoge.h"
#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "ui/meldung.h"

TForm3::TForm3(tarvello::Spiel& spiel, QWidget* parent)
    : Dialogfenster(parent, QStringLiteral("Form3"), QStringLiteral("Gewinn + Verlust"),
                    QRect(514, 141, 213, 122), NurSchliessfeld),
      spiel_(spiel)
{
    NeuesLabel(QStringLiteral("Label3"), QStringLiteral("Maximaler Verlust:"), QRect(8, 16, 85, 13));
    Edit2 = NeuesEdit(QStringLiteral("Edit2"), QRect(96, 8, 33, 21));
    NeuesLabel(QStringLiteral("Label4"), QStringLiteral("Stücke"), QRect(144, 16, 34, 13));
    QPushButton* button1 = NeuerButton(QStringLiteral("Button1"), QStringLiteral("OK"), QRect(48, 40, 97, 33));
    // The button comes first when tabbing, then the field.
    setTabOrder(button1, Edit2);

    EinstellungAnzeigen();
    connect(Edit2, &QLineEdit::textChanged, this, &TForm3::Edit2Change);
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
    Edit2->setText(QString::fromStdString(spiel_.Einstellung.Form3Edit2));
}

void TForm3::FormActivate()
{
    Edit2->setFocus(Qt::ActiveWindowFocusReason);
    Edit2->selectAll();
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
