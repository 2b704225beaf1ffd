#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "auswertung/laufsteuerung.h"

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::auswertung {

// The log of a result, made only when it is asked for: played again from
// the result's plan and seed on the log's own thread and streamed into the
// file, so that no run keeps its log in memory. `Schreiben` counts its
// progress in the Laufsteuerung up to `Umfang` and stops when asked to.
struct Protokollauftrag {
    QString Name;  // what the log is of, for its messages ("tisch3.txt", "Simulation mit Seed 4711")
    std::uint64_t Umfang = 1;
    std::function<void(rahmen::Ausgabe& ausgabe, Laufsteuerung& steuerung)> Schreiben;
};

}  // namespace tarvello::auswertung
