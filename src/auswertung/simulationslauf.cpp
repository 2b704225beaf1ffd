#include "auswertung/simulationslauf.h"

#include "rahmen/abgebrochen.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {

Simulationslauf::Simulationslauf(QObject* eltern) : QObject(eltern), faden_(new Hintergrundlauf(this))
{
    qRegisterMetaType<std::shared_ptr<const Simulationsbefund>>();
    connect(faden_, &Hintergrundlauf::Beendet, this, &Simulationslauf::Abschliessen);
}

Simulationslauf::~Simulationslauf() { delete faden_; }

bool Simulationslauf::Starten(simulation::Simulationsauftrag auftrag, bool seedGezogen)
{
    if (Laeuft()) return false;
    fertig_ = 0;
    ausgang_ = {};
    uhr_.start();
    return faden_->Starten(
        [this, a = std::move(auftrag), seedGezogen]() mutable { Ausfuehren(std::move(a), seedGezogen); });
}

// On the run's thread.
void Simulationslauf::Ausfuehren(simulation::Simulationsauftrag auftrag, bool seedGezogen)
{
    simulation::Laufziele ziele;
    ziele.Abbruch = faden_->Abbruch();
    ziele.Fortschritt = [this](std::uint64_t fertig) { fertig_ = fertig; };
    try {
        simulation::Simulationsergebnis ergebnis = simulation::Simulieren(auftrag, ziele);
        ausgang_.Befund = std::make_shared<const Simulationsbefund>(std::move(auftrag), seedGezogen, std::move(ergebnis));
    } catch (const rahmen::Abgebrochen&) {
    } catch (const rahmen::Werkzeugfehler& fehler) {
        ausgang_.Fehler = QString::fromStdString(fehler.what());
    } catch (const std::bad_alloc&) {
        ausgang_.Fehler = QStringLiteral("Nicht genug Arbeitsspeicher für diese Simulation.");
    }
}

void Simulationslauf::Abschliessen()
{
    Ausgang ausgang = std::move(ausgang_);
    if (ausgang.Befund)
        emit Fertig(std::move(ausgang.Befund));
    else if (!ausgang.Fehler.isEmpty())
        emit Fehlgeschlagen(ausgang.Fehler);
    else
        emit Abgebrochen();
}

}  // namespace tarvello::auswertung
