#pragma once

#include "ui/dialogfenster.h"

class QCheckBox;

namespace tarvello {
struct Spiel;
}

// The game selection "Spiel wählen". Its two check boxes are the selection:
// a tick changes the engine at once, so the next confirmed number follows it.
// No command of the program opens the dialog; it works all the same when shown.
class TForm7 : public Dialogfenster {
    Q_OBJECT

public:
    TForm7(tarvello::Spiel& spiel, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AuswahlAnzeigen();
    void CheckBox1Click(bool angekreuzt);
    void CheckBox2Click(bool angekreuzt);

    tarvello::Spiel& spiel_;
    QCheckBox* checkBox1_ = nullptr;
    QCheckBox* checkBox2_ = nullptr;
};
