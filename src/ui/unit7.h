#pragma once

#include "ui/dialogfenster.h"

class QCheckBox;

namespace tarvello {
class Sitzung;
}

// The game selection "Spiel wählen". Its two check boxes are the selection:
// a tick changes the engine at once, so the next confirmed number follows it.
// No command of the program opens the dialog; it works all the same when shown.
class TForm7 : public Dialogfenster {
    Q_OBJECT

public:
    TForm7(tarvello::Sitzung& sitzung, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AuswahlAnzeigen();
    void CheckBox1Click(bool angekreuzt);
    void CheckBox2Click(bool angekreuzt);

    tarvello::Sitzung& sitzung_;
    QCheckBox* checkBox1_ = nullptr;
    QCheckBox* checkBox2_ = nullptr;
};
