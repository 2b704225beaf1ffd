#include "auswertung/vergleichsbefund.h"

#include "bericht/csvtext.h"
#include "bericht/diagrammtitel.h"
#include "bericht/sitzungszeilen.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

Vergleichsbefund::Vergleichsbefund(Vergleichsvorhaben vorhaben, simulation::Vergleichsergebnis vergleich)
    : vorhaben_(std::move(vorhaben)),
      vergleich_(std::move(vergleich)),
      kopf_(bericht::Vergleichskopf(vergleich_, vorhaben_.Lauf.SeedGezogen)),
      varianten_(bericht::Variantentabelle(vergleich_)),
      differenzen_(bericht::Differenzentabelle(vergleich_)),
      hinweise_(bericht::Vergleichshinweise(vergleich_)),
      urteile_(bericht::Urteile(vergleich_)),
      bild_(vergleich_),
      daten_(bild_.AlsDaten()),
      titel_(QString::fromStdString(bericht::Vergleichstitel(vergleich_)))
{
}

QByteArray Vergleichsbefund::AlsCsv() const
{
    bericht::Csvtext csv;
    csv.Zeile({bericht::Vergleichsueberschrift(vergleich_)});
    csv.Kopf(kopf_);
    csv.Tabelle("Varianten", varianten_);
    csv.Tabelle("Gepaarte Differenzen zur Referenz (Variante 1)", differenzen_);
    csv.Absaetze(hinweise_);
    csv.Zeile({std::string(bericht::Urteilskopf)});
    csv.Absaetze(urteile_);
    return QByteArray::fromStdString(csv.Text());
}

std::shared_ptr<const Vergleichsbefund> Vergleichsarbeit(Vergleichsvorhaben vorhaben, Laufsteuerung& steuerung)
{
    simulation::Vergleichsergebnis vergleich =
        simulation::Vergleichen(vorhaben.Lauf.Auftrag, vorhaben.Varianten, Gesteuert(steuerung));
    return std::make_shared<const Vergleichsbefund>(std::move(vorhaben), std::move(vergleich));
}

QString Vergleichsbefund::Kennung() const { return QStringLiteral("Seed %1").arg(Auftrag().Seed); }

QString Vergleichsbefund::Dateistamm() const { return QStringLiteral("vergleich-seed-%1").arg(Auftrag().Seed); }

Protokollauftrag Vergleichsbefund::Protokoll() const
{
    const Vergleichsvorhaben& vorhaben = vorhaben_;
    return {QStringLiteral("Vergleich mit Seed %1").arg(vorhaben.Lauf.Auftrag.Seed), vorhaben.Lauf.Auftrag.Sitzungen,
            [vorhaben](rahmen::Ausgabe& ausgabe, Laufsteuerung& steuerung) {
                bericht::Sitzungszeilen sitzungen(ausgabe);
                bericht::VergleichAlsJson(ausgabe, simulation::Vergleichen(vorhaben.Lauf.Auftrag, vorhaben.Varianten,
                                                                           Gesteuert(steuerung, &sitzungen)));
            }};
}

}  // namespace tarvello::auswertung
