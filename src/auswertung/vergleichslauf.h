#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "auswertung/hintergrundlauf.h"
#include "auswertung/vergleichsbefund.h"

namespace tarvello::auswertung {

// One comparison at a time on a thread of its own, as Simulationslauf runs
// a simulation: the page polls Sitzungen() for its progress; the outcome
// arrives on the window's thread as one of the three signals.
class Vergleichslauf : public QObject {
    Q_OBJECT
public:
    explicit Vergleichslauf(QObject* eltern = nullptr);
    // Stops a run still going and waits for it.
    ~Vergleichslauf() override;

    // Plays `varianten` on the order `auftrag`; false while another run is
    // going.
    bool Starten(simulation::Simulationsauftrag auftrag, std::vector<simulation::Variante> varianten,
                 bool seedGezogen);
    void Abbrechen() { faden_->Abbrechen(); }
    bool Laeuft() const { return faden_->Laeuft(); }
    // Sessions done so far, each played by every variant.
    std::uint64_t Sitzungen() const { return fertig_; }

signals:
    void Fertig(std::shared_ptr<const tarvello::auswertung::Vergleichsbefund> befund);
    void Fehlgeschlagen(const QString& meldung);
    void Abgebrochen();

private:
    struct Ausgang {
        std::shared_ptr<const Vergleichsbefund> Befund;
        QString Fehler;
    };

    void Ausfuehren(const simulation::Simulationsauftrag& auftrag,
                    const std::vector<simulation::Variante>& varianten, bool seedGezogen);
    void Abschliessen();

    Hintergrundlauf* faden_;
    std::atomic<std::uint64_t> fertig_{0};
    Ausgang ausgang_;  // written by the thread, read after it ended
};

}  // namespace tarvello::auswertung
