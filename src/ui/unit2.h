#pragma once

#include <QDialog>

namespace tarvello {
struct Spiel;
}

// The start-balance dialog "Anfangssaldo".
class TForm2 : public QDialog {
    Q_OBJECT

public:
    TForm2(tarvello::Spiel& spiel, QWidget* parent);

private:
    tarvello::Spiel& spiel_;
};
