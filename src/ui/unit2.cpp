#include "ui/unit2.h"

#include "core/spiel.h"

TForm2::TForm2(tarvello::Spiel& spiel, QWidget* parent) : QDialog(parent), spiel_(spiel)
{
}
