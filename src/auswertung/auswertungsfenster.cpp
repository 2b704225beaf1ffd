#include "auswertung/auswertungsfenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <functional>

#include "auswertung/backtestbefund.h"
#include "auswertung/backtestseite.h"
#include "auswertung/berichtsexport.h"
#include "auswertung/dateiablage.h"
#include "auswertung/einstellungen.h"
#include "auswertung/faecherdiagrammfeld.h"
#include "auswertung/protokolllauf.h"
#include "auswertung/saldodiagrammfeld.h"
#include "auswertung/simulationsbefund.h"
#include "auswertung/simulationsseite.h"
#include "auswertung/vergleichsbefund.h"
#include "auswertung/vergleichsdiagrammfeld.h"
#include "auswertung/vergleichsseite.h"

namespace tarvello::auswertung {
namespace {

QString ErsteLokaleDatei(const QMimeData* daten)
{
    if (!daten || !daten->hasUrls()) return {};
    for (const QUrl& adresse : daten->urls())
        if (adresse.isLocalFile()) return adresse.toLocalFile();
    return {};
}

}  // namespace

Auswertungsfenster::Auswertungsfenster(QWidget* eltern)
    : QMainWindow(eltern),
      seiten_(new QTabWidget),
      backtest_(new Backtestseite),
      simulation_(new Simulationsseite),
      vergleich_(new Vergleichsseite),
      protokoll_(new Protokolllauf(this))
{
    setWindowTitle(QString::fromUtf8(Fenstertitel));
    setAcceptDrops(true);
    seiten_->addTab(backtest_, QStringLiteral("&Backtest"));
    seiten_->addTab(simulation_, QStringLiteral("&Simulation"));
    seiten_->addTab(vergleich_, QStringLiteral("&Vergleich"));
    seiten_->setAccessibleName(QStringLiteral("Seiten"));
    setCentralWidget(seiten_);
    Menues();
    connect(backtest_, &Backtestseite::Geoeffnet, this, &Auswertungsfenster::Merken);
    connect(simulation_, &Simulationsseite::SitzungNachspielen, this, &Auswertungsfenster::Nachspielen);
    connect(protokoll_, &Protokolllauf::Beendet, this, &Auswertungsfenster::ProtokollMelden);
    resize(1100, 800);
    EinstellungenLesen();
}

Auswertungsfenster::~Auswertungsfenster() = default;

void Auswertungsfenster::Menues()
{
    menuBar()->setNativeMenuBar(false);
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* oeffnen = datei->addAction(QStringLiteral("Ö&ffnen…"), this, &Auswertungsfenster::OeffnenFragen);
    oeffnen->setShortcut(QKeySequence::Open);
    zuletzt_ = datei->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    connect(zuletzt_, &QMenu::aboutToShow, this, &Auswertungsfenster::ZuletztZeigen);
    datei->addSeparator();
    datei->addAction(QStringLiteral("&Diagramm speichern…"), this, &Auswertungsfenster::DiagrammSpeichern);
    datei->addAction(QStringLiteral("&Bericht speichern…"), this, &Auswertungsfenster::BerichtSpeichern);
    datei->addAction(QStringLiteral("&Protokoll speichern…"), this, &Auswertungsfenster::ProtokollFragen);
    datei->addSeparator();
    QAction* beenden = datei->addAction(QStringLiteral("B&eenden"), this, &QWidget::close);
    beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void Auswertungsfenster::Starten(const QStringList& dateien)
{
    if (dateien.size() > 1) {
        QMessageBox::warning(this, QString::fromUtf8(Fenstertitel),
                             QStringLiteral("Bitte nur eine Datei angeben (angegeben: %1); keine wurde geöffnet.")
                                 .arg(dateien.size()));
        return;
    }
    if (dateien.size() == 1) OeffnenUndAuswerten(dateien.front());
}

bool Auswertungsfenster::OeffnenUndAuswerten(const QString& pfad)
{
    seiten_->setCurrentWidget(backtest_);
    return backtest_->Oeffnen(pfad) && backtest_->Auswerten();
}

// A simulated session on the Backtest page, with the simulation's start
// balance and games in the form: it ends where the simulation said.
void Auswertungsfenster::Nachspielen(const Permanenzquelle& quelle, const QString& anfangssaldo,
                                     const Spielauswahl& spiele)
{
    seiten_->setCurrentWidget(backtest_);
    backtest_->Uebernehmen(quelle);
    backtest_->Vorgaben(anfangssaldo, spiele);
    backtest_->Auswerten();
}

void Auswertungsfenster::OeffnenFragen()
{
    const QString ordner = ordner_.isEmpty() ? QDir::homePath() : ordner_;
    const QString pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Permanenz öffnen"), ordner,
                                                      QStringLiteral("Permanenzen (*.txt *.csv);;Alle Dateien (*)"));
    if (!pfad.isEmpty()) OeffnenUndAuswerten(pfad);
}

void Auswertungsfenster::ZuletztZeigen()
{
    zuletzt_->clear();
    for (const QString& pfad : zuletztListe_)
        zuletzt_->addAction(QFileInfo(pfad).fileName(), this, [this, pfad] { OeffnenUndAuswerten(pfad); })
            ->setToolTip(pfad);
    if (zuletztListe_.isEmpty()) zuletzt_->addAction(QStringLiteral("(keine)"))->setEnabled(false);
}

// Kept in memory and written when the window closes: writing the settings
// file waits for the disk, which the window must not do while it works.
void Auswertungsfenster::Merken(const QString& pfad)
{
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    ordner_ = QFileInfo(absolut).absolutePath();
    zuletztListe_ = ZuletztMit(zuletztListe_, absolut);
}

// The chart of the page shown, at the size it is shown.
void Auswertungsfenster::DiagrammSpeichern()
{
    std::function<void(QPainter&, const QSize&)> malen;
    QSize groesse;
    if (seiten_->currentWidget() == vergleich_) {
        if (!vergleich_->Befund()) return;
        groesse = vergleich_->Diagramm().size();
        malen = [this](QPainter& maler, const QSize& g) { vergleich_->Diagramm().Malen(maler, g); };
    } else if (seiten_->currentWidget() == simulation_) {
        if (!simulation_->Befund()) return;
        groesse = simulation_->Diagramm().size();
        malen = [this](QPainter& maler, const QSize& g) { simulation_->Diagramm().Malen(maler, g); };
    } else {
        if (!backtest_->Befund()) return;
        groesse = backtest_->Diagramm().size();
        malen = [this](QPainter& maler, const QSize& g) { backtest_->Diagramm().Malen(maler, g); };
    }
    // Windows' Qt has no Qt Svg.
    const QString pfad = QFileDialog::getSaveFileName(
        this, QStringLiteral("Diagramm speichern"), QString(),
        QString::fromUtf8(TARVELLO_MIT_SVG ? "Bilder (*.png *.svg)" : "Bilder (*.png)"));
    if (pfad.isEmpty()) return;
    const QString fehler = DiagrammAblegen(pfad, groesse, malen);
    if (!fehler.isEmpty()) QMessageBox::critical(this, QString::fromUtf8(Fenstertitel), fehler);
}

// The report of the page shown, as CSV.
void Auswertungsfenster::BerichtSpeichern()
{
    QByteArray inhalt;
    if (seiten_->currentWidget() == vergleich_) {
        if (!vergleich_->Befund()) return;
        inhalt = Berichtsinhalt(*vergleich_->Befund());
    } else if (seiten_->currentWidget() == simulation_) {
        if (!simulation_->Befund()) return;
        inhalt = Berichtsinhalt(*simulation_->Befund());
    } else {
        if (!backtest_->Befund()) return;
        inhalt = Berichtsinhalt(*backtest_->Befund());
    }
    const QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Bericht speichern"), QString(),
                                                      QStringLiteral("CSV (*.csv)"));
    if (pfad.isEmpty()) return;
    const QString fehler = DateiAblegen(pfad, inhalt);
    if (!fehler.isEmpty()) QMessageBox::critical(this, QString::fromUtf8(Fenstertitel), fehler);
}

void Auswertungsfenster::ProtokollFragen()
{
    const bool backtest = seiten_->currentWidget() == backtest_;
    const bool befund = seiten_->currentWidget() == vergleich_     ? vergleich_->Befund() != nullptr
                        : seiten_->currentWidget() == simulation_ ? simulation_->Befund() != nullptr
                                                                  : backtest_->Befund() != nullptr;
    if (!befund) return;
    if (backtest && protokoll_->Laeuft()) {
        statusBar()->showMessage(QStringLiteral("Das Protokoll wird noch geschrieben."), 5000);
        return;
    }
    const QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Protokoll speichern"), QString(),
                                                      QStringLiteral("JSON Lines (*.jsonl *.json);;Alle Dateien (*)"));
    if (!pfad.isEmpty()) ProtokollSpeichern(pfad);
}

bool Auswertungsfenster::ProtokollSpeichern(const QString& pfad)
{
    if (seiten_->currentWidget() == vergleich_) {
        if (!vergleich_->Befund()) return false;
        const std::string zeilen = vergleich_->Befund()->JsonZeilen();
        ProtokollMelden(
            DateiAblegen(pfad, QByteArray::fromRawData(zeilen.data(), static_cast<qsizetype>(zeilen.size()))));
        return true;
    }
    if (seiten_->currentWidget() == simulation_) {
        if (!simulation_->Befund()) return false;
        const std::string zeilen = simulation_->Befund()->JsonZeilen();
        ProtokollMelden(
            DateiAblegen(pfad, QByteArray::fromRawData(zeilen.data(), static_cast<qsizetype>(zeilen.size()))));
        return true;
    }
    if (!backtest_->Befund() || protokoll_->Laeuft()) return false;
    // Before the permanence is played again rather than after it: a large
    // log takes a while.
    const QString hindernis = AblageHindernis(pfad);
    if (!hindernis.isEmpty()) {
        ProtokollMelden(hindernis);
        return true;
    }
    protokoll_->Starten(backtest_->Befund()->Vorhaben(), pfad);
    statusBar()->showMessage(QStringLiteral("Das Protokoll wird geschrieben …"));
    return true;
}

void Auswertungsfenster::ProtokollMelden(const QString& fehler)
{
    statusBar()->clearMessage();
    if (!fehler.isEmpty()) QMessageBox::critical(this, QString::fromUtf8(Fenstertitel), fehler);
    emit ProtokollGespeichert(fehler);
}

void Auswertungsfenster::closeEvent(QCloseEvent* ereignis)
{
    EinstellungenSchreiben();
    backtest_->EinstellungenSchreiben();
    simulation_->EinstellungenSchreiben();
    vergleich_->EinstellungenSchreiben();
    ereignis->accept();
}

void Auswertungsfenster::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (!ErsteLokaleDatei(ereignis->mimeData()).isEmpty()) ereignis->acceptProposedAction();
}

void Auswertungsfenster::dropEvent(QDropEvent* ereignis)
{
    const QString pfad = ErsteLokaleDatei(ereignis->mimeData());
    if (pfad.isEmpty()) return;
    ereignis->acceptProposedAction();
    OeffnenUndAuswerten(pfad);
}

void Auswertungsfenster::EinstellungenLesen()
{
    const QSettings einstellungen;
    restoreGeometry(einstellungen.value(QStringLiteral("fenster/geometrie")).toByteArray());
    ordner_ = einstellungen.value(QStringLiteral("dateien/ordner")).toString();
    zuletztListe_ = einstellungen.value(QStringLiteral("dateien/zuletzt")).toStringList();
    seiten_->setCurrentIndex(einstellungen.value(QStringLiteral("fenster/seite"), 0).toInt());
}

void Auswertungsfenster::EinstellungenSchreiben() const
{
    QSettings einstellungen;
    einstellungen.setValue(QStringLiteral("fenster/geometrie"), saveGeometry());
    einstellungen.setValue(QStringLiteral("fenster/seite"), seiten_->currentIndex());
    einstellungen.setValue(QStringLiteral("dateien/ordner"), ordner_);
    einstellungen.setValue(QStringLiteral("dateien/zuletzt"), zuletztListe_);
}

}  // namespace tarvello::auswertung
