#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <string>

#include "auswertung/backtestbefund.h"
#include "auswertung/hintergrundlauf.h"

namespace tarvello::auswertung {

// The state log of a backtest (one JSON line per line played, as
// tarvello-replay --json writes it) made and saved on a thread of its own:
// a permanence of a million spins gives a log of some hundred megabytes,
// which takes longer than the window may wait.
class Protokolllauf : public QObject {
    Q_OBJECT
public:
    explicit Protokolllauf(QObject* eltern = nullptr);
    // Stops a run still going and waits for it.
    ~Protokolllauf() override;

    // Plays the permanence of `vorhaben` with its directives into the log
    // and writes it as the file `pfad`; false while another log is being
    // made.
    bool Starten(const Backtestvorhaben& vorhaben, const QString& pfad);
    void Abbrechen() { faden_->Abbrechen(); }
    bool Laeuft() const { return faden_->Laeuft(); }

signals:
    // The German reason of a failure, empty when the file was written or
    // the run cancelled (then nothing was written).
    void Beendet(const QString& fehler);

private:
    void Ausfuehren(const Backtestvorhaben& vorhaben, const QString& pfad);

    Hintergrundlauf* faden_;
    QString fehler_;  // written by the thread, read after it ended
};

// The state log of `vorhaben`'s permanence, collected in memory. Throws as
// backtest::Backtest does.
std::string Zustandsprotokoll(const Backtestvorhaben& vorhaben, const std::atomic<bool>* abbruch = nullptr);

}  // namespace tarvello::auswertung
