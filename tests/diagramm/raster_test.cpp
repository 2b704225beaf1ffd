// The map's chart: one axis as two lines with their bands, two axes as a
// heat map whose lowest and highest cells take the scale's ends and whose
// cells carry their figures at every tested size; end to end through
// tarvello-sim and the chart module in PNG and SVG.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "support/programmlauf.h"
#include "zeichnung/diagrammrahmen.h"
#include "zeichnung/rasterdiagramm.h"

namespace {

using namespace tarvello::zeichnung;

const QSize Groessen[] = {QSize(320, 240), QSize(1000, 700), QSize(1200, 600), QSize(2400, 600)};

QImage Malen(const QSize& groesse, const Rasterdiagramm& diagramm)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    diagramm.Zeichnen(maler, groesse);
    return bild;
}

int Pixel(const QImage& bild, const QColor& farbe)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) anzahl += bild.pixelColor(x, y) == farbe;
    return anzahl;
}

// Dark pixels inside the box around every pixel of `farbe`: the figure
// written in the cell of that colour.
int SchriftIn(const QImage& bild, const QColor& farbe)
{
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    int dunkel = 0;
    for (int y = oben; y <= unten; ++y)
        for (int x = links; x <= rechts; ++x) dunkel += bild.pixelColor(x, y).lightness() < 110;
    return dunkel;
}

struct Daten {
    std::vector<TarvelloRasterzelle> zellen;
    std::vector<int64_t> zeilen, spalten;
    TarvelloRaster raster{};
};

// 4 × 5 cells whose expected result climbs from -40 to -2 (the middle
// cell, -21, sits at the scale's pale middle), the measured one around it.
void Fuellen(Daten& d, std::size_t achsen)
{
    d.zeilen = {50, 100, 150, 200};
    d.spalten = {100, 200, 300, 400, 500};
    const std::size_t anzahl = achsen == 2 ? 20 : 4;
    for (std::size_t z = 0; z < anzahl; ++z) {
        const double erwartet = achsen == 2 ? -40.0 + 2.0 * static_cast<double>(z) : -30.0 + 5.0 * static_cast<double>(z);
        d.zellen.push_back({erwartet, 0.4, erwartet + (z % 2 ? 3.0 : -3.0), 4.0});
    }
    if (achsen == 2) d.zellen[19].Erwartet = -2;
    if (achsen == 2) d.zellen[9].Erwartet = -21;  // (-40 + -2) / 2
    d.raster.Zellen = d.zellen.data();
    d.raster.AnzahlAchsen = achsen;
    d.raster.Namen[0] = "maxverlust";
    d.raster.Werte[0] = d.zeilen.data();
    d.raster.AnzahlWerte[0] = d.zeilen.size();
    d.raster.Namen[1] = "sitzungsverlust";
    d.raster.Werte[1] = d.spalten.data();
    d.raster.AnzahlWerte[1] = achsen == 2 ? d.spalten.size() : 0;
    d.raster.Referenz = 0;
    d.raster.Beste = 3;
}

TEST(DiagrammRaster, WaermebildMitSkalaUndZahlenInJederGroesse)
{
    Daten d;
    Fuellen(d, 2);
    const Rasterdiagramm diagramm(d.raster, "Raster");
    for (const QSize groesse : Groessen) {
        const QImage bild = Malen(groesse, diagramm);
        const std::string wo = std::to_string(groesse.width()) + "x" + std::to_string(groesse.height());
        // The lowest and the highest cell in the scale's end colours, a cell's area each at least.
        EXPECT_GT(Pixel(bild, Waermefarbe(0)), 200) << wo;
        EXPECT_GT(Pixel(bild, Waermefarbe(1)), 200) << wo;
        // The pale middle cell carries its figure in dark text.
        EXPECT_GT(SchriftIn(bild, Waermefarbe(0.5)), 15) << wo;
    }
}

TEST(DiagrammRaster, EineAchseAlsLinienMitBand)
{
    Daten d;
    Fuellen(d, 1);
    const Rasterdiagramm diagramm(d.raster, "Raster");
    for (const QSize groesse : Groessen) {
        const QImage bild = Malen(groesse, diagramm);
        const std::string wo = std::to_string(groesse.width()) + "x" + std::to_string(groesse.height());
        EXPECT_GT(Pixel(bild, QColor(31, 78, 156)), groesse.width() / 8) << wo << ": the measured line";
        EXPECT_GT(Pixel(bild, Erwartungsfarbe), groesse.width() / 8) << wo << ": the expected line";
    }
}

TEST(DiagrammRaster, WaermefarbeVonRotUeberGelbNachGruen)
{
    EXPECT_EQ(Waermefarbe(0), QColor(165, 0, 38));
    EXPECT_EQ(Waermefarbe(0.5), QColor(255, 255, 191));
    EXPECT_EQ(Waermefarbe(1), QColor(0, 104, 55));
    EXPECT_EQ(Waermefarbe(std::numeric_limits<double>::quiet_NaN()), Waermefarbe(0.5));
}

TEST(DiagrammRaster, TarvelloSimZeichnetPngUndSvg)
{
    const Testordner ordner;
    const std::vector<std::string> lauf = {"--seed", "3", "--sitzungen", "200", "--coups", "300", "--raster",
                                           "maxverlust=40..100/20", "--raster", "sitzungsverlust=50..150/50"};
    std::vector<std::string> png = lauf;
    png.insert(png.end(), {"--diagramm", ordner / "r.png"});
    const Programmlauf p = Programmlauf::Starten(TARVELLO_SIM, png);
    ASSERT_EQ(p.Status, 0) << p.Fehler;
    const QImage bild(QString::fromStdString(ordner / "r.png"));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(1200, 600));
    EXPECT_GT(Pixel(bild, Waermefarbe(0)), 1000);
    EXPECT_GT(Pixel(bild, Waermefarbe(1)), 1000);

    std::vector<std::string> svg = lauf;
    svg.insert(svg.end(), {"--diagramm", ordner / "r.svg", "--json"});
    ASSERT_EQ(Programmlauf::Starten(TARVELLO_SIM, svg).Status, 0);
    const QSvgRenderer renderer(QString::fromStdString(ordner / "r.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(1200, 600));
    const std::string text = DateiLesen(ordner / "r.svg");
    EXPECT_NE(text.find("Raster maxverlust × sitzungsverlust über 200 Sitzungen zu je 300 Coups"), std::string::npos);
}

}  // namespace
