/*
 * Plays the sessions of a plan on worker threads, while the calling thread writes the JSON lines
 * or shows the progress. The workers take blocks of sessions from a shared counter and add to
 * totals of their own, which are merged after the threads have been joined. With JSON a ring of
 * slots keeps finished blocks until the writer reaches them in order; one mutex and two condition
 * variables coordinate the two sides. The first failure on any side stops the run and is thrown to
 * the caller after the join.
 */
#include "tools/simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/ausgabe.h"
#include "tools/fortschritt.h"
#include "tools/permanenzablage.h"
#include "tools/simbericht.h"
#include "tools/sitzungsspieler.h"

namespace tarvello::sim {
namespace {

constexpr std::uint64_t Blockgroesse = 16;   // sessions handed out at once
// Also bounds the memory for JSON lines: the ring holds 256 blocks of 16, at most 4096 sessions.
constexpr std::uint64_t Fenster = 256;       // blocks a thread may run ahead of the writer
// The longest the calling thread sleeps before it looks again, even if nothing wakes it.
constexpr auto Meldetakt = std::chrono::milliseconds(100);

// One thread's share: its own player and totals.
struct Anteil {
    Auswertung Summen;
    std::optional<Faecher> Faecherdaten;
};

// Good for one run, since counters and flags are not reset. Plan, date and targets are held by
// reference and must outlive the object.
class Lauf {
public:
    // Rounds up to whole blocks: 100 sessions give (100 + 15) / 16 = 7, the last with 4 sessions.
    // Without JSON the ring has no slots.
    Lauf(const Simulationsplan& plan, unsigned threads, const std::string& heute, const Laufziele& ziele)
        : plan_(plan), heute_(heute), ziele_(ziele),
          bloecke_((plan.Sitzungen + Blockgroesse - 1) / Blockgroesse), anteile_(threads),
          fenster_(ziele.Json ? Fenster : 0), fertigImFenster_(fenster_.size(), false)
    {
        for (Anteil& anteil : anteile_)
            if (!plan.Spalten.empty()) anteil.Faecherdaten.emplace(plan.Spalten.size(), Klassenbreite(plan.Coups));
    }

    Laufergebnis Ausfuehren()
    {
        std::vector<std::thread> threads;
        threads.reserve(anteile_.size());
        // anteile_ is not resized after construction, so the references stay valid; each share
        // belongs to one thread until the join.
        for (Anteil& anteil : anteile_) threads.emplace_back([this, &anteil] { Arbeiter(anteil); });
        // An exception must not skip the joins, as destroying a joinable std::thread ends the
        // program. Abbrechen keeps it for later and wakes the workers so that they finish.
        try {
            if (ziele_.Json) Schreiber(); else Warten();
        } catch (...) {
            Abbrechen(std::current_exception());
        }
        // After the joins everything the threads wrote is visible here, so fehler_ and the shares
        // are read without the mutex.
        for (std::thread& thread : threads) thread.join();
        if (ziele_.Anzeige) ziele_.Anzeige->Beenden();
        if (fehler_) std::rethrow_exception(fehler_);
        return Zusammenzaehlen();
    }

private:
    void Arbeiter(Anteil& anteil)
    {
        // An exception that left the thread's function would end the program, so it is handed to
        // Abbrechen.
        try {
            Sitzungsspieler spieler(plan_, heute_);
            std::uint64_t block = 0;
            // The increment is atomic, so no block is given out twice. A thread that draws a
            // number of bloecke_ or more stops; the counter may therefore end above bloecke_.
            while (!abbruch_ && (block = naechsterBlock_++) < bloecke_) {
                if (ziele_.Json && !FensterAbwarten(block)) break;
                BlockSpielen(block, spieler, anteil);
                BlockFertig(block);
            }
        } catch (...) {
            Abbrechen(std::current_exception());
        }
        // Reached after a failure too. Warten counts the threads here and would otherwise not
        // return.
        std::lock_guard sperre(mutex_);
        ++fertigeThreads_;
        schreiber_.notify_all();
    }

    // Waits until the block lies within the writer's window; false when the
    // run was broken off meanwhile.
    bool FensterAbwarten(std::uint64_t block)
    {
        std::unique_lock sperre(mutex_);
        // With 10 blocks written, blocks up to 265 may be played. Block 266 would land in slot 266
        // % 256 = 10, which the writer still has to write out.
        arbeiter_.wait(sperre, [&] { return abbruch_ || block < geschrieben_ + Fenster; });
        return !abbruch_;
    }

    void BlockSpielen(std::uint64_t block, Sitzungsspieler& spieler, Anteil& anteil)
    {
        // The slot belongs to this thread until BlockFertig marks it, so it is filled without the
        // mutex. It may still hold the lines of an earlier block.
        std::string* zeilen = ziele_.Json ? &fenster_[block % Fenster] : nullptr;
        if (zeilen) zeilen->clear();
        // Sessions count from 1: block 2 covers 33 to 48, or 33 to 40 in a plan of 40 sessions.
        const std::uint64_t erste = block * Blockgroesse + 1;
        const std::uint64_t letzte = std::min(erste + Blockgroesse - 1, plan_.Sitzungen);
        for (std::uint64_t nummer = erste; nummer <= letzte && !abbruch_; ++nummer) {
            // The result is a reference into the player, and the columns and the text below also
            // describe the session just played, so all of them are used before the next Spielen.
            const Sitzungsbilanz& bilanz = spieler.Spielen(nummer);
            anteil.Summen.Zaehlen(bilanz, plan_.Coups);
            if (anteil.Faecherdaten) anteil.Faecherdaten->Zaehlen(spieler.Spaltensalden(), spieler.Spalteneinsaetze());
            if (ziele_.Ablage) ziele_.Ablage->Schreiben(nummer, spieler.Permanenztext());
            if (zeilen) SitzungAlsJson(*zeilen, bilanz);
        }
        fertigeSitzungen_ += letzte - erste + 1;
    }

    void BlockFertig(std::uint64_t block)
    {
        // Without JSON fertigImFenster_ is empty and must not be indexed.
        if (!ziele_.Json) return;
        std::lock_guard sperre(mutex_);
        fertigImFenster_[block % Fenster] = true;
        schreiber_.notify_all();
    }

    // The calling thread with --json: writes the blocks in order as they
    // become ready, and shows the progress meanwhile.
    void Schreiber()
    {
        // Read without the mutex, since only this thread changes geschrieben_.
        while (geschrieben_ < bloecke_) {
            const std::size_t platz = geschrieben_ % Fenster;
            {
                std::unique_lock sperre(mutex_);
                schreiber_.wait_for(sperre, Meldetakt, [&] { return abbruch_ || fertigImFenster_[platz]; });
                if (abbruch_) return;
                if (!fertigImFenster_[platz]) continue;
            }
            // No thread touches this slot until the writer has moved past it.
            ziele_.Json->Text(fenster_[platz]);
            // Done without holding the mutex, so that slow output does not block threads reporting
            // their blocks.
            ziele_.Json->Leeren();
            {
                // Both changes happen under one lock: once geschrieben_ has grown, the block 256
                // further on may take this slot, and its flag must be down by then.
                std::lock_guard sperre(mutex_);
                fertigImFenster_[platz] = false;
                ++geschrieben_;
            }
            arbeiter_.notify_all();
            Melden();
        }
    }

    // The calling thread without --json: shows the progress until the
    // threads are done.
    void Warten()
    {
        std::unique_lock sperre(mutex_);
        while (fertigeThreads_ < anteile_.size()) {
            // Needs no predicate: a wakeup without cause only leads to one more progress report,
            // and the loop's condition decides.
            schreiber_.wait_for(sperre, Meldetakt);
            sperre.unlock();
            Melden();
            sperre.lock();
        }
    }

    void Melden()
    {
        if (ziele_.Anzeige) ziele_.Anzeige->Melden(fertigeSitzungen_);
    }

    // Keeps the first failure and drops later ones. abbruch_ is atomic because the loops read it
    // without the mutex, yet it is set under the mutex: otherwise a thread could test it, miss the
    // notification and then go to sleep.
    void Abbrechen(std::exception_ptr fehler)
    {
        std::lock_guard sperre(mutex_);
        if (!fehler_) fehler_ = fehler;
        abbruch_ = true;
        arbeiter_.notify_all();
        schreiber_.notify_all();
    }

    // Needs the threads to be joined. The fan starts with the same column count and class width as
    // the fans of the shares.
    Laufergebnis Zusammenzaehlen()
    {
        Laufergebnis ergebnis;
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
    std::vector<std::string> fenster_;   // the JSON lines of block b sit in slot b % Fenster
    // Sized from fenster_ in the constructor, so it has to be declared after it. std::vector<bool>
    // packs its flags, so neighbouring slots share memory and each access needs mutex_.
    std::vector<bool> fertigImFenster_;
    std::exception_ptr fehler_;
};

}  // namespace

Laufergebnis Simulieren(const Simulationsplan& plan, unsigned threads, const std::string& heute,
                        const Laufziele& ziele)
{
    // Zero threads become one; with none, no block would get done and Schreiber would wait for
    // ever.
    Lauf lauf(plan, std::max(threads, 1u), heute, ziele);
    return lauf.Ausfuehren();
}

}  // namespace tarvello::sim
