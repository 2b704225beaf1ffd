#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

#include "auswertung/hintergrundlauf.h"
#include "auswertung/simulationsbefund.h"

namespace tarvello::auswertung {

// One simulation at a time on a thread of its own (which starts the
// simulation's own threads). The page polls Fertig() for its progress; the
// outcome arrives on the window's thread as one of the three signals.
class Simulationslauf : public QObject {
    Q_OBJECT
public:
    explicit Simulationslauf(QObject* eltern = nullptr);
    // Stops a run still going and waits for it.
    ~Simulationslauf() override;

    // Starts the simulation `auftrag`; false while another run is going.
    bool Starten(simulation::Simulationsauftrag auftrag, bool seedGezogen);
    void Abbrechen() { faden_->Abbrechen(); }
    bool Laeuft() const { return faden_->Laeuft(); }
    // Sessions done so far.
    std::uint64_t Sitzungen() const { return fertig_; }

signals:
    void Fertig(std::shared_ptr<const tarvello::auswertung::Simulationsbefund> befund);
    void Fehlgeschlagen(const QString& meldung);
    void Abgebrochen();

private:
    struct Ausgang {
        std::shared_ptr<const Simulationsbefund> Befund;
        QString Fehler;
    };

    void Ausfuehren(simulation::Simulationsauftrag auftrag, bool seedGezogen);
    void Abschliessen();

    Hintergrundlauf* faden_;
    std::atomic<std::uint64_t> fertig_{0};
    Ausgang ausgang_;  // written by the thread, read after it ended
};

}  // namespace tarvello::auswertung
