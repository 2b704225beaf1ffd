#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "auswertung/einstellung.h"

class QMenu;
class QTabWidget;

namespace tarvello::auswertung {

class Backtestseite;
class Protokolllauf;
class Rasterseite;
class Seite;
class Simulationsseite;
class Vergleichsseite;

// The main window of tarvello-auswertung: its pages in tabs (Backtest,
// Simulation, Vergleich, Raster), each a Seite; the file menu with the recent files
// and the exports of the page shown; drag and drop of a permanence; and its
// size, page and last folder kept between runs.
class Auswertungsfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Auswertungsfenster(QWidget* eltern = nullptr);
    ~Auswertungsfenster() override;

    // The files of the command line: one is opened on the Backtest page and
    // evaluated at once; more than one get a message and none is opened.
    void Starten(const QStringList& dateien);
    // Opens a permanence on the Backtest page and evaluates it, in place of
    // a run still going there.
    bool OeffnenUndAuswerten(const QString& pfad);

    Backtestseite& Backtest() const { return *backtest_; }
    Simulationsseite& Simulation() const { return *simulation_; }
    Vergleichsseite& Vergleich() const { return *vergleich_; }
    Rasterseite& Raster() const { return *raster_; }
    QTabWidget& Seiten() const { return *reiter_; }
    // The page shown.
    Seite& Aktuelle() const;

    // The exports of the page shown, of the result it shows; each returns
    // the German reason of a failure, empty when the file was written (or
    // the page has no result). The chart as PNG or SVG by the file's
    // ending, at the size shown or at `groesse`; the report as CSV.
    QString DiagrammSpeichern(const QString& pfad, QSize groesse = {});
    QString BerichtSpeichern(const QString& pfad);
    // The log, made again from the result's plan on a thread of its own
    // (ProtokollBeendet() tells how it ended); false when the page has no
    // result or a log is still being written.
    bool ProtokollSpeichern(const QString& pfad);
    Protokolllauf& Protokoll() const { return *protokoll_; }

    // Hilfe → Handbuch (F1): opens the players' handbook from the first
    // place that holds it (handbuch.h), seen from `programmordner`, in the
    // browser; names the places in a message when none does.
    void HandbuchZeigen(const QString& programmordner);

signals:
    // As Protokolllauf::Beendet, after the window has shown a failure.
    void ProtokollBeendet(bool geschrieben, const QString& meldung);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    void Menues();
    void OeffnenFragen();
    void ZuletztZeigen();
    void Merken(const QString& pfad);
    QString Speicherort(const QString& titel, const QString& endung, const QString& filter);
    void DiagrammFragen();
    void BerichtFragen();
    void ProtokollFragen();
    void ProtokollGemeldet(bool geschrieben, const QString& meldung);
    void Melden(const QString& fehler);
    void UeberZeigen();
    Einstellung Seitenwahl() const;
    void EinstellungenLesen();
    void EinstellungenSchreiben() const;

    QTabWidget* reiter_;
    Backtestseite* backtest_;
    Simulationsseite* simulation_;
    Vergleichsseite* vergleich_;
    Rasterseite* raster_;
    std::vector<Seite*> seiten_;
    Protokolllauf* protokoll_;
    QMenu* zuletzt_ = nullptr;
    QString ordner_;            // the last folder a file was opened from or saved to
    QStringList zuletztListe_;  // the recent files, newest first
};

}  // namespace tarvello::auswertung
