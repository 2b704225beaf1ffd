#include "bericht/sitzungszeilen.h"

#include "bericht/simulationsbericht.h"
#include "rahmen/ausgabe.h"

namespace tarvello::bericht {

void Sitzungszeilen::Sitzung(std::string& block, const simulation::Sitzungsbilanz& sitzung) const
{
    SitzungAlsJson(block, sitzung);
}

// Written at once: a reader of the lines sees whole blocks as they come.
void Sitzungszeilen::Block(std::string_view block)
{
    aus_.Text(block);
    aus_.Leeren();
}

}  // namespace tarvello::bericht
