#include "ui/unit4.h"

#include "core/spiel.h"

TForm4::TForm4(tarvello::Spiel& spiel, QWidget* parent) : QDialog(parent), spiel_(spiel)
{
}
