/*
 * Builds the page for one simulation of many sessions and lets a single session be played again.
 * The two forms together yield the plan in Lesen, and Darstellen puts a finished result into the
 * table and the paragraphs. For a replay, the session's numbers are made again from the order of
 * the result shown, not from the form, and leave the page by signal.
 */
#include "auswertung/simulationsseite.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "auswertung/absatzfeld.h"
#include "auswertung/formularfelder.h"
#include "auswertung/postenmodell.h"
#include "simulation/sitzungsabschrift.h"

namespace tarvello::auswertung {

Simulationsseite::Simulationsseite(QWidget* eltern)
    : Ergebnisseite({QStringLiteral("simulation"), QStringLiteral("&Simulation"),
                     QStringLiteral("Nicht genug Arbeitsspeicher für diese Simulation."), QStringLiteral("S&tarten"),
                     QStringLiteral("Fächerdiagramm"),
                     QStringLiteral("Noch keine Simulation.\n„Starten“ spielt die Sitzungen mit Zufallszahlen.")},
                    eltern),
      nachspielen_(new QPushButton(QStringLiteral("Sitzung &nachspielen…"))),
      bericht_(new Postenmodell(this)),
      hinweise_(new Absatzfeld(QStringLiteral("Zum Bericht")))
{
    auto* links = new QFormLayout;
    laufformular_.Zeilen(links);
    auto* rechts = new QWidget;
    auto* rechteFelder = new QFormLayout(rechts);
    rechteFelder->setContentsMargins(0, 0, 0, 0);
    einstellungen_.Zeilen(rechteFelder);
    Leiste().Dazu(nachspielen_);

    auto* berichtsgruppe = new QGroupBox(QStringLiteral("Bericht"));
    auto* berichtsspalte = new QVBoxLayout(berichtsgruppe);
    berichtsspalte->addWidget(Tabellenansicht(bericht_, QStringLiteral("Bericht der Simulation")), 1);
    berichtsspalte->addWidget(hinweise_);
    Aufbauen(Zweispaltig(links, rechts, 0), berichtsgruppe, 3, 2);

    connect(nachspielen_, &QPushButton::clicked, this, &Simulationsseite::NachspielenFragen);
    // The replay needs a result at rest: its button is off during a run and comes back at the end
    // only if there is a result, which may be an earlier one after a cancelled run.
    connect(this, &Seite::Gestartet, this, [this] { nachspielen_->setEnabled(false); });
    connect(this, &Seite::Beendet, this, [this] { nachspielen_->setEnabled(HatErgebnis()); });
    nachspielen_->setEnabled(false);
    // The fields must be named to Werte() before the settings are read, or their stored values
    // would find no field.
    laufformular_.Merken(Werte());
    einstellungen_.Merken(Werte());
    EinstellungenLesen();
}

Simulationsvorhaben Simulationsseite::Lesen() const
{
    Simulationsvorhaben vorhaben = laufformular_.Vorhaben();
    // Completes the order that the run's form began; both forms write to the same one.
    einstellungen_.Anwenden(vorhaben.Auftrag);
    return vorhaben;
}

void Simulationsseite::Darstellen(const Simulationsbefund& befund)
{
    bericht_->Setzen(befund.Posten());
    hinweise_->Zeigen(befund.Hinweise());
}

QString Simulationsseite::Hinweise() const { return hinweise_->text(); }

void Simulationsseite::NachspielenFragen()
{
    if (!Befund()) return;
    bool ok = false;
    // The dialog counts in int: of 3,000,000,000 sessions it offers the first 2,147,483,647.
    const int hoechstens = static_cast<int>(std::min<std::uint64_t>(Befund()->Auftrag().Sitzungen, INT32_MAX));
    const int nummer = QInputDialog::getInt(this, QStringLiteral("Sitzung nachspielen"),
                                            QStringLiteral("Nummer der Sitzung (1 bis %1):").arg(hoechstens), 1, 1,
                                            hoechstens, 1, &ok);
    // A cancelled dialog also returns a number; only `ok` tells the two apart.
    if (ok) Nachspielen(static_cast<std::uint64_t>(nummer));
}

void Simulationsseite::Nachspielen(std::uint64_t nummer)
{
    // Checked here as well, since callers other than the dialog can pass a number: sessions count
    // from 1, so 0 is refused like one past the last.
    if (!Befund() || nummer < 1 || nummer > Befund()->Auftrag().Sitzungen) return;
    const simulation::Simulationsauftrag& auftrag = Befund()->Auftrag();
    simulation::Sitzungsabschrift abschrift = simulation::Sitzungsabschrift::Aus(auftrag, nummer);
    Permanenzquelle quelle = Permanenzquelle::AusText(QStringLiteral("Sitzung %1 (Seed %2)").arg(nummer).arg(auftrag.Seed),
                                                      std::move(abschrift.Zahlen));
    // The session's numbers alone do not fix the game, so the start balance, the games and the
    // maximal loss of the simulation go with them.
    quelle.Vorgaben = Spielvorgaben{auftrag.Anfangssaldo, auftrag.Spiele, auftrag.MaxVerlust};
    emit SitzungNachspielen(quelle);
}

}  // namespace tarvello::auswertung
