#pragma once

#include <QMainWindow>
#include <QStringList>

#include "auswertung/permanenzquelle.h"
#include "core/spielauswahl.h"

class QMenu;
class QTabWidget;

namespace tarvello::auswertung {

class Backtestseite;
class Protokolllauf;
class Simulationsseite;
class Vergleichsseite;

// The main window of tarvello-auswertung: one page per kind of analysis in
// tabs (Backtest, Simulation, Vergleich), the
// file menu with the recent files and the exports, drag and drop of a
// permanence, and its size, page and last folder kept between runs.
class Auswertungsfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Auswertungsfenster(QWidget* eltern = nullptr);
    ~Auswertungsfenster() override;

    // The files of the command line: one is opened on the Backtest page and
    // evaluated at once; more than one get a message and none is opened.
    void Starten(const QStringList& dateien);
    // Opens a permanence on the Backtest page and evaluates it.
    bool OeffnenUndAuswerten(const QString& pfad);

    Backtestseite& Backtest() const { return *backtest_; }
    Simulationsseite& Simulation() const { return *simulation_; }
    Vergleichsseite& Vergleich() const { return *vergleich_; }
    QTabWidget& Seiten() const { return *seiten_; }

    // The log of the page shown as the file `pfad`: the Backtest page's
    // state log (made off the window's thread; ProtokollGespeichert() tells
    // when it is written) or the JSON lines of the simulation or the
    // comparison. False when the
    // page has no result or a log is still being made.
    bool ProtokollSpeichern(const QString& pfad);

signals:
    // The reason a log was not written, empty when it was (or the making
    // was cancelled).
    void ProtokollGespeichert(const QString& fehler);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    void Menues();
    void Nachspielen(const Permanenzquelle& quelle, const QString& anfangssaldo, const Spielauswahl& spiele);
    void OeffnenFragen();
    void ZuletztZeigen();
    void Merken(const QString& pfad);
    void DiagrammSpeichern();
    void BerichtSpeichern();
    void ProtokollFragen();
    void ProtokollMelden(const QString& fehler);
    void EinstellungenLesen();
    void EinstellungenSchreiben() const;

    QTabWidget* seiten_;
    Backtestseite* backtest_;
    Simulationsseite* simulation_;
    Vergleichsseite* vergleich_;
    Protokolllauf* protokoll_;
    QMenu* zuletzt_ = nullptr;
    QString ordner_;            // the last folder a file was opened from
    QStringList zuletztListe_;  // the recent files, newest first
};

}  // namespace tarvello::auswertung
