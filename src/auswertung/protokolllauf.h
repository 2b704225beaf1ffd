#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "auswertung/protokollauftrag.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace tarvello::auswertung {

class Hintergrundlauf;

// Saving a result's log: played again from the result's plan on a thread of
// its own and streamed into the file, whole or not at all, with a progress
// dialog and "Abbrechen". The window keeps answering, and no log is held in
// memory, however long.
class Protokolllauf : public QObject {
    Q_OBJECT
public:
    // `fenster` carries the progress dialog.
    explicit Protokolllauf(QWidget* fenster);
    ~Protokolllauf() override;

    // Writes the log of `auftrag` as the file `pfad`; false while another
    // log is being written.
    bool Starten(Protokollauftrag auftrag, const QString& pfad);
    void Abbrechen();
    bool Laeuft() const;
    // The share written so far, 0 to 1.
    double Anteil() const;

signals:
    // The log is written (`geschrieben`), or not: cancelled (no `meldung`)
    // or failed with the German reason.
    void Beendet(bool geschrieben, const QString& meldung);

private:
    void Fortschritt();
    void Abschliessen();

    QWidget* fenster_;
    Hintergrundlauf* lauf_;
    QTimer* takt_;
    QPointer<QProgressDialog> dialog_;
    std::uint64_t umfang_ = 1;
};

}  // namespace tarvello::auswertung
