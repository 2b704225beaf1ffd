// The balance chart end to end: tarvello-replay writes PNG and SVG through
// the chart module, the pictures are read back with Qt. These checks are
// plain facts that hold with any fonts; aufnahme_test.cpp compares bytes.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSvgRenderer>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/programmlauf.h"
#include "zufall/gleichverteilt.h"
#include "zufall/xoshiro256ss.h"

namespace {

namespace fs = std::filesystem;

const QColor Saldofarbe(31, 78, 156);
const QColor Regelfarben[] = {QColor(230, 140, 0), QColor(200, 0, 90), QColor(30, 150, 60)};

// Spins of a fair wheel, comma-separated.
std::string Permanenz(int anzahl)
{
    auto zufall = tarvello::zufall::Xoshiro256ss::AusSaat(1);
    std::string text;
    for (int i = 0; i < anzahl; ++i) text += std::to_string(tarvello::zufall::Radzahl(zufall)) + ",";
    return text + "\n";
}

// Pixels of this colour in the lower half, where the restart lanes are (the
// legend at the top shows every colour).
int UntenInFarbe(const QImage& bild, const QColor& farbe)
{
    int anzahl = 0;
    for (int y = bild.height() / 2; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe) ++anzahl;
    return anzahl;
}

// How often each rule restarted, from the summary line.
std::vector<int> Neustarts(const std::string& tabelle)
{
    std::vector<int> anzahl;
    for (const char* regel : {"32 Neustartgrenze ", "33 Verlustgrenze ", "34 Gewinnstop "}) {
        const std::size_t pos = tabelle.rfind(regel);
        anzahl.push_back(pos == std::string::npos ? -1 : std::atoi(tabelle.c_str() + pos + std::strlen(regel)));
    }
    return anzahl;
}

TEST(DiagrammSaldo, PngMitSaldoUndNeustartbahnen)
{
    const Testordner ordner;
    const std::string datei = ordner / "permanenz.txt", bild = ordner / "saldo.png";
    std::ofstream(datei) << Permanenz(2000);
    const Programmlauf lauf = Programmlauf::Starten(TARVELLO_REPLAY, {"--zahlen", "--diagramm", bild, datei});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, "");

    const QImage png(QString::fromStdString(bild));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(1200, 600));
    EXPECT_EQ(png.pixelColor(0, 0), QColor(Qt::white));
    int saldo = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (png.pixelColor(x, y) == Saldofarbe) ++saldo;
    EXPECT_GT(saldo, 1000);  // 2000 coups drawn as a line across the plot
    const std::vector<int> neustarts = Neustarts(lauf.Ausgabe);
    for (int regel = 0; regel < 3; ++regel) {
        ASSERT_GT(neustarts[regel], 0) << "this permanence restarts by every rule";
        EXPECT_GT(UntenInFarbe(png, Regelfarben[regel]), 0) << regel;
    }
}

// From standard input, in another size, as SVG: the picture says its size
// in pixels, the title names the input and the coups, numbers are German.
TEST(DiagrammSaldo, SvgAusDerStandardeingabe)
{
    const Testordner ordner;
    const std::string bild = ordner / "saldo.SVG";
    const Programmlauf lauf = Programmlauf::Starten(
        TARVELLO_REPLAY, {"--zahlen", "--groesse=800x400", "--diagramm", bild}, Permanenz(1500));
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, "");

    const QSvgRenderer svg(QString::fromStdString(bild));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(800, 400));
    const std::string text = DateiLesen(bild);
    EXPECT_NE(text.find("<svg width=\"800\" height=\"400\""), std::string::npos);
    EXPECT_NE(text.find(">Saldoverlauf: Standardeingabe, 1.500 Coups</text>"), std::string::npos);
    EXPECT_NE(text.find(">1.000</text>"), std::string::npos);  // the start balance on the axis
    EXPECT_NE(text.find(">Neustart 33 Verlustgrenze</text>"), std::string::npos);
}

// A short run without restarts: the lanes stay empty.
TEST(DiagrammSaldo, OhneNeustartKeineMarke)
{
    const Testordner ordner;
    const std::string bild = ordner / "kurz.png";
    const Programmlauf lauf =
        Programmlauf::Starten(TARVELLO_REPLAY, {"--zahlen", "--diagramm", bild}, "1,2,3,4,5,6\n");
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const QImage png(QString::fromStdString(bild));
    ASSERT_EQ(png.size(), QSize(1200, 600));
    for (const QColor& farbe : Regelfarben) EXPECT_EQ(UntenInFarbe(png, farbe), 0);
}

TEST(DiagrammSaldo, FehlerEndenMitStatus2)
{
    const Testordner ordner;
    // No chart after a data error.
    const std::string bild = ordner / "nie.png";
    const Programmlauf datenfehler =
        Programmlauf::Starten(TARVELLO_REPLAY, {"--zahlen", "--diagramm", bild}, "1,2,00\n");
    EXPECT_EQ(datenfehler.Status, 2);
    EXPECT_FALSE(fs::exists(bild));

    // A folder that does not exist: said before anything is played.
    const Programmlauf ordnerFehlt =
        Programmlauf::Starten(TARVELLO_REPLAY, {"--zahlen", "--diagramm", "/gibt/es/nicht/saldo.png"},
                              "1,2\n");
    EXPECT_EQ(ordnerFehlt.Status, 2);
    EXPECT_EQ(ordnerFehlt.Ausgabe, "");
    EXPECT_EQ(ordnerFehlt.Fehler, "tarvello-replay: Datei '/gibt/es/nicht/saldo.png' kann nicht geschrieben "
                                  "werden: das Verzeichnis gibt es nicht\n");

    // A copy of the program without its module: said before anything is
    // played, and the plain replay still works.
    const std::string kopie = ordner / "tarvello-replay";
    fs::copy_file(TARVELLO_REPLAY, kopie);
    const Programmlauf ohneModul = Programmlauf::Starten(kopie, {"--zahlen", "--diagramm", bild}, "1,2\n");
    EXPECT_EQ(ohneModul.Status, 2);
    EXPECT_EQ(ohneModul.Ausgabe, "");
    EXPECT_TRUE(ohneModul.Fehler.starts_with("tarvello-replay: Das Diagrammmodul libtarvello-diagramm.so fehlt"))
        << ohneModul.Fehler;
    EXPECT_EQ(Programmlauf::Starten(kopie, {"--zahlen"}, "1,2\n").Status, 0);
}

}  // namespace
