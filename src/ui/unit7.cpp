/*
 * Keeps two check boxes and the session's selection in step. AuswahlAnzeigen() carries the
 * selection into the boxes, and their toggled signals carry each change back to the session. The
 * dialog holds only a reference, so the session must outlive it.
 */
#include "ui/unit7.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRect>

#include "sitzung/sitzung.h"
#include "ui/fensterbau.h"

using namespace fensterbau;

TForm7::TForm7(tarvello::Sitzung& sitzung, QWidget* parent)
    : Dialogfenster(parent, "Form7", "Spiel wählen", QRect(192, 114, 270, 169), NormalerRahmen),
      sitzung_(sitzung)
{
    Beschriftung(this, "Label1", "Wählen Sie Ihr Spiel ! (Mehrfachauswahl möglich)", QRect(16, 16, 234, 13));
    checkBox1_ = Ankreuzfeld(this, "CheckBox1", "Favoritenspiel", QRect(16, 40, 97, 17));
    checkBox2_ = Ankreuzfeld(this, "CheckBox2", "2/3 Gesetz", QRect(16, 64, 97, 17));
    QPushButton* button1 = Knopf(this, "Button1", "Spielen", QRect(88, 96, 75, 25), AutoDefault::aus);

    // Runs before the signals are connected, so the initial ticks do not return to the session as
    // commands.
    AuswahlAnzeigen();
    connect(checkBox1_, &QCheckBox::toggled, this, &TForm7::CheckBox1Click);
    connect(checkBox2_, &QCheckBox::toggled, this, &TForm7::CheckBox2Click);
    // "Spielen" confirms nothing: the boxes already are the selection.
    connect(button1, &QPushButton::clicked, this, &TForm7::close);
}

void TForm7::showEvent(QShowEvent* event)
{
    Dialogfenster::showEvent(event);
    // Reads the selection again at each showing. A box that changes here does signal the session,
    // but with the value just read from it.
    AuswahlAnzeigen();
}

void TForm7::AuswahlAnzeigen()
{
    const tarvello::Spielauswahl& auswahl = sitzung_.Zustand().Auswahl;
    checkBox1_->setChecked(auswahl.Favoritenspiel);
    checkBox2_->setChecked(auswahl.ZweiDrittelGesetz);
}

void TForm7::CheckBox1Click(bool angekreuzt)
{
    sitzung_.CheckBox1Click(angekreuzt);
}

void TForm7::CheckBox2Click(bool angekreuzt)
{
    sitzung_.CheckBox2Click(angekreuzt);
}
