#include "auswertung/simulationsseite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "auswertung/einstellungen.h"
#include "auswertung/faecherdiagrammfeld.h"
#include "auswertung/formularfelder.h"
#include "auswertung/laufleiste.h"
#include "auswertung/postenmodell.h"
#include "auswertung/simulationsbefund.h"
#include "auswertung/simulationslauf.h"
#include "backtest/vorspann.h"
#include "bericht/simulationsposten.h"
#include "rahmen/ganzzahlwert.h"
#include "rahmen/werkzeugfehler.h"
#include "simulation/sitzungsabschrift.h"

namespace tarvello::auswertung {

Simulationsseite::Simulationsseite(QWidget* eltern)
    : QWidget(eltern),
      lauf_(new Simulationslauf(this)),
      leiste_(new Laufleiste([this] { return lauf_->Sitzungen(); })),
      bericht_(new Postenmodell(this))
{
    diagramm_ = new Faecherdiagrammfeld;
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
    connect(lauf_, &Simulationslauf::Fertig, this, [this](std::shared_ptr<const Simulationsbefund> befund) {
        Zeigen(std::move(befund));
        LaufBeendet(QStringLiteral("fertig, Seed %1").arg(befund_->Auftrag().Seed));
        emit Beendet();
    });
    connect(lauf_, &Simulationslauf::Fehlgeschlagen, this, [this](const QString& meldung) {
        LaufBeendet(QStringLiteral("fehlgeschlagen"));
        Fehler(meldung);
        emit Beendet();
    });
    connect(lauf_, &Simulationslauf::Abgebrochen, this, [this] {
        LaufBeendet(QStringLiteral("abgebrochen"));
        emit Beendet();
    });
    nachspielen_->setEnabled(false);
    EinstellungenLesen();
}

Simulationsseite::~Simulationsseite() = default;

QWidget* Simulationsseite::Formular()
{
    sitzungenFeld_ = Zahlenfeld(QStringLiteral("Sitzungen"), QStringLiteral("10000"));
    coupsFeld_ = Zahlenfeld(QStringLiteral("Coups"), QStringLiteral("1000"));
    seedFeld_ = Zahlenfeld(QStringLiteral("Seed"));
    seedFeld_->setPlaceholderText(QStringLiteral("leer: wird gezogen"));
    threadsFeld_ = Zahlenfeld(QStringLiteral("Threads"), QString::number(std::max(1, QThread::idealThreadCount())));
    anfangssaldoFeld_ = Zahlenfeld(QStringLiteral("Anfangssaldo"));
    anfangssaldoFeld_->setPlaceholderText(QStringLiteral("wie beim Programmstart"));
    spiele_ = Spielefeld();
    ruinFeld_ = Zahlenfeld(QStringLiteral("Ruin"), QStringLiteral("0"));

    nachspielen_ = new QPushButton(QStringLiteral("Sitzung &nachspielen…"));
    leiste_->Dazu(nachspielen_);
    connect(nachspielen_, &QPushButton::clicked, this, &Simulationsseite::NachspielenFragen);

    auto* links = new QFormLayout;
    links->addRow(QStringLiteral("&Sitzungen:"), sitzungenFeld_);
    links->addRow(QStringLiteral("C&oups je Sitzung:"), coupsFeld_);
    links->addRow(QStringLiteral("S&eed:"), seedFeld_);
    links->addRow(QStringLiteral("T&hreads:"), threadsFeld_);
    auto* rechts = new QFormLayout;
    rechts->addRow(QStringLiteral("Anfangs&saldo:"), anfangssaldoFeld_);
    rechts->addRow(QStringLiteral("S&piele:"), spiele_);
    rechts->addRow(QStringLiteral("&Ruin bei Saldo ≤"), ruinFeld_);
    for (QFormLayout* felder : {links, rechts}) BeschriftungenVerbinden(felder);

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

bool Simulationsseite::Starten()
{
    if (lauf_->Laeuft()) return false;
    simulation::Simulationsauftrag auftrag;
    bool seedGezogen = false;
    try {
        auftrag.Sitzungen = Feldwert<std::uint64_t>(sitzungenFeld_, 1, simulation::HoechstensSitzungen);
        auftrag.Coups = Feldwert<std::uint32_t>(coupsFeld_, 1, simulation::HoechstensCoups);
        seedGezogen = seedFeld_->text().isEmpty();
        auftrag.Seed = seedGezogen ? QRandomGenerator::system()->generate64()
                                   : Feldwert<std::uint64_t>(seedFeld_, 0, UINT64_MAX);
        auftrag.Threads = Feldwert<unsigned>(threadsFeld_, 1, simulation::HoechstensThreads);
        if (!anfangssaldoFeld_->text().isEmpty()) {
            auftrag.Anfangssaldo = anfangssaldoFeld_->text().toStdString();
            backtest::AnfangssaldoPruefen("Anfangssaldo", *auftrag.Anfangssaldo);
        }
        auftrag.Spiele = backtest::SpielauswahlLesen("Spiele", spiele_->currentData().toString().toStdString());
        auftrag.Ruin = Feldwert<std::int32_t>(ruinFeld_, INT32_MIN, INT32_MAX);
    } catch (const rahmen::Werkzeugfehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    auftrag.Faecherspalten = simulation::Faecherbreite;
    const std::uint64_t sitzungen = auftrag.Sitzungen;
    const std::uint32_t coups = auftrag.Coups;
    lauf_->Starten(std::move(auftrag), seedGezogen);
    leiste_->Gestartet(sitzungen, static_cast<double>(coups));
    nachspielen_->setEnabled(false);
    return true;
}

void Simulationsseite::Abbrechen() { lauf_->Abbrechen(); }

bool Simulationsseite::Laeuft() const { return lauf_->Laeuft(); }

// The run has ended, with or without a new result.
void Simulationsseite::LaufBeendet(const QString& stand)
{
    leiste_->Beendet(befund_ != nullptr, stand);
    nachspielen_->setEnabled(befund_ != nullptr);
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
    const QString name = QStringLiteral("Sitzung %1 (Seed %2)").arg(nummer).arg(auftrag.Seed);
    emit SitzungNachspielen(Permanenzquelle::AusText(name, std::move(abschrift.Zahlen)),
                            QString::fromStdString(auftrag.Anfangssaldo.value_or("")), auftrag.Spiele);
}

void Simulationsseite::Fehler(const QString& meldung)
{
    QMessageBox::critical(this, QString::fromUtf8(Fenstertitel), meldung);
}

void Simulationsseite::EinstellungenLesen()
{
    const QSettings einstellungen;
    const auto lesen = [&](QLineEdit* feld, const char* schluessel) {
        feld->setText(einstellungen.value(QString::fromUtf8(schluessel), feld->text()).toString());
    };
    lesen(sitzungenFeld_, "simulation/sitzungen");
    lesen(coupsFeld_, "simulation/coups");
    lesen(seedFeld_, "simulation/seed");
    lesen(threadsFeld_, "simulation/threads");
    lesen(anfangssaldoFeld_, "simulation/anfangssaldo");
    lesen(ruinFeld_, "simulation/ruin");
    spiele_->setCurrentIndex(
        std::max(0, spiele_->findData(einstellungen.value(QStringLiteral("simulation/spiele"), QStringLiteral("2/3")))));
}

void Simulationsseite::EinstellungenSchreiben() const
{
    QSettings einstellungen;
    einstellungen.setValue(QStringLiteral("simulation/sitzungen"), sitzungenFeld_->text());
    einstellungen.setValue(QStringLiteral("simulation/coups"), coupsFeld_->text());
    einstellungen.setValue(QStringLiteral("simulation/seed"), seedFeld_->text());
    einstellungen.setValue(QStringLiteral("simulation/threads"), threadsFeld_->text());
    einstellungen.setValue(QStringLiteral("simulation/anfangssaldo"), anfangssaldoFeld_->text());
    einstellungen.setValue(QStringLiteral("simulation/ruin"), ruinFeld_->text());
    einstellungen.setValue(QStringLiteral("simulation/spiele"), spiele_->currentData());
}

}  // namespace tarvello::auswertung
