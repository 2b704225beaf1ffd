#include "auswertung/simulationsseite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "auswertung/einstellungen.h"
#include "auswertung/faecherdiagrammfeld.h"
#include "auswertung/formularfelder.h"
#include "auswertung/postenmodell.h"
#include "auswertung/simulationsbefund.h"
#include "auswertung/simulationslauf.h"
#include "backtest/vorspann.h"
#include "bericht/simulationsposten.h"
#include "rahmen/ganzzahlwert.h"
#include "rahmen/werkzeugfehler.h"
#include "simulation/sitzungsabschrift.h"

namespace tarvello::auswertung {
namespace {

constexpr int Fortschrittstakt = 100;  // ms between two looks at the progress

}  // namespace

Simulationsseite::Simulationsseite(QWidget* eltern)
    : QWidget(eltern),
      lauf_(new Simulationslauf(this)),
      fortschrittstakt_(new QTimer(this)),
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

    fortschrittstakt_->setInterval(Fortschrittstakt);
    connect(fortschrittstakt_, &QTimer::timeout, this, &Simulationsseite::Fortschritt);
    connect(lauf_, &Simulationslauf::Fertig, this, [this](std::shared_ptr<const Simulationsbefund> befund) {
        Zeigen(std::move(befund));
        Laufanzeige(false);
        emit Beendet();
    });
    connect(lauf_, &Simulationslauf::Fehlgeschlagen, this, [this](const QString& meldung) {
        Laufanzeige(false);
        Fehler(meldung);
        emit Beendet();
    });
    connect(lauf_, &Simulationslauf::Abgebrochen, this, [this] {
        Laufanzeige(false);
        stand_->setText(QStringLiteral("abgebrochen"));
        emit Beendet();
    });
    Laufanzeige(false);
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

    starten_ = new QPushButton(QStringLiteral("S&tarten"));
    abbrechen_ = new QPushButton(QStringLiteral("Abbre&chen"));
    nachspielen_ = new QPushButton(QStringLiteral("Sitzung &nachspielen…"));
    fortschritt_ = new QProgressBar;
    fortschritt_->setRange(0, 1000);
    fortschritt_->setAccessibleName(QStringLiteral("Fortschritt"));
    stand_ = new QLabel;
    connect(starten_, &QPushButton::clicked, this, &Simulationsseite::Starten);
    connect(abbrechen_, &QPushButton::clicked, this, &Simulationsseite::Abbrechen);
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

    auto* laufzeile = new QHBoxLayout;
    laufzeile->addWidget(starten_);
    laufzeile->addWidget(fortschritt_, 1);
    laufzeile->addWidget(abbrechen_);
    laufzeile->addWidget(nachspielen_);

    auto* formular = new QWidget;
    auto* raster = new QVBoxLayout(formular);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    raster->addLayout(spalten);
    raster->addLayout(laufzeile);
    raster->addWidget(stand_);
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
    sitzungen_ = auftrag.Sitzungen;
    coups_ = auftrag.Coups;
    lauf_->Starten(std::move(auftrag), seedGezogen);
    Laufanzeige(true);
    return true;
}

void Simulationsseite::Abbrechen() { lauf_->Abbrechen(); }

bool Simulationsseite::Laeuft() const { return lauf_->Laeuft(); }

void Simulationsseite::Laufanzeige(bool laeuft)
{
    starten_->setEnabled(!laeuft);
    abbrechen_->setEnabled(laeuft);
    nachspielen_->setEnabled(!laeuft && befund_);
    if (laeuft) {
        fortschritt_->setValue(0);
        stand_->setText(QStringLiteral("gestartet"));
        fortschrittstakt_->start();
    } else {
        fortschrittstakt_->stop();
        fortschritt_->setValue(befund_ ? 1000 : 0);
    }
}

// Sessions done, coups per second and the time left, from the count the
// run reports and the clock.
void Simulationsseite::Fortschritt()
{
    const std::uint64_t fertig = lauf_->Sitzungen();
    fortschritt_->setValue(static_cast<int>(static_cast<double>(fertig) / static_cast<double>(sitzungen_) * 1000));
    stand_->setText(Laufstand(fertig, sitzungen_, static_cast<double>(coups_),
                              static_cast<double>(lauf_->Millisekunden()) / 1000.0));
}

void Simulationsseite::Zeigen(std::shared_ptr<const Simulationsbefund> befund)
{
    befund_ = std::move(befund);
    bericht_->Setzen(befund_->Posten());
    diagramm_->Zeigen(befund_);
    stand_->setText(QStringLiteral("fertig, Seed %1").arg(befund_->Auftrag().Seed));
    nachspielen_->setEnabled(true);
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
