#include "auswertung/rasterseite.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "auswertung/formularfelder.h"
#include "auswertung/rastermodell.h"

namespace tarvello::auswertung {

Rasterseite::Rasterseite(QWidget* eltern)
    : Ergebnisseite({QStringLiteral("raster"), QStringLiteral("R&aster"),
                     QStringLiteral("Nicht genug Arbeitsspeicher für dieses Raster."), QStringLiteral("S&tarten"),
                     QStringLiteral("Rasterdiagramm"),
                     QStringLiteral("Noch kein Raster.\n„Starten“ spielt jede Zelle auf denselben Zufallszahlen.")},
                    eltern),
      kopf_(new QLabel),
      blickueberschrift_(new QLabel),
      texte_(new QPlainTextEdit),
      zellen_(new Rastermodell(this)),
      blick_(new Rastermodell(this))
{
    auto* links = new QFormLayout;
    laufformular_.Zeilen(links);
    Aufbauen(Zweispaltig(links, Achsenwahl(), 1), Berichtsteil(), 2, 3);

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

// What was played above the cells; under them the second look beside the
// report's sentences, which scroll in a pane of their own, so that long
// ones never squeeze the tables.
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
    // The splitter gives a wrapped label the height of one line: the head
    // keeps room for three, its reference on a line of its own.
    kopf_->setMinimumHeight(3 * kopf_->fontMetrics().lineSpacing());
    spalte->addWidget(kopf_);
    QTableView* zellen = Tabellenansicht(zellen_, QStringLiteral("Zellen"));
    zellen->horizontalHeader()->setStretchLastSection(false);
    spalte->addWidget(zellen, 3);

    spalte->addWidget(blickueberschrift_);
    QTableView* blick = Tabellenansicht(blick_, QStringLiteral("Erster und zweiter Blick"));
    blick->horizontalHeader()->setStretchLastSection(false);
    texte_->setReadOnly(true);
    texte_->setAccessibleName(QStringLiteral("Zum Raster"));
    auto* unten = new QHBoxLayout;
    unten->addWidget(blick, 5);
    unten->addWidget(texte_, 2);
    spalte->addLayout(unten, 2);
    return gruppe;
}

QString Rasterseite::Kopf() const { return kopf_->text(); }

// The pane holds the cells' paragraphs, an empty line, the second look's.
QString Rasterseite::Hinweise() const { return texte_->toPlainText().section(QStringLiteral("\n\n"), 0, 0); }

QString Rasterseite::Blickueberschrift() const { return blickueberschrift_->text(); }

QString Rasterseite::Blickhinweise() const { return texte_->toPlainText().section(QStringLiteral("\n\n"), 1); }

Rastervorhaben Rasterseite::Lesen() const
{
    Rastervorhaben vorhaben{laufformular_.Vorhaben(), {}};
    einstellungen_.Anwenden(vorhaben.Auftrag);
    vorhaben.Achsen = achsen_.Achsen();
    return vorhaben;
}

void Rasterseite::Darstellen(const Rasterbefund& befund)
{
    QStringList kopf;
    for (const auto& [name, wert] : befund.Kopf())
        kopf << QStringLiteral("%1: %2").arg(QString::fromStdString(name), QString::fromStdString(wert));
    const QString referenz = kopf.takeLast();
    kopf_->setText(kopf.join(QStringLiteral(" · ")) + QLatin1Char('\n') + referenz);
    zellen_->Setzen(befund.Zellen());
    blickueberschrift_->setText(QString::fromStdString(befund.Blickueberschrift()));
    blick_->Setzen(befund.Blick());
    QStringList texte;
    for (const std::string& absatz : befund.Hinweise()) texte << QString::fromStdString(absatz);
    texte << QString();
    for (const std::string& absatz : befund.Blickhinweise()) texte << QString::fromStdString(absatz);
    texte_->setPlainText(texte.join(QLatin1Char('\n')));
}

}  // namespace tarvello::auswertung
