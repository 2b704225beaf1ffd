#include "auswertung/simulationsseite.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "auswertung/formularfelder.h"
#include "auswertung/postenmodell.h"
#include "rahmen/werkzeugfehler.h"
#include "simulation/sitzungsabschrift.h"

namespace tarvello::auswertung {

Simulationsseite::Simulationsseite(QWidget* eltern)
    : Ergebnisseite({QStringLiteral("simulation"), QStringLiteral("&Simulation"),
                     QStringLiteral("Nicht genug Arbeitsspeicher für diese Simulation."), QStringLiteral("S&tarten")},
                    eltern),
      nachspielen_(new QPushButton(QStringLiteral("Sitzung &nachspielen…"))),
      bericht_(new Postenmodell(this)),
      hinweise_(Absatzfeld(QStringLiteral("Zum Bericht")))
{
    auto* links = new QFormLayout;
    laufformular_.Zeilen(links);
    auto* rechts = new QWidget;
    auto* rechteFelder = new QFormLayout(rechts);
    rechteFelder->setContentsMargins(0, 0, 0, 0);
    einstellungen_.Zeilen(rechteFelder);
    leiste_->Dazu(nachspielen_);

    auto* berichtsgruppe = new QGroupBox(QStringLiteral("Bericht"));
    auto* berichtsspalte = new QVBoxLayout(berichtsgruppe);
    berichtsspalte->addWidget(Tabellenansicht(bericht_, QStringLiteral("Bericht der Simulation")), 1);
    berichtsspalte->addWidget(hinweise_);
    Aufbauen(Zweispaltig(links, rechts, 0), berichtsgruppe, 3, 2);

    connect(leiste_, &Laufleiste::Starten, this, &Simulationsseite::Starten);
    connect(nachspielen_, &QPushButton::clicked, this, &Simulationsseite::NachspielenFragen);
    connect(this, &Seite::Beendet, this, [this] { nachspielen_->setEnabled(befund_ != nullptr); });
    nachspielen_->setEnabled(false);
    laufformular_.Merken(Werte());
    einstellungen_.Merken(Werte());
    EinstellungenLesen();
}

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

void Simulationsseite::Zeigen(std::shared_ptr<const Simulationsbefund> befund)
{
    befund_ = std::move(befund);
    bericht_->Setzen(befund_->Posten());
    AbsaetzeZeigen(hinweise_, befund_->Hinweise());
    diagramm_->Zeigen(befund_);
}

QString Simulationsseite::Hinweise() const { return hinweise_->text(); }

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
    quelle.Vorgaben = Spielvorgaben{auftrag.Anfangssaldo, auftrag.Spiele, auftrag.MaxVerlust};
    emit SitzungNachspielen(quelle);
}

}  // namespace tarvello::auswertung
