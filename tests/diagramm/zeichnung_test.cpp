// The drawing library as a window uses it: a chart painted straight onto a
// QPainter of any size, from the plain-C series.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <vector>

#include "zeichnung/faecherdiagramm.h"
#include "zeichnung/saldodiagramm.h"

namespace {

using namespace tarvello::zeichnung;

const QColor Saldofarbe(31, 78, 156);  // the balance, and the fan's median

int Pixel(const QImage& bild, const QColor& farbe)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) anzahl += bild.pixelColor(x, y) == farbe;
    return anzahl;
}

QImage Malen(const QSize& groesse, const std::function<void(QPainter&)>& malen)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    malen(maler);
    return bild;
}

TEST(DiagrammZeichnung, BeideDiagrammeAufJedenMalerInJederGroesse)
{
    // A balance that climbs by one piece a coup for 100 coups.
    std::vector<TarvelloSaldospalte> spalten(100);
    for (int i = 0; i < 100; ++i) {
        TarvelloSaldospalte& s = spalten[static_cast<std::size_t>(i)];
        s.ErsterCoup = s.LetzterCoup = i + 1;
        s.SaldoErster = s.SaldoLetzter = s.SaldoMin = s.SaldoMax = 1000 + i + 1;
        s.Erwartung = 1000 - (i + 1) / 37.0;
        s.Anfangssaldo = 1000;
    }
    const TarvelloSaldoverlauf verlauf{spalten.data(), spalten.size(), 100, 1000};
    const Saldodiagramm saldo(verlauf, "Saldo");

    // A fan that opens around the start balance.
    std::vector<TarvelloFaecherspalte> faecher(11);
    for (int i = 0; i <= 10; ++i)
        faecher[static_cast<std::size_t>(i)] = {i * 10, {1000.0 - 9 * i, 1000.0 - 4 * i, 1000, 1000.0 + 4 * i, 1000.0 + 9 * i},
                                                1000 - i * 10 / 37.0};
    const TarvelloFaecher daten{faecher.data(), faecher.size(), 100, 50, 1000};
    const Faecherdiagramm faecherbild(daten, "Fächer");

    for (const QSize groesse : {QSize(320, 240), QSize(1000, 700), QSize(2400, 600)}) {
        const QImage s = Malen(groesse, [&](QPainter& maler) { saldo.Zeichnen(maler, groesse); });
        EXPECT_GT(Pixel(s, Saldofarbe), 20) << groesse.width() << "x" << groesse.height();
        const QImage f = Malen(groesse, [&](QPainter& maler) { faecherbild.Zeichnen(maler, groesse); });
        EXPECT_GT(Pixel(f, QColor(199, 215, 238)), groesse.width()) << groesse.width() << "x" << groesse.height();
    }
}

}  // namespace
