// The fan chart end to end: tarvello-sim writes PNG and SVG through the
// chart module, the pictures are read back with Qt. These checks are plain
// facts that hold with any fonts; aufnahme_test.cpp compares bytes.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSvgRenderer>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/programmlauf.h"

namespace {

namespace fs = std::filesystem;

// The exact colours the pixel counts look for. A change to the chart's palette must be made here
// too; the comparison test repeats the median's blue as a literal.
const QColor Aussenband(199, 215, 238), Innenband(140, 172, 222), Medianfarbe(31, 78, 156);

// Counts pixels by exact colour and never asks where they lie, so fonts and label positions cannot
// upset the result.
TEST(DiagrammFaecher, PngZeigtBaenderUndMedian)
{
    const Testordner ordner;
    const std::string bild = ordner / "faecher.png";
    const Programmlauf lauf = Programmlauf::Starten(
        TARVELLO_SIM, {"--seed", "3", "--sitzungen", "400", "--coups", "500", "--diagramm", bild});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, "");

    const QImage png(QString::fromStdString(bild));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(1200, 600));
    EXPECT_EQ(png.pixelColor(0, 0), QColor(Qt::white));
    // A colour that never occurs reads as 0 through operator[], so a missing band fails its
    // expectation below. The keys carry alpha, and QColor::rgb() is opaque, so only opaque pixels
    // match.
    std::map<QRgb, int> anzahl;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) ++anzahl[png.pixel(x, y)];
    // The bands fill most of the plot; the median runs across it.
    EXPECT_GT(anzahl[Aussenband.rgb()], 50000);
    EXPECT_GT(anzahl[Innenband.rgb()], 50000);
    // Set just under the picture's width of 1200, so even a line one pixel thick can pass if it
    // spans nearly all of it.
    EXPECT_GT(anzahl[Medianfarbe.rgb()], 1000);
}

TEST(DiagrammFaecher, SvgMitTitelUndDerselbenGroesse)
{
    const Testordner ordner;
    // The ending is in capitals on purpose: it must still select SVG, since PNG data under this
    // name would fail isValid() below.
    const std::string bild = ordner / "faecher.SVG";
    const Programmlauf lauf = Programmlauf::Starten(
        TARVELLO_SIM, {"--seed", "3", "--sitzungen", "1200", "--coups", "80", "--diagramm", bild, "--json"});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const QSvgRenderer svg(QString::fromStdString(bild));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(1200, 600));
    const std::string text = DateiLesen(bild);
    // Found only if the title is stored as text and not as outlines. 1200 sessions are enough to
    // need the thousands dot, "1.200".
    EXPECT_NE(text.find("Saldo über 1.200 Sitzungen zu je 80 Coups (2/3 Gesetz, Seed 3)"), std::string::npos);
}

// The comparison: each variant's median in its own colour across the
// plot, the legend naming each variant by its settings.
TEST(DiagrammVergleich, MedianeJeVarianteUndLegendeMitEinstellungen)
{
    const Testordner ordner;
    // Both runs share these. The third sets no spiele, and its legend entry must then show
    // sitzungsverlust=150 alone.
    const std::vector<std::string> varianten = {"--variante", "spiele=2/3", "--variante", "spiele=favoriten",
                                                "--variante", "sitzungsverlust=150"};
    std::vector<std::string> png = {"--seed", "3", "--sitzungen", "300", "--coups", "400", "--diagramm", ordner / "v.png"};
    png.insert(png.end(), varianten.begin(), varianten.end());
    const Programmlauf lauf = Programmlauf::Starten(TARVELLO_SIM, png);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const QImage bild(QString::fromStdString(ordner / "v.png"));
    ASSERT_FALSE(bild.isNull());
    std::map<QRgb, int> anzahl;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) ++anzahl[bild.pixel(x, y)];
    // One colour for each of the three variants; a failure prints the missing one as hex, for
    // instance #1f4e9c for the first.
    for (const QColor farbe : {QColor(31, 78, 156), QColor(214, 96, 26), QColor(44, 140, 60)})
        EXPECT_GT(anzahl[farbe.rgb()], 300) << farbe.name().toStdString();

    std::vector<std::string> svg = {"--seed", "3", "--sitzungen", "300", "--coups", "400", "--diagramm", ordner / "v.svg"};
    svg.insert(svg.end(), varianten.begin(), varianten.end());
    ASSERT_EQ(Programmlauf::Starten(TARVELLO_SIM, svg).Status, 0);
    const std::string text = DateiLesen(ordner / "v.svg");
    for (const char* name : {"Variante 1: spiele=2/3", "Variante 2: spiele=favoriten", "Variante 3: sitzungsverlust=150",
                             "Vergleich von 3 Varianten über 300 Sitzungen zu je 400 Coups"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(DiagrammFaecher, OhneModulEineFehlerzeileVorDemLauf)
{
    // A copy of the program in a folder without the module.
    const Testordner ordner;
    const std::string kopie = ordner / "tarvello-sim";
    // copy_file carries over the permission bits as well, so the copy can be started.
    fs::copy_file(TARVELLO_SIM, kopie);
    const Programmlauf lauf =
        Programmlauf::Starten(kopie, {"--seed", "3", "--sitzungen", "10", "--diagramm", ordner / "f.png"});
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_TRUE(lauf.Fehler.starts_with("tarvello-sim: Das Diagrammmodul libtarvello-diagramm.so fehlt"))
        << lauf.Fehler;
    // Empty output together with status 2 shows that the module is looked for before any result is
    // printed.
    EXPECT_EQ(lauf.Ausgabe, "");
    EXPECT_FALSE(fs::exists(ordner / "f.png"));
}

}  // namespace
