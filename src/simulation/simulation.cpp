#include "simulation/simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "permanenzdatei/permanenzablage.h"
#include "rahmen/abgebrochen.h"
#include "simulation/faecher.h"
#include "simulation/simulationsplan.h"
#include "simulation/sitzungsspieler.h"
#include "simulation/sitzungsziel.h"

namespace tarvello::simulation {
namespace {

constexpr std::uint64_t Blockgroesse = 16;   // sessions handed out at once
constexpr std::uint64_t Fenster = 256;       // blocks a thread may run ahead of the writer
constexpr auto Meldetakt = std::chrono::milliseconds(100);

// One thread's share of the totals, and in the end the sum of all shares.
struct Anteil {
    Simulationssummen Summen;
    std::optional<Faecher> Faecherdaten;
};

class Lauf {
public:
    Lauf(const Simulationsplan& plan, unsigned threads, const std::string& heute, const Laufziele& ziele)
        : plan_(plan), heute_(heute), ziele_(ziele),
          bloecke_((plan.Sitzungen + Blockgroesse - 1) / Blockgroesse), anteile_(threads),
          fenster_(ziele.Sitzungen ? Fenster : 0), fertigImFenster_(fenster_.size(), false)
    {
        for (Anteil& anteil : anteile_)
            if (!plan.Spalten.empty()) anteil.Faecherdaten.emplace(plan.Spalten.size(), Klassenbreite(plan.Coups));
    }

    Anteil Ausfuehren()
    {
        std::vector<std::thread> threads;
        threads.reserve(anteile_.size());
        for (Anteil& anteil : anteile_) threads.emplace_back([this, &anteil] { Arbeiter(anteil); });
        try {
            if (ziele_.Sitzungen) Schreiber(); else Warten();
        } catch (...) {
            Abbrechen(std::current_exception());
        }
        for (std::thread& thread : threads) thread.join();
        if (fehler_) std::rethrow_exception(fehler_);
        if (ziele_.Fortschritt) ziele_.Fortschritt(fertigeSitzungen_);
        return Zusammenzaehlen();
    }

private:
    void Arbeiter(Anteil& anteil)
    {
        try {
            Sitzungsspieler spieler(plan_, heute_, ziele_.Abbruch);
            std::uint64_t block = 0;
            while (!abbruch_ && (block = naechsterBlock_++) < bloecke_) {
                if (ziele_.Sitzungen && !FensterAbwarten(block)) break;
                BlockSpielen(block, spieler, anteil);
                BlockFertig(block);
            }
        } catch (...) {
            Abbrechen(std::current_exception());
        }
        std::lock_guard sperre(mutex_);
        ++fertigeThreads_;
        schreiber_.notify_all();
    }

    // Waits until the block lies within the writer's window; false when the
    // run was broken off meanwhile.
    bool FensterAbwarten(std::uint64_t block)
    {
        std::unique_lock sperre(mutex_);
        arbeiter_.wait(sperre, [&] { return abbruch_ || block < geschrieben_ + Fenster; });
        return !abbruch_;
    }

    void BlockSpielen(std::uint64_t block, Sitzungsspieler& spieler, Anteil& anteil)
    {
        std::string* zeilen = ziele_.Sitzungen ? &fenster_[block % Fenster] : nullptr;
        if (zeilen) zeilen->clear();
        const std::uint64_t erste = block * Blockgroesse + 1;
        const std::uint64_t letzte = std::min(erste + Blockgroesse - 1, plan_.Sitzungen);
        for (std::uint64_t nummer = erste; nummer <= letzte && !abbruch_; ++nummer) {
            if (ziele_.Abbruch && ziele_.Abbruch->load(std::memory_order_relaxed)) throw rahmen::Abgebrochen();
            const Sitzungsbilanz& bilanz = spieler.Spielen(nummer);
            anteil.Summen.Zaehlen(bilanz);
            if (anteil.Faecherdaten) anteil.Faecherdaten->Zaehlen(spieler.Spaltensalden(), spieler.Spalteneinsaetze());
            if (ziele_.Ablage) ziele_.Ablage->Schreiben(nummer, spieler.Permanenztext());
            if (zeilen) ziele_.Sitzungen->Sitzung(*zeilen, bilanz);
        }
        fertigeSitzungen_ += letzte - erste + 1;
    }

    void BlockFertig(std::uint64_t block)
    {
        if (!ziele_.Sitzungen) return;
        std::lock_guard sperre(mutex_);
        fertigImFenster_[block % Fenster] = true;
        schreiber_.notify_all();
    }

    // The calling thread with session lines: hands the blocks on in order
    // as they become ready, and reports the progress meanwhile.
    void Schreiber()
    {
        while (geschrieben_ < bloecke_) {
            const std::size_t platz = geschrieben_ % Fenster;
            bool bereit = false;
            {
                std::unique_lock sperre(mutex_);
                schreiber_.wait_for(sperre, Meldetakt, [&] { return abbruch_ || fertigImFenster_[platz]; });
                if (abbruch_) return;
                bereit = fertigImFenster_[platz];
            }
            if (!bereit) {
                Melden();
                continue;
            }
            // No thread touches this slot until the writer has moved past it.
            ziele_.Sitzungen->Block(fenster_[platz]);
            {
                std::lock_guard sperre(mutex_);
                fertigImFenster_[platz] = false;
                ++geschrieben_;
            }
            arbeiter_.notify_all();
            Melden();
        }
    }

    // The calling thread without session lines: reports the progress until
    // the threads are done.
    void Warten()
    {
        std::unique_lock sperre(mutex_);
        while (fertigeThreads_ < anteile_.size()) {
            schreiber_.wait_for(sperre, Meldetakt);
            sperre.unlock();
            Melden();
            sperre.lock();
        }
    }

    // Also where the caller's cancel flag reaches the threads that wait
    // for the writer.
    void Melden()
    {
        if (ziele_.Abbruch && ziele_.Abbruch->load(std::memory_order_relaxed))
            Abbrechen(std::make_exception_ptr(rahmen::Abgebrochen()));
        if (ziele_.Fortschritt) ziele_.Fortschritt(fertigeSitzungen_);
    }

    void Abbrechen(std::exception_ptr fehler)
    {
        std::lock_guard sperre(mutex_);
        if (!fehler_) fehler_ = fehler;
        abbruch_ = true;
        arbeiter_.notify_all();
        schreiber_.notify_all();
    }

    Anteil Zusammenzaehlen()
    {
        Anteil ergebnis;
        if (!plan_.Spalten.empty()) ergebnis.Faecherdaten.emplace(plan_.Spalten.size(), Klassenbreite(plan_.Coups));
        for (const Anteil& anteil : anteile_) {
            ergebnis.Summen.Dazu(anteil.Summen);
            if (anteil.Faecherdaten) ergebnis.Faecherdaten->Dazu(*anteil.Faecherdaten);
        }
        return ergebnis;
    }

    const Simulationsplan& plan_;
    const std::string& heute_;
    const Laufziele& ziele_;
    const std::uint64_t bloecke_;
    std::vector<Anteil> anteile_;

    std::atomic<std::uint64_t> naechsterBlock_{0};
    std::atomic<std::uint64_t> fertigeSitzungen_{0};
    std::atomic<bool> abbruch_{false};

    std::mutex mutex_;
    std::condition_variable arbeiter_;   // waiting for room in the window
    std::condition_variable schreiber_;  // waiting for a block to be ready
    std::uint64_t geschrieben_ = 0;      // blocks written out
    std::size_t fertigeThreads_ = 0;
    std::vector<std::string> fenster_;   // the lines of block b sit in slot b % Fenster
    std::vector<bool> fertigImFenster_;
    std::exception_ptr fehler_;
};

}  // namespace

Simulationsergebnis Simulieren(const Simulationsauftrag& auftrag, const Laufziele& ziele)
{
    const Simulationsplan plan = Simulationsplan::Aus(auftrag, ziele.Ablage != nullptr);
    Lauf lauf(plan, std::max(auftrag.Threads, 1u), auftrag.Heute, ziele);
    Anteil gesamt = lauf.Ausfuehren();
    Simulationsergebnis ergebnis;
    ergebnis.Zahlen = Kennzahlen::Aus(gesamt.Summen);
    if (gesamt.Faecherdaten) ergebnis.Faecher = Faecherbild::Aus(*gesamt.Faecherdaten, plan, gesamt.Summen);
    ergebnis.Summen = std::move(gesamt.Summen);
    return ergebnis;
}

}  // namespace tarvello::simulation
