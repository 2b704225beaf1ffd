#include "auswertung/vergleichsbefund.h"

#include "bericht/diagrammtitel.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

Vergleichsbefund::Vergleichsbefund(simulation::Simulationsauftrag auftrag, bool seedGezogen,
                                   simulation::Vergleichsergebnis vergleich, std::string sitzungszeilen)
    : auftrag_(std::move(auftrag)),
      seedGezogen_(seedGezogen),
      vergleich_(std::move(vergleich)),
      sitzungszeilen_(std::move(sitzungszeilen)),
      varianten_(bericht::Variantentabelle(vergleich_)),
      differenzen_(bericht::Differenzentabelle(vergleich_)),
      bild_(vergleich_),
      daten_(bild_.AlsDaten()),
      titel_(QString::fromStdString(bericht::Vergleichstitel(vergleich_)))
{
}

std::string Vergleichsbefund::JsonZeilen() const
{
    std::string text = sitzungszeilen_;
    rahmen::Ausgabe ausgabe(text);
    bericht::VergleichAlsJson(ausgabe, vergleich_);
    ausgabe.Leeren();
    return text;
}

}  // namespace tarvello::auswertung
