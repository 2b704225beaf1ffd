#include "auswertung/rasterseite.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "auswertung/formularfelder.h"
#include "auswertung/rastermodell.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {

Rasterseite::Rasterseite(QWidget* eltern)
    : Ergebnisseite({QStringLiteral("raster"), QStringLiteral("R&aster"),
                     QStringLiteral("Nicht genug Arbeitsspeicher für dieses Raster."), QStringLiteral("S&tarten")},
                    eltern),
      kopf_(new QLabel),
      hinweise_(Absatzfeld(QStringLiteral("Zu den Zellen"))),
      blickueberschrift_(new QLabel),
      blickhinweise_(Absatzfeld(QStringLiteral("Zum zweiten Blick"))),
      zellen_(new Rastermodell(this)),
      blick_(new Rastermodell(this))
{
    auto* links = new QFormLayout;
    laufformular_.Zeilen(links);
    Aufbauen(Zweispaltig(links, Achsenwahl(), 1), Berichtsteil(), 1, 1);

    connect(leiste_, &Laufleiste::Starten, this, &Rasterseite::Starten);
    laufformular_.Merken(Werte());
    einstellungen_.Merken(Werte());
    achsen_.Merken(Werte());
    EinstellungenLesen();
}

// The system's settings beside the axes: the settings are the reference's,
// the axes vary them.
QWidget* Rasterseite::Achsenwahl()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Einstellungen (die Referenz) und Achsen"));
    auto* zeile = new QHBoxLayout(gruppe);
    auto* felder = new QFormLayout;
    einstellungen_.Zeilen(felder);
    auto* achsen = new QGridLayout;
    achsen_.Zeilen(achsen);
    achsen->setRowStretch(3, 1);
    zeile->addLayout(felder);
    zeile->addLayout(achsen, 1);
    return gruppe;
}

// What was played above the cells, then the second look beside the first,
// each table with its paragraphs under it.
QWidget* Rasterseite::Berichtsteil()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Bericht"));
    auto* spalte = new QVBoxLayout(gruppe);
    for (QLabel* zeile : {kopf_, blickueberschrift_}) {
        zeile->setTextInteractionFlags(Qt::TextSelectableByMouse);
        zeile->setWordWrap(true);
    }
    kopf_->setAccessibleName(QStringLiteral("Gespielt"));
    blickueberschrift_->setAccessibleName(QStringLiteral("Zweiter Blick"));
    spalte->addWidget(kopf_);
    QTableView* zellen = Tabellenansicht(zellen_, QStringLiteral("Zellen"));
    zellen->horizontalHeader()->setStretchLastSection(false);
    spalte->addWidget(zellen, 3);
    spalte->addWidget(hinweise_);
    spalte->addWidget(blickueberschrift_);
    QTableView* blick = Tabellenansicht(blick_, QStringLiteral("Erster und zweiter Blick"));
    blick->horizontalHeader()->setStretchLastSection(false);
    spalte->addWidget(blick, 1);
    spalte->addWidget(blickhinweise_);
    return gruppe;
}

QString Rasterseite::Kopf() const { return kopf_->text(); }

QString Rasterseite::Hinweise() const { return hinweise_->text(); }

QString Rasterseite::Blickueberschrift() const { return blickueberschrift_->text(); }

QString Rasterseite::Blickhinweise() const { return blickhinweise_->text(); }

bool Rasterseite::Starten()
{
    if (lauf_->Laeuft()) return false;
    Rastervorhaben vorhaben;
    try {
        vorhaben.Lauf = laufformular_.Vorhaben();
        einstellungen_.Anwenden(vorhaben.Lauf.Auftrag);
        vorhaben.Achsen = achsen_.Achsen();
    } catch (const rahmen::Werkzeugfehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    // Every session is played once per cell; the second look's two runs
    // after the first look count no progress of their own.
    const std::uint64_t sitzungen = vorhaben.Lauf.Auftrag.Sitzungen;
    const double coups = static_cast<double>(vorhaben.Lauf.Auftrag.Coups) *
                         static_cast<double>(simulation::Rasterzellen(vorhaben.Achsen));
    lauf_->Starten([v = std::move(vorhaben)](Laufsteuerung& steuerung) { return Rasterarbeit(v, steuerung); });
    leiste_->SitzungenGestartet(*lauf_, sitzungen, coups);
    return true;
}

void Rasterseite::Zeigen(std::shared_ptr<const Rasterbefund> befund)
{
    befund_ = std::move(befund);
    QStringList kopf;
    for (const auto& [name, wert] : befund_->Kopf())
        kopf << QStringLiteral("%1: %2").arg(QString::fromStdString(name), QString::fromStdString(wert));
    kopf_->setText(kopf.join(QStringLiteral(" · ")));
    zellen_->Setzen(befund_->Zellen());
    AbsaetzeZeigen(hinweise_, befund_->Hinweise());
    blickueberschrift_->setText(QString::fromStdString(befund_->Blickueberschrift()));
    blick_->Setzen(befund_->Blick());
    AbsaetzeZeigen(blickhinweise_, befund_->Blickhinweise());
    diagramm_->Zeigen(befund_);
}

}  // namespace tarvello::auswertung
