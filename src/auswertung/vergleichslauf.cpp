/*
 * Plays a comparison on a background thread and reports how it ended. Starten resets the shared
 * state and hands Ausfuehren to faden_; that fills ausgang_, and Beendet then leads to
 * Abschliessen, which turns it into one signal. Of the two shared members only the atomic fertig_
 * may be read while the run is going.
 */
#include "auswertung/vergleichslauf.h"

#include <string>

#include "bericht/sitzungszeilen.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

Vergleichslauf::Vergleichslauf(QObject* eltern) : QObject(eltern), faden_(new Hintergrundlauf(this))
{
    qRegisterMetaType<std::shared_ptr<const Vergleichsbefund>>();
    connect(faden_, &Hintergrundlauf::Beendet, this, &Vergleichslauf::Abschliessen);
}

// Deleted here and not left to the QObject base, which removes children only after fertig_ and
// ausgang_ are destroyed, while the run may still write to both.
Vergleichslauf::~Vergleichslauf() { delete faden_; }

bool Vergleichslauf::Starten(simulation::Simulationsauftrag auftrag, std::vector<simulation::Variante> varianten,
                             bool seedGezogen)
{
    // Has to precede the resets, since a running thread writes to both members.
    if (Laeuft()) return false;
    fertig_ = 0;
    ausgang_ = {};
    return faden_->Starten([this, a = std::move(auftrag), v = std::move(varianten), seedGezogen] {
        Ausfuehren(a, v, seedGezogen);
    });
}

// On the run's thread.
void Vergleichslauf::Ausfuehren(const simulation::Simulationsauftrag& auftrag,
                                const std::vector<simulation::Variante>& varianten, bool seedGezogen)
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
            simulation::Vergleichsergebnis vergleich = simulation::Vergleichen(auftrag, varianten, ziele);
            ausgabe.Leeren();
            ausgang_.Befund =
                std::make_shared<const Vergleichsbefund>(auftrag, seedGezogen, std::move(vergleich), std::move(zeilen));
        },
        QStringLiteral("Nicht genug Arbeitsspeicher für diesen Vergleich."));
}

void Vergleichslauf::Abschliessen()
{
    // Moved to a local first, so that a slot calling Starten, which resets ausgang_, leaves the
    // outcome being delivered untouched.
    Ausgang ausgang = std::move(ausgang_);
    if (ausgang.Befund)
        emit Fertig(std::move(ausgang.Befund));
    else if (ausgang.Fehler.isEmpty())
        emit Abgebrochen();
    else
        emit Fehlgeschlagen(ausgang.Fehler);
}

}  // namespace tarvello::auswertung
