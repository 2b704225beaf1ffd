// One confirmation through the window: from the Enter key in the input field
// to the controls redrawn from the new game state, offscreen. Reports the
// median and the worst of 1,000 confirmations; a display frame is 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/tarvello.h"

namespace {

// Counts the paint events of the window and its controls, so that the
// benchmark can tell that the confirmation was really drawn.
class Malzaehler : public QObject {
public:
    int gemalt = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++gemalt;
        return QObject::eventFilter(objekt, event);
    }
};

// The wheel numbers typed, always the same; random numbers bring bets, wins
// and restarts, and with them every kind of redraw.
std::vector<QString> Zahlenfolge()
{
    std::vector<QString> folge(1024);
    std::uint32_t zustand = 2026;
    for (QString& zahl : folge) {
        zustand = zustand * 1664525u + 1013904223u;
        zahl = QString::number((zustand >> 8) % 37);
    }
    return folge;
}

double Median(std::vector<double> werte)
{
    std::nth_element(werte.begin(), werte.begin() + werte.size() / 2, werte.end());
    return werte[werte.size() / 2];
}

void BM_BestaetigungImFenster(benchmark::State& state)
{
    TForm1 form1;
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    form1.FormActivate();
    auto* edit1 = form1.findChild<QLineEdit*>("Edit1");
    Malzaehler malzaehler;
    qApp->installEventFilter(&malzaehler);

    const std::vector<QString> folge = Zahlenfolge();
    std::vector<double> dauern;
    dauern.reserve(static_cast<std::size_t>(state.max_iterations));
    std::size_t naechste = 0;
    for (auto _ : state) {
        // Typing the number is not part of the confirmation.
        QTest::keyClicks(edit1, folge[naechste]);
        naechste = (naechste + 1) % folge.size();
        QCoreApplication::processEvents();
        malzaehler.gemalt = 0;

        const auto anfang = std::chrono::steady_clock::now();
        QTest::keyClick(edit1, Qt::Key_Return);
        QCoreApplication::processEvents();  // the pending repaint: draws and flushes
        const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;

        if (malzaehler.gemalt == 0) {
            state.SkipWithError("a confirmation drew nothing");
            break;
        }
        state.SetIterationTime(dauer.count());
        dauern.push_back(dauer.count() * 1e3);
    }
    qApp->removeEventFilter(&malzaehler);
    if (dauern.empty()) return;
    state.counters["median_ms"] = Median(dauern);
    state.counters["worst_ms"] = *std::max_element(dauern.begin(), dauern.end());
}
BENCHMARK(BM_BestaetigungImFenster)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Measured offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
