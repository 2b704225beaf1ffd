#include "ui/unit7.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRect>

#include "core/spiel.h"

TForm7::TForm7(tarvello::Spiel& spiel, QWidget* parent)
    : Dialogfenster(parent, QStringLiteral("Form7"), QStringLiteral("Spiel wählen"), QRect(192, 114, 270, 169),
                    NormalerRahmen),
      spiel_(spiel)
{
    NeuesLabel(QStringLiteral("Label1"), QStringLiteral("Wählen Sie Ihr Spiel ! (Mehrfachauswahl möglich)"),
               QRect(16, 16, 234, 13));
    CheckBox1 = NeueCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Favoritenspiel"), QRect(16, 40, 97, 17));
    CheckBox2 = NeueCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("2/3 Gesetz"), QRect(16, 64, 97, 17));
    QPushButton* button1 = NeuerButton(QStringLiteral("Button1"), QStringLiteral("Spielen"), QRect(88, 96, 75, 25));

    AuswahlAnzeigen();
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm7::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm7::CheckBox2Click);
    // "Spielen" confirms nothing: the boxes already are the selection.
    connect(button1, &QPushButton::clicked, this, &TForm7::close);
}

void TForm7::showEvent(QShowEvent* event)
{
    Dialogfenster::showEvent(event);
    AuswahlAnzeigen();
}

void TForm7::AuswahlAnzeigen()
{
    CheckBox1->setChecked(spiel_.Auswahl.Favoritenspiel);
    CheckBox2->setChecked(spiel_.Auswahl.ZweiDrittelGesetz);
}

void TForm7::CheckBox1Click(bool angekreuzt)
{
    spiel_.Auswahl.Favoritenspiel = angekreuzt;
}

void TForm7::CheckBox2Click(bool angekreuzt)
{
    spiel_.Auswahl.ZweiDrittelGesetz = angekreuzt;
}
