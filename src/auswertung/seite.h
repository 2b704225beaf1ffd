#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "auswertung/formularwerte.h"
#include "auswertung/protokollauftrag.h"

namespace tarvello::auswertung {

class Diagrammfeld;

// What the window asks of each of its pages, whatever a page computes: the
// window holds a list of them, one tab each, and offers their exports and
// keeps their settings through this alone. Everything a page exports is of
// the result it shows, made from that result's own plan.
class Seite : public QWidget {
    Q_OBJECT
public:
    explicit Seite(QWidget* eltern = nullptr);

    // The page's name in the settings file, and the page the window opens
    // with next time ("backtest").
    virtual QString Name() const = 0;
    // The tab's text, with its & key.
    virtual QString Reitertext() const = 0;

    virtual bool HatErgebnis() const = 0;
    virtual bool Laeuft() const = 0;
    // The chart of the result shown.
    virtual Diagrammfeld& Diagramm() const = 0;
    // The stem of the file names the window offers for the exports of the
    // result shown ("tisch3", "simulation-seed-4711").
    virtual QString Dateistamm() const = 0;
    // The report of the result shown as CSV, beginning with what was
    // played, as its text report does.
    virtual QByteArray BerichtAlsCsv() const = 0;
    // The log of the result shown, to be made again from its plan.
    virtual Protokollauftrag Protokoll() const = 0;

    // Starts a run with the form's values; false when it does not start
    // (message box for a value refused).
    virtual bool Starten() = 0;
    // Asks the run going to stop; the result shown stays.
    virtual void Abbrechen() = 0;
    // The line under the progress bar: how far the run is, or how it ended.
    virtual QString Stand() const = 0;

    // The form's values, kept between runs of the program under Name().
    void EinstellungenLesen();
    void EinstellungenSchreiben() const;

signals:
    // A run started: what needs the result shown waits for its end.
    void Gestartet();
    // A run ended, whatever its outcome; the page shows what it has.
    void Beendet();

protected:
    // The form's values that the settings file keeps; a page names them in
    // its constructor and reads them at its end.
    Formularwerte& Werte() { return werte_; }
    // A message box with the program's title.
    void Fehler(const QString& meldung);

private:
    Formularwerte werte_;
};

}  // namespace tarvello::auswertung
