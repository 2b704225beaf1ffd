#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

#include "auswertung/backtestbefund.h"
#include "auswertung/hintergrundlauf.h"

namespace tarvello::auswertung {

// One backtest at a time on a thread of its own, so that the window keeps
// answering while a long permanence is played. The page polls Anteil() for
// its progress bar; the outcome arrives on the window's thread as one of
// the three signals, after the thread has ended.
class Backtestlauf : public QObject {
    Q_OBJECT
public:
    explicit Backtestlauf(QObject* eltern = nullptr);
    // Stops a run still going and waits for it, before what it writes to
    // goes away.
    ~Backtestlauf() override;

    // Starts `vorhaben`; false while another run is still going.
    bool Starten(Backtestvorhaben vorhaben);
    // Asks the running backtest to stop; it ends with Abgebrochen().
    void Abbrechen() { faden_->Abbrechen(); }
    bool Laeuft() const { return faden_->Laeuft(); }
    // The share of the permanence read so far, 0 to 1.
    double Anteil() const;

signals:
    void Fertig(std::shared_ptr<const tarvello::auswertung::Backtestbefund> befund);
    // The German message of a data error ("Zeile 3, Spalte 1: '00' ist …").
    void Fehlgeschlagen(const QString& meldung);
    void Abgebrochen();

private:
    // What the thread leaves behind for the window's thread.
    struct Ausgang {
        std::shared_ptr<const Backtestbefund> Befund;
        QString Fehler;
    };

    void Ausfuehren(Backtestvorhaben vorhaben);
    void Abschliessen();

    Hintergrundlauf* faden_;
    std::atomic<std::uint64_t> gelesen_{0};
    std::uint64_t groesse_ = 1;
    Ausgang ausgang_;  // written by the thread, read after it ended
};

}  // namespace tarvello::auswertung
