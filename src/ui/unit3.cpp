#include "ui/unit3.h"

#include "core/spiel.h"

TForm3::TForm3(tarvello::Spiel& spiel, QWidget* parent) : QDialog(parent), spiel_(spiel)
{
}
