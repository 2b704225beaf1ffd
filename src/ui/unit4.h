#pragma once

#include <QDialog>

namespace tarvello {
struct Spiel;
}

// The quit confirmation "Beenden?".
class TForm4 : public QDialog {
    Q_OBJECT

public:
    TForm4(tarvello::Spiel& spiel, QWidget* parent);

private:
    tarvello::Spiel& spiel_;
};
