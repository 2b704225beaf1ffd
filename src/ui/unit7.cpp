#include "ui/unit7.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRect>

#include "core/spiel.h"
#include "ui/fensterbau.h"

using namespace fensterbau;

TForm7::TForm7(tarvello::Spiel& spiel, QWidget* parent)
    : Dialogfenster(parent, "Form7", "Spiel wählen", QRect(192, 114, 270, 169), NormalerRahmen),
      spiel_(spiel)
{
    Beschriftung(this, "Label1", "Wählen Sie Ihr Spiel ! (Mehrfachauswahl möglich)", QRect(16, 16, 234, 13));
    checkBox1_ = Ankreuzfeld(this, "CheckBox1", "Favoritenspiel", QRect(16, 40, 97, 17));
    checkBox2_ = Ankreuzfeld(this, "CheckBox2", "2/3 Gesetz", QRect(16, 64, 97, 17));
    QPushButton* button1 = Knopf(this, "Button1", "Spielen", QRect(88, 96, 75, 25), AutoDefault::aus);

    AuswahlAnzeigen();
    connect(checkBox1_, &QCheckBox::toggled, this, &TForm7::CheckBox1Click);
    connect(checkBox2_, &QCheckBox::toggled, this, &TForm7::CheckBox2Click);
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
    checkBox1_->setChecked(spiel_.Auswahl.Favoritenspiel);
    checkBox2_->setChecked(spiel_.Auswahl.ZweiDrittelGesetz);
}

void TForm7::CheckBox1Click(bool angekreuzt)
{
    spiel_.Auswahl.Favoritenspiel = angekreuzt;
}

void TForm7::CheckBox2Click(bool angekreuzt)
{
    spiel_.Auswahl.ZweiDrittelGesetz = angekreuzt;
}
