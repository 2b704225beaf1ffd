#include "auswertung/simulationsseite.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "auswertung/formularfelder.h"
#include "auswertung/laufleiste.h"
#include "auswertung/postenmodell.h"
#include "rahmen/werkzeugfehler.h"
#include "simulation/sitzungsabschrift.h"

namespace tarvello::auswertung {

Simulationsseite::Simulationsseite(QWidget* eltern)
    : Seite(eltern),
      lauf_(new Lauf<Simulationsbefund>(QStringLiteral("Nicht genug Arbeitsspeicher für diese Simulation."), this)),
      leiste_(new Laufleiste(QStringLiteral("S&tarten"))),
      nachspielen_(new QPushButton(QStringLiteral("Sitzung &nachspielen…"))),
      diagramm_(new Faecherdiagrammfeld),
      bericht_(new Postenmodell(this))
{
    auto* berichtsgruppe = new QGroupBox(QStringLiteral("Bericht"));
    auto* berichtsspalte = new QVBoxLayout(berichtsgruppe);
    berichtsspalte->addWidget(Tabellenansicht(bericht_, QStringLiteral("Bericht der Simulation")));

    auto* teiler = new QSplitter(Qt::Vertical);
    teiler->addWidget(diagramm_);
    teiler->addWidget(berichtsgruppe);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Formular());
    spalte->addWidget(teiler, 1);

    connect(leiste_, &Laufleiste::Starten, this, &Simulationsseite::Starten);
    connect(leiste_, &Laufleiste::Abbrechen, this, &Simulationsseite::Abbrechen);
    connect(lauf_, &Hintergrundlauf::Beendet, this, &Simulationsseite::LaufBeendet);
    connect(nachspielen_, &QPushButton::clicked, this, &Simulationsseite::NachspielenFragen);
    nachspielen_->setEnabled(false);
    laufformular_.Merken(Werte());
    einstellungen_.Merken(Werte());
    EinstellungenLesen();
}

Simulationsseite::~Simulationsseite() = default;

QWidget* Simulationsseite::Formular()
{
    leiste_->Dazu(nachspielen_);
    auto* links = new QFormLayout;
    laufformular_.Zeilen(links);
    auto* rechts = new QFormLayout;
    einstellungen_.Zeilen(rechts);

    auto* formular = new QWidget;
    auto* raster = new QVBoxLayout(formular);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    raster->addLayout(spalten);
    raster->addWidget(leiste_);
    return formular;
}

QString Simulationsseite::Dateistamm() const
{
    return befund_ ? QStringLiteral("simulation-seed-%1").arg(befund_->Auftrag().Seed) : QString();
}

QByteArray Simulationsseite::BerichtAlsCsv() const { return befund_ ? befund_->AlsCsv() : QByteArray(); }

Protokollauftrag Simulationsseite::Protokoll() const { return Simulationsprotokoll(befund_->Vorhaben()); }

QString Simulationsseite::Stand() const { return leiste_->Stand(); }

bool Simulationsseite::Starten()
{
    if (lauf_->Laeuft()) return false;
    Simulationsvorhaben vorhaben;
    try {
        vorhaben = laufformular_.Vorhaben();
        einstellungen_.Anwenden(vorhaben.Auftrag);
    } catch (const rahmen::Werkzeugfehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    const std::uint64_t sitzungen = vorhaben.Auftrag.Sitzungen;
    const double coups = vorhaben.Auftrag.Coups;
    lauf_->Starten([v = std::move(vorhaben)](Laufsteuerung& steuerung) { return Simulationsarbeit(v, steuerung); });
    leiste_->SitzungenGestartet(*lauf_, sitzungen, coups);
    nachspielen_->setEnabled(false);
    return true;
}

void Simulationsseite::LaufBeendet()
{
    if (lauf_->Ende() == Laufende::Ergebnis) Zeigen(lauf_->Ergebnis());
    leiste_->Beendet(lauf_->Ende(), befund_ ? QStringLiteral("Seed %1").arg(befund_->Auftrag().Seed) : QString());
    nachspielen_->setEnabled(befund_ != nullptr);
    if (lauf_->Ende() == Laufende::Fehler) Fehler(lauf_->Meldung());
    emit Beendet();
}

void Simulationsseite::Zeigen(std::shared_ptr<const Simulationsbefund> befund)
{
    befund_ = std::move(befund);
    bericht_->Setzen(befund_->Posten());
    diagramm_->Zeigen(befund_);
}

void Simulationsseite::NachspielenFragen()
{
    if (!befund_) return;
    bool ok = false;
    const int hoechstens = static_cast<int>(std::min<std::uint64_t>(befund_->Auftrag().Sitzungen, INT32_MAX));
    const int nummer = QInputDialog::getInt(this, QStringLiteral("Sitzung nachspielen"),
                                            QStringLiteral("Nummer der Sitzung (1 bis %1):").arg(hoechstens), 1, 1,
                                            hoechstens, 1, &ok);
    if (ok) Nachspielen(static_cast<std::uint64_t>(nummer));
}

void Simulationsseite::Nachspielen(std::uint64_t nummer)
{
    if (!befund_ || nummer < 1 || nummer > befund_->Auftrag().Sitzungen) return;
    const simulation::Simulationsauftrag& auftrag = befund_->Auftrag();
    simulation::Sitzungsabschrift abschrift = simulation::Sitzungsabschrift::Aus(auftrag, nummer);
    Permanenzquelle quelle = Permanenzquelle::AusText(QStringLiteral("Sitzung %1 (Seed %2)").arg(nummer).arg(auftrag.Seed),
                                                      std::move(abschrift.Zahlen));
    quelle.Vorgaben = Spielvorgaben{auftrag.Anfangssaldo, auftrag.Spiele};
    emit SitzungNachspielen(quelle);
}

}  // namespace tarvello::auswertung
