#pragma once

#include <QString>
#include <concepts>
#include <memory>
#include <utility>

#include "auswertung/laufsteuerung.h"
#include "auswertung/protokollauftrag.h"
#include "auswertung/simulationsvorhaben.h"

namespace tarvello::auswertung {

// What every result of many random sessions has alike, whatever was played
// on them (a simulation, a comparison of variants, a map): its plan, which
// holds the seed the run's controls and the exports name it by, and its
// work, which plays the plan through the simulation library and keeps the
// library's result with it. `Befund` is the result itself; it supplies
// `Rechnen(plan, ziele)`, the library's call, which its log plays again.
template <typename Befund, std::derived_from<Simulationsvorhaben> Plan>
class Seedbefund {
public:
    // The chart's series point into the result held by the Befund.
    Seedbefund(const Seedbefund&) = delete;
    Seedbefund& operator=(const Seedbefund&) = delete;

    // The work of a run, on its thread; throws as the library does.
    static std::shared_ptr<const Befund> Arbeit(Plan vorhaben, Laufsteuerung& steuerung)
    {
        auto ergebnis = Befund::Rechnen(vorhaben, Gesteuert(steuerung));
        return std::make_shared<const Befund>(std::move(vorhaben), std::move(ergebnis));
    }

    // The run counts sessions; a session's coups are played as often as
    // the plan plays each session.
    static Laufumfang Umfang(const Plan& vorhaben) { return Sitzungsumfang(vorhaben, vorhaben.Durchgaenge()); }

    const Plan& Vorhaben() const { return vorhaben_; }
    const simulation::Simulationsauftrag& Auftrag() const { return vorhaben_.Auftrag; }
    // The run's seed for the run's controls ("Seed 7"), and the names of
    // the exports ("vergleich-seed-7").
    QString Kennung() const { return QStringLiteral("Seed %1").arg(Auftrag().Seed); }
    QString Dateistamm() const { return QStringLiteral("%1-seed-%2").arg(art_.toLower()).arg(Auftrag().Seed); }

protected:
    // `art`: what was played, as the log's name begins ("Vergleich").
    Seedbefund(Plan vorhaben, QString art) : vorhaben_(std::move(vorhaben)), art_(std::move(art)) {}
    ~Seedbefund() = default;

    // The log's name: "Vergleich mit Seed 7".
    QString Protokollname() const { return QStringLiteral("%1 mit Seed %2").arg(art_).arg(Auftrag().Seed); }

    Plan vorhaben_;

private:
    QString art_;
};

}  // namespace tarvello::auswertung
