// A backtest as a window calls it: the values it returns, the progress it
// reports, and a cancel that ends it as something else than a failure.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "backtest/backtest.h"
#include "backtest/zeilenziel.h"
#include "rahmen/abgebrochen.h"
#include "rahmen/werkzeugfehler.h"

namespace {

using namespace tarvello::backtest;
using tarvello::permanenzdatei::Permanenzformat;

// A permanence as a file in memory, read from its start.
class Datei {
public:
    explicit Datei(const std::string& text) : fd_(memfd_create("permanenz", 0))
    {
        if (fd_ < 0 || ::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::lseek(fd_, 0, SEEK_SET) != 0)
            throw std::runtime_error("memfd");
    }
    ~Datei() { ::close(fd_); }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;

    int Fd() const { return fd_; }

private:
    int fd_;
};

// The numbers 0 to 36 over and over, `anzahl` of them, as a list of 16 to a
// line or one to a line as typed.
std::string Permanenz(int anzahl, Permanenzformat format)
{
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        text += std::to_string((i * 7) % 37);
        text += format == Permanenzformat::Getippt || i % 16 == 15 ? '\n' : ',';
    }
    return text;
}

// Counts what reaches it.
struct Zaehler final : Zeilenziel {
    int Beginne = 0, Zeilen = 0, Enden = 0;
    void Beginn(const tarvello::Spiel&) override { ++Beginne; }
    void Zeile(std::int64_t, std::string_view, const tarvello::Ergebnis&, const tarvello::Spiel&) override { ++Zeilen; }
    void Ende(const Backtestergebnis&) override { ++Enden; }
};

TEST(Backtest, WerteUndFortschrittFuerEinFenster)
{
    const std::string liste = Permanenz(10000, Permanenzformat::Liste);
    const Datei datei(liste);
    std::vector<std::pair<std::int64_t, std::uint64_t>> meldungen;
    Backtestauftrag auftrag;
    auftrag.Statistik = true;
    auftrag.Verlaufsspalten = 100;
    auftrag.Fortschritt = [&](std::int64_t eintraege, std::uint64_t bytes) { meldungen.emplace_back(eintraege, bytes); };
    Zaehler ziel;
    const Backtestergebnis ergebnis = Backtest(datei.Fd(), Permanenzformat::Liste, auftrag, &ziel);

    EXPECT_EQ(ergebnis.Summen.Coups, 10000);
    ASSERT_TRUE(ergebnis.Statistikdaten && ergebnis.Verlauf);
    EXPECT_EQ(ergebnis.Statistikdaten->Coups(), 10000);
    EXPECT_EQ(ergebnis.Verlauf->Coups(), 10000);
    EXPECT_LE(ergebnis.Verlauf->Spalten().size(), 100u);
    EXPECT_EQ(ergebnis.Endsaldo, 1000 + ergebnis.Summen.Gewonnen - ergebnis.Summen.Eingesetzt);
    EXPECT_EQ((std::vector<int>{ziel.Beginne, ziel.Zeilen, ziel.Enden}), (std::vector<int>{1, 10000, 1}));
    // Every 4096 entries, and once at the end with every byte read.
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[0].first, 4096);
    EXPECT_EQ(meldungen[1].first, 8192);
    EXPECT_EQ(meldungen[2], (std::pair<std::int64_t, std::uint64_t>{10000, liste.size()}));

    // The same numbers typed one to a line: the same game, without a series.
    const Datei getippt(Permanenz(10000, Permanenzformat::Getippt));
    const Backtestergebnis zeilenweise = Backtest(getippt.Fd(), Permanenzformat::Getippt, {});
    EXPECT_EQ(zeilenweise.Summen.Eingesetzt, ergebnis.Summen.Eingesetzt);
    EXPECT_EQ(zeilenweise.Endsaldo, ergebnis.Endsaldo);
    EXPECT_FALSE(zeilenweise.Statistikdaten || zeilenweise.Verlauf);
}

TEST(Backtest, AbbruchIstKeinFehlerUndKeinErgebnis)
{
    const Datei datei(Permanenz(20000, Permanenzformat::Getippt));
    std::atomic<bool> abbruch = false;
    Backtestauftrag auftrag;
    auftrag.Abbruch = &abbruch;
    auftrag.Fortschritt = [&](std::int64_t, std::uint64_t) { abbruch = true; };
    Zaehler ziel;
    EXPECT_THROW(Backtest(datei.Fd(), Permanenzformat::Getippt, auftrag, &ziel), tarvello::rahmen::Abgebrochen);
    // Stopped at the next look after the first report, without an end.
    EXPECT_EQ(ziel.Zeilen, 8192);
    EXPECT_EQ(ziel.Enden, 0);

    // A data error is a failure with its message, after the lines before it.
    const Datei fehlerhaft("1,2,00,4\n");
    Zaehler bisDahin;
    EXPECT_THROW(Backtest(fehlerhaft.Fd(), Permanenzformat::Liste, {}, &bisDahin), tarvello::rahmen::Werkzeugfehler);
    EXPECT_EQ(bisDahin.Zeilen, 2);
    EXPECT_EQ(bisDahin.Enden, 0);
}

}  // namespace
