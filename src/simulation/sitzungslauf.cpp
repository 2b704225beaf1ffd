#include "simulation/sitzungslauf.h"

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
#include "simulation/simulation.h"
#include "simulation/sitzungsspieler.h"
#include "simulation/sitzungsziel.h"
#include "simulation/zahlenvorrat.h"

namespace tarvello::simulation {
namespace {

constexpr std::uint64_t Blockgroesse = 16;   // sessions handed out at once
constexpr std::uint64_t Fenster = 256;       // blocks a thread may run ahead of the writer
constexpr auto Meldetakt = std::chrono::milliseconds(100);

// WebAssembly built without -pthread starts no thread: there every run is
// played on the calling thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool ThreadsMoeglich = false;
#else
constexpr bool ThreadsMoeglich = true;
#endif

// One thread's share of the totals, and in the end the sum of all shares.
using Anteil = Laufsummen;

Anteil LeererAnteil(std::span<const Simulationsplan> plaene)
{
    Anteil anteil;
    anteil.Summen.resize(plaene.size());
    anteil.Faecherdaten.resize(plaene.size());
    anteil.Paare.resize(plaene.size() - 1);
    for (std::size_t v = 0; v < plaene.size(); ++v) anteil.Summen[v].EndsaldenZaehlen = plaene[v].Endsalden;
    for (std::size_t v = 0; v < plaene.size(); ++v)
        if (!plaene[v].Spalten.empty())
            anteil.Faecherdaten[v].emplace(plaene[v].Spalten.size(), Klassenbreite(plaene[v].Coups));
    return anteil;
}

class Lauf {
public:
    Lauf(std::span<const Simulationsplan> plaene, unsigned threads, const std::string& heute, const Laufziele& ziele,
         std::size_t referenz)
        : plaene_(plaene), heute_(heute), ziele_(ziele), referenz_(referenz), erste_(plaene.front().ErsteSitzung),
          anzahl_(plaene.front().LetzteSitzung + 1 - plaene.front().ErsteSitzung),
          bloecke_((anzahl_ + Blockgroesse - 1) / Blockgroesse), anteile_(threads, LeererAnteil(plaene)),
          fenster_(ziele.Sitzungen ? Fenster : 0), fertigImFenster_(fenster_.size(), false)
    {
    }

    Anteil Ausfuehren()
    {
        if (anteile_.size() == 1) return AufDiesemThread();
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
    // One thread: the calling thread plays the blocks itself, hands each on
    // as soon as it is played and reports between sessions; the same bytes
    // as on many threads.
    Anteil AufDiesemThread()
    {
        aufDiesemThread_ = true;
        naechsteMeldung_ = std::chrono::steady_clock::now() + Meldetakt;
        std::vector<Sitzungsspieler> spieler = Spieler();
        Zahlenvorrat zahlen;
        for (std::uint64_t block = 0; block < bloecke_; ++block) {
            BlockSpielen(block, spieler, zahlen, anteile_.front());
            if (ziele_.Sitzungen) ziele_.Sitzungen->Block(fenster_[block % Fenster]);
        }
        if (ziele_.Fortschritt) ziele_.Fortschritt(fertigeSitzungen_);
        return Zusammenzaehlen();
    }

    // On one thread, before each session: the report when it is due, and a
    // cancel it brings.
    void ZwischendurchMelden()
    {
        if (std::chrono::steady_clock::now() < naechsteMeldung_) return;
        Melden();
        if (fehler_) std::rethrow_exception(fehler_);
        naechsteMeldung_ = std::chrono::steady_clock::now() + Meldetakt;
    }

    std::vector<Sitzungsspieler> Spieler() const
    {
        std::vector<Sitzungsspieler> spieler;
        spieler.reserve(plaene_.size());
        for (const Simulationsplan& plan : plaene_) spieler.emplace_back(plan, heute_, ziele_.Abbruch);
        return spieler;
    }

    void Arbeiter(Anteil& anteil)
    {
        try {
            std::vector<Sitzungsspieler> spieler = Spieler();
            Zahlenvorrat zahlen;
            std::uint64_t block = 0;
            while (!abbruch_ && (block = naechsterBlock_++) < bloecke_) {
                if (ziele_.Sitzungen && !FensterAbwarten(block)) break;
                BlockSpielen(block, spieler, zahlen, anteil);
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

    void BlockSpielen(std::uint64_t block, std::vector<Sitzungsspieler>& spieler, Zahlenvorrat& zahlen, Anteil& anteil)
    {
        std::string* zeilen = ziele_.Sitzungen ? &fenster_[block % Fenster] : nullptr;
        if (zeilen) zeilen->clear();
        const std::uint64_t erste = erste_ + block * Blockgroesse;
        const std::uint64_t letzte = std::min(erste + Blockgroesse - 1, erste_ + anzahl_ - 1);
        for (std::uint64_t nummer = erste; nummer <= letzte && !abbruch_; ++nummer) {
            if (aufDiesemThread_) ZwischendurchMelden();
            if (ziele_.Abbruch && ziele_.Abbruch->load(std::memory_order_relaxed)) throw rahmen::Abgebrochen();
            // A single run draws as it plays; variants share the session's spins.
            if (spieler.size() == 1) {
                SitzungZaehlen(0, spieler[0].Spielen(nummer), spieler[0], anteil, zeilen);
            } else {
                zahlen.Neu(plaene_.front().Seed, nummer);
                for (std::size_t v = 0; v < spieler.size(); ++v)
                    SitzungZaehlen(v, spieler[v].Spielen(nummer, zahlen), spieler[v], anteil, zeilen);
                for (std::size_t v = 0; v < spieler.size(); ++v)
                    if (v != referenz_)
                        anteil.Paare[v < referenz_ ? v : v - 1].Zaehlen(spieler[v].Bilanz(), spieler[referenz_].Bilanz());
            }
        }
        fertigeSitzungen_ += letzte - erste + 1;
    }

    void SitzungZaehlen(std::size_t v, const Sitzungsbilanz& bilanz, const Sitzungsspieler& spieler, Anteil& anteil,
                        std::string* zeilen) const
    {
        anteil.Summen[v].Zaehlen(bilanz);
        if (anteil.Faecherdaten[v]) anteil.Faecherdaten[v]->Zaehlen(spieler.Spaltensalden(), spieler.Spalteneinsaetze());
        if (ziele_.Ablage) ziele_.Ablage->Schreiben(bilanz.Nummer, spieler.Permanenztext());
        if (zeilen) ziele_.Sitzungen->Sitzung(*zeilen, bilanz);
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
        Anteil ergebnis = LeererAnteil(plaene_);
        for (const Anteil& anteil : anteile_) {
            for (std::size_t v = 0; v < plaene_.size(); ++v) {
                ergebnis.Summen[v].Dazu(anteil.Summen[v]);
                if (anteil.Faecherdaten[v]) ergebnis.Faecherdaten[v]->Dazu(*anteil.Faecherdaten[v]);
            }
            for (std::size_t p = 0; p < ergebnis.Paare.size(); ++p) ergebnis.Paare[p].Dazu(anteil.Paare[p]);
        }
        return ergebnis;
    }

    std::span<const Simulationsplan> plaene_;
    const std::string& heute_;
    const Laufziele& ziele_;
    const std::size_t referenz_;   // the plan the others are paired with
    const std::uint64_t erste_;    // the first session played
    const std::uint64_t anzahl_;   // sessions played
    const std::uint64_t bloecke_;
    std::vector<Anteil> anteile_;

    bool aufDiesemThread_ = false;
    std::chrono::steady_clock::time_point naechsteMeldung_;  // on one thread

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

Laufsummen Durchlaufen(std::span<const Simulationsplan> plaene, unsigned threads, const std::string& heute,
                       const Laufziele& ziele, std::size_t referenz)
{
    Lauf lauf(plaene, ThreadsMoeglich ? std::max(threads, 1u) : 1u, heute, ziele, referenz);
    return lauf.Ausfuehren();
}

}  // namespace tarvello::simulation
