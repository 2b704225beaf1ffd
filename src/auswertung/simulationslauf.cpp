/*
 * Plays a simulation in the background and reports its outcome by signal. Starten clears the
 * shared state and hands the order to the thread, Ausfuehren fills ausgang_ there, and
 * Abschliessen empties it once the thread has ended. Only the count of sessions is read during the
 * run, which is why it is atomic.
 */
#include "auswertung/simulationslauf.h"

#include <string>

#include "bericht/sitzungszeilen.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

Simulationslauf::Simulationslauf(QObject* eltern) : QObject(eltern), faden_(new Hintergrundlauf(this))
{
    // Qt must know the type to carry it through a queued connection.
    qRegisterMetaType<std::shared_ptr<const Simulationsbefund>>();
    connect(faden_, &Hintergrundlauf::Beendet, this, &Simulationslauf::Abschliessen);
}

// Deleted here and not left to QObject, which deletes its children only after fertig_ and ausgang_
// are gone, while the thread may still write to them.
Simulationslauf::~Simulationslauf() { delete faden_; }

bool Simulationslauf::Starten(simulation::Simulationsauftrag auftrag, bool seedGezogen)
{
    // A second start would reset the state the running thread writes to.
    if (Laeuft()) return false;
    fertig_ = 0;
    ausgang_ = {};
    return faden_->Starten(
        [this, a = std::move(auftrag), seedGezogen]() mutable { Ausfuehren(std::move(a), seedGezogen); });
}

// On the run's thread.
void Simulationslauf::Ausfuehren(simulation::Simulationsauftrag auftrag, bool seedGezogen)
{
    // The sessions' JSON lines for the export, a few hundred bytes each.
    std::string zeilen;
    rahmen::Ausgabe ausgabe(zeilen);
    bericht::Sitzungszeilen sitzungen(ausgabe);
    simulation::Laufziele ziele;
    ziele.Sitzungen = &sitzungen;
    ziele.Abbruch = faden_->Abbruch();
    ziele.Fortschritt = [this](std::uint64_t fertig) { fertig_ = fertig; };
    ausgang_.Fehler = Fehlermeldung(
        [&] {
            simulation::Simulationsergebnis ergebnis = simulation::Simulieren(auftrag, ziele);
            ausgabe.Leeren();
            ausgang_.Befund = std::make_shared<const Simulationsbefund>(std::move(auftrag), seedGezogen,
                                                                        std::move(ergebnis), std::move(zeilen));
        },
        QStringLiteral("Nicht genug Arbeitsspeicher für diese Simulation."));
}

void Simulationslauf::Abschliessen()
{
    // Taken out before the signals, so that a slot starting the next run cannot clear this
    // outcome. Neither a result nor a message means cancelled.
    Ausgang ausgang = std::move(ausgang_);
    if (ausgang.Befund)
        emit Fertig(std::move(ausgang.Befund));
    else if (ausgang.Fehler.isEmpty())
        emit Abgebrochen();
    else
        emit Fehlgeschlagen(ausgang.Fehler);
}

}  // namespace tarvello::auswertung
