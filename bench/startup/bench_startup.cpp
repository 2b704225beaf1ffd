// Start-up of `tarvello` to its first painted frame, and its peak memory, each
// against a bare Qt window with as many labels, buttons and input fields
// (leeres_fenster), measured in the same run, program after program. Both
// are started as they are, offscreen, with a small library preloaded that
// reports their first frame (erstes_bild.cpp); the peak memory is the
// program's maximum resident set, as the kernel counted it.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/tarvello.h"

extern char** environ;

namespace {

// The controls of the main window and its dialogs, shown and hidden.
struct Bauteile {
    int breite = 0, hoehe = 0;
    int labels = 0, knoepfe = 0, felder = 0;
    int verdeckteLabels = 0, verdeckteKnoepfe = 0, verdeckteFelder = 0;
};

template <class Bauteil>
void Zaehlen(const TForm1& form1, int& sichtbar, int& verdeckt)
{
    for (const Bauteil* bauteil : form1.findChildren<Bauteil*>())
        ++(bauteil->isVisibleTo(&form1) ? sichtbar : verdeckt);
}

Bauteile BauteileDesHauptfensters()
{
    const TForm1 form1;
    Bauteile b;
    b.breite = form1.width();
    b.hoehe = form1.height();
    Zaehlen<QLabel>(form1, b.labels, b.verdeckteLabels);
    Zaehlen<QAbstractButton>(form1, b.knoepfe, b.verdeckteKnoepfe);
    Zaehlen<QLineEdit>(form1, b.felder, b.verdeckteFelder);
    return b;
}

struct Start {
    double millisekunden;  // from the start of the process to its first frame
    double kibibyte;       // peak resident memory
};

// Starts the program with the reporting library preloaded and waits for its
// first frame (at most 20 s); nothing when it fails to paint one.
std::optional<Start> Starten(std::vector<std::string> aufruf)
{
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) return std::nullopt;
    const int schreibende = fcntl(rohr[1], F_DUPFD, 10);  // inherited: without O_CLOEXEC

    std::vector<std::string> umgebung;
    for (char** v = environ; *v != nullptr; ++v) umgebung.emplace_back(*v);
    umgebung.push_back("LD_PRELOAD=" TARVELLO_ERSTES_BILD);
    umgebung.push_back("TARVELLO_ERSTES_BILD_FD=" + std::to_string(schreibende));
    std::vector<char*> argv, envp;
    for (std::string& a : aufruf) argv.push_back(a.data());
    for (std::string& e : umgebung) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    const auto anfang = std::chrono::steady_clock::now();
    pid_t kind = 0;
    const bool gestartet = posix_spawn(&kind, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0;
    close(schreibende);
    close(rohr[1]);

    char bild = 0;
    pollfd warten{rohr[0], POLLIN, 0};
    const bool gemalt = gestartet && poll(&warten, 1, 20'000) == 1 && read(rohr[0], &bild, 1) == 1;
    const std::chrono::duration<double, std::milli> dauer = std::chrono::steady_clock::now() - anfang;
    close(rohr[0]);
    if (!gestartet) return std::nullopt;
    if (!gemalt) kill(kind, SIGKILL);

    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    if (!gemalt) return std::nullopt;
    return Start{dauer.count(), static_cast<double>(verbrauch.ru_maxrss)};
}

double Median(std::vector<double> werte)
{
    std::nth_element(werte.begin(), werte.begin() + werte.size() / 2, werte.end());
    return werte[werte.size() / 2];
}

std::vector<std::string> AufrufLeeresFenster(const Bauteile& b)
{
    std::vector<std::string> aufruf{TARVELLO_LEERES_FENSTER};
    for (int zahl : {b.breite, b.hoehe, b.labels, b.knoepfe, b.felder, b.verdeckteLabels, b.verdeckteKnoepfe,
                     b.verdeckteFelder})
        aufruf.push_back(std::to_string(zahl));
    return aufruf;
}

std::string Beschreibung(const Bauteile& b)
{
    const int verdeckt = b.verdeckteLabels + b.verdeckteKnoepfe + b.verdeckteFelder;
    return std::to_string(b.labels + b.verdeckteLabels) + " labels, " +
           std::to_string(b.knoepfe + b.verdeckteKnoepfe) + " buttons, " +
           std::to_string(b.felder + b.verdeckteFelder) + " fields, " + std::to_string(verdeckt) +
           " of them hidden";
}

void BM_StartBisZumErstenBild(benchmark::State& state)
{
    const std::vector<std::string> tarvello{TARVELLO_PROGRAMM};
    const Bauteile bauteile = BauteileDesHauptfensters();
    const std::vector<std::string> leer = AufrufLeeresFenster(bauteile);
    // Once each before measuring: the first start also fills the file cache.
    if (!Starten(tarvello) || !Starten(leer)) {
        state.SkipWithError("a program painted no frame");
        return;
    }

    std::vector<double> zeitT, zeitL, speicherT, speicherL;
    for (auto _ : state) {
        const auto t = Starten(tarvello);
        const auto l = Starten(leer);
        if (!t || !l) {
            state.SkipWithError("a program painted no frame");
            return;
        }
        state.SetIterationTime(t->millisekunden / 1e3);
        zeitT.push_back(t->millisekunden);
        zeitL.push_back(l->millisekunden);
        speicherT.push_back(t->kibibyte);
        speicherL.push_back(l->kibibyte);
    }
    state.counters["tarvello_ms"] = Median(zeitT);
    state.counters["leer_ms"] = Median(zeitL);
    state.counters["zeit_ratio"] = Median(zeitT) / Median(zeitL);
    state.counters["tarvello_MiB"] = Median(speicherT) / 1024;
    state.counters["leer_MiB"] = Median(speicherL) / 1024;
    state.counters["speicher_ratio"] = Median(speicherT) / Median(speicherL);
    state.SetLabel(Beschreibung(bauteile));
}
// A fixed protocol, so that one run can be compared with another: both
// programs started in turn, 5 rounds of 21 starts each, every round reported
// with the median of its starts, then the rounds' median, mean, spread
// (standard deviation), lowest and highest.
BENCHMARK(BM_StartBisZumErstenBild)
    ->UseManualTime()
    ->Iterations(21)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Measured offscreen unless a platform is asked for; the programs started
    // inherit the choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
