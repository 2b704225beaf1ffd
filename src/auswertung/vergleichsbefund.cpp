/*
 * Turns a finished comparison into what is shown and exported of it. The constructor derives head,
 * tables, paragraphs, verdicts and chart data once from the stored result. AlsCsv puts those
 * stored parts together again, while the job from Protokoll plays the plan afresh through Rechnen.
 */
#include "auswertung/vergleichsbefund.h"

#include "auswertung/csvtext.h"
#include "bericht/diagrammtitel.h"
#include "bericht/sitzungszeilen.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

// Members are initialised in declaration order, so vergleich_ has to stay declared ahead of those
// built from it, and bild_ ahead of daten_. The plan has already been moved into the base, hence
// vorhaben_ and not the parameter.
Vergleichsbefund::Vergleichsbefund(Vergleichsvorhaben vorhaben, simulation::Vergleichsergebnis vergleich)
    : Seedbefund(std::move(vorhaben), QStringLiteral("Vergleich")),
      vergleich_(std::move(vergleich)),
      kopf_(bericht::Vergleichskopf(vergleich_, vorhaben_.SeedGezogen)),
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
    Csvtext csv;
    csv.Zeile({bericht::Vergleichsueberschrift(vergleich_)});
    for (const bericht::Vergleichszeile& zeile : kopf_) csv.Zeile({zeile.Name, zeile.Werte.front()});
    csv.Leerzeile();
    csv.Tabelle("Varianten", varianten_);
    csv.Tabelle("Gepaarte Differenzen zur Referenz (Variante 1)", differenzen_);
    csv.Absaetze(hinweise_);
    csv.Zeile({std::string(bericht::Urteilskopf)});
    csv.Absaetze(urteile_);
    return csv.Text();
}

simulation::Vergleichsergebnis Vergleichsbefund::Rechnen(const Vergleichsvorhaben& vorhaben,
                                                        const simulation::Laufziele& ziele)
{
    return simulation::Vergleichen(vorhaben.Auftrag, vorhaben.Varianten, ziele);
}

Protokollauftrag Vergleichsbefund::Protokoll() const
{
    // The lambda captures a copy through this reference, so the job does not depend on this object
    // staying alive.
    const Vergleichsvorhaben& vorhaben = vorhaben_;
    return {Protokollname(), vorhaben.Auftrag.Sitzungen,
            [vorhaben](rahmen::Ausgabe& ausgabe, Laufsteuerung& steuerung) {
                bericht::Sitzungszeilen sitzungen(ausgabe);
                // Rechnen returns before VergleichAlsJson starts, which puts the session lines
                // ahead of the comparison in the same output.
                bericht::VergleichAlsJson(ausgabe, Rechnen(vorhaben, Gesteuert(steuerung, &sitzungen)));
            }};
}

}  // namespace tarvello::auswertung
