#include "zeichnung/saldodiagramm.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tarvello::zeichnung {
namespace {

const QColor Saldofarbe(31, 78, 156);
const QColor Bahnfarbe(244, 244, 244);
const std::array<QColor, TARVELLO_NEUSTARTREGELN> Regelfarben = {QColor(230, 140, 0), QColor(200, 0, 90),
                                                                 QColor(30, 150, 60)};
const std::array<const char*, TARVELLO_NEUSTARTREGELN> Regelnamen = {"32 Neustartgrenze", "33 Verlustgrenze",
                                                                     "34 Gewinnstop"};
const std::array<const char*, TARVELLO_NEUSTARTREGELN> Regelnummern = {"32", "33", "34"};

std::vector<Legendenposten> AlleLegendenposten()
{
    std::vector<Legendenposten> posten = {{"Saldo", Saldofarbe, Legendensymbol::Linie},
                                          {AnfangssaldoText, Anfangsfarbe, Legendensymbol::Linie},
                                          {ErwartungText, Erwartungsfarbe, Legendensymbol::Gestrichelt}};
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel)
        posten.push_back({QString("Neustart ") + Regelnamen[regel], Regelfarben[regel], Legendensymbol::Marke});
    return posten;
}

// The restart lanes' height, the space between two lanes, and the gap
// above the first, which keeps them clear of the lowest balance number.
struct Bahnmasse {
    double Hoehe, Abstand, Luecke;
};

Bahnmasse BahnmasseFuer(const Diagrammrahmen& rahmen)
{
    return {std::max(5.0, std::round(rahmen.Grund() * 0.6)), 2, std::round(rahmen.Zeilenhoehe() / 2 + 3)};
}

// The lane numbers are smaller than the axis numbers, as the lanes are
// narrower than a line of text.
QFont Kleinschrift(const Diagrammrahmen& rahmen)
{
    QFont klein = rahmen.Schrift();
    klein.setPixelSize(std::max(8, static_cast<int>(rahmen.Grund()) - 2));
    return klein;
}

}  // namespace

Saldodiagramm::Saldodiagramm(const TarvelloSaldoverlauf& verlauf, QString titel)
    : verlauf_(verlauf), titel_(std::move(titel))
{
}

void Saldodiagramm::Zeichnen(QPainter& maler, const QSize& groesse) const
{
    Diagrammrahmen rahmen(groesse, titel_, AlleLegendenposten());
    const Bahnen bahnen = Einteilen(rahmen);
    rahmen.HintergrundUndTitel(maler);
    rahmen.Legende(maler);
    rahmen.Achsen(maler, Rahmenlage::UnterDenKurven);
    Bahnhintergrund(maler, rahmen, bahnen);
    if (verlauf_.Coups == 0) KeineCoups(maler, rahmen);
    const std::vector<Pixelspalte> spalten = Verdichten(rahmen.Flaeche());
    Neustartbahnen(maler, rahmen, bahnen, spalten);
    Kurven(maler, rahmen, spalten);
}

// The balance, start balance and expectation all lie in the balance axis;
// the lanes go between the plot and the coup numbers.
Saldodiagramm::Bahnen Saldodiagramm::Einteilen(Diagrammrahmen& rahmen) const
{
    double tief = static_cast<double>(verlauf_.Startsaldo), hoch = tief;
    for (size_t i = 0; i < verlauf_.AnzahlSpalten; ++i) {
        const TarvelloSaldospalte& s = verlauf_.Spalten[i];
        tief = std::min({tief, static_cast<double>(s.SaldoMin), s.Erwartung, static_cast<double>(s.Anfangssaldo)});
        hoch = std::max({hoch, static_cast<double>(s.SaldoMax), s.Erwartung, static_cast<double>(s.Anfangssaldo)});
    }
    const Bahnmasse masse = BahnmasseFuer(rahmen);
    rahmen.Einteilen(tief, hoch, verlauf_.Coups, TARVELLO_NEUSTARTREGELN * (masse.Hoehe + masse.Abstand) + masse.Luecke);

    const QRectF& f = rahmen.Flaeche();
    Bahnen bahnen;
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel)
        bahnen[regel] =
            QRectF(f.left(), f.bottom() + masse.Luecke + regel * (masse.Hoehe + masse.Abstand), f.width(), masse.Hoehe);
    rahmen.CoupzahlenAb(bahnen.back().bottom() + 4);
    return bahnen;
}

// Each lane in a light grey with its rule's number left of it.
void Saldodiagramm::Bahnhintergrund(QPainter& maler, const Diagrammrahmen& rahmen, const Bahnen& bahnen) const
{
    const double links = rahmen.Flaeche().left();
    maler.setFont(Kleinschrift(rahmen));
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel) {
        const QRectF& bahn = bahnen[regel];
        maler.fillRect(bahn, Bahnfarbe);
        maler.setPen(Regelfarben[regel]);
        maler.drawText(QRectF(0, bahn.top() - 4, links - 8, bahn.height() + 8), Qt::AlignRight | Qt::AlignVCenter,
                       Regelnummern[regel]);
    }
}

// An empty list still gives a chart, which says why it shows no balance.
void Saldodiagramm::KeineCoups(QPainter& maler, const Diagrammrahmen& rahmen) const
{
    maler.setFont(rahmen.Schrift());
    maler.setPen(Textfarbe);
    maler.drawText(rahmen.Flaeche(), Qt::AlignCenter, "keine Coups gespielt");
}

// The series' columns by the pixel column they fall into: a column belongs
// where its middle coup lies. A pixel column's curve is drawn at the middle
// of its coups.
std::vector<Saldodiagramm::Pixelspalte> Saldodiagramm::Verdichten(const QRectF& flaeche) const
{
    std::vector<Pixelspalte> pixel;
    const double coups = static_cast<double>(std::max<int64_t>(1, verlauf_.Coups));
    const auto breite = static_cast<long long>(std::ceil(flaeche.width()));
    long long letzte = -1;
    double vonCoup = 0;
    for (size_t i = 0; i < verlauf_.AnzahlSpalten; ++i) {
        const TarvelloSaldospalte& s = verlauf_.Spalten[i];
        const double mitte = (static_cast<double>(s.ErsterCoup) + static_cast<double>(s.LetzterCoup)) / 2;
        const long long index =
            std::clamp(static_cast<long long>(std::floor(mitte / coups * flaeche.width())), 0LL, breite - 1);
        if (index != letzte) {
            pixel.push_back({0, s});
            vonCoup = static_cast<double>(s.ErsterCoup);
            letzte = index;
        } else {
            TarvelloSaldospalteAnhaengen(&pixel.back().Werte, &s);
        }
        pixel.back().X = flaeche.left() + (vonCoup + static_cast<double>(s.LetzterCoup)) / 2 / coups * flaeche.width();
    }
    return pixel;
}

void Saldodiagramm::Kurven(QPainter& maler, const Diagrammrahmen& rahmen, const std::vector<Pixelspalte>& spalten) const
{
    maler.save();
    maler.setClipRect(rahmen.Flaeche().adjusted(-1, -1, 1, 1));
    maler.setBrush(Qt::NoBrush);
    const double start = static_cast<double>(verlauf_.Startsaldo);
    const double x0 = rahmen.Flaeche().left();

    // The start balance, in steps where a directive changed it.
    QPainterPath anfang;
    double stufe = spalten.empty() ? start : static_cast<double>(spalten.front().Werte.Anfangssaldo);
    anfang.moveTo(x0, rahmen.Ypos(stufe));
    for (const Pixelspalte& p : spalten) {
        if (static_cast<double>(p.Werte.Anfangssaldo) == stufe) continue;
        anfang.lineTo(p.X, rahmen.Ypos(stufe));
        stufe = static_cast<double>(p.Werte.Anfangssaldo);
        anfang.lineTo(p.X, rahmen.Ypos(stufe));
    }
    anfang.lineTo(rahmen.Flaeche().right(), rahmen.Ypos(stufe));
    maler.setPen(QPen(Anfangsfarbe, 1.2));
    maler.drawPath(anfang);

    QPainterPath erwartung;
    erwartung.moveTo(x0, rahmen.Ypos(start));
    for (const Pixelspalte& p : spalten) erwartung.lineTo(p.X, rahmen.Ypos(p.Werte.Erwartung));
    QPen gestrichelt(Erwartungsfarbe, 1.4);
    gestrichelt.setStyle(Qt::DashLine);
    maler.setPen(gestrichelt);
    maler.drawPath(erwartung);

    // Within a pixel column the line runs from the first balance through the
    // lowest and the highest to the last: one stroke from minimum to maximum.
    QPainterPath saldo;
    saldo.moveTo(x0, rahmen.Ypos(start));
    for (const Pixelspalte& p : spalten) {
        saldo.lineTo(p.X, rahmen.Ypos(static_cast<double>(p.Werte.SaldoErster)));
        saldo.lineTo(p.X, rahmen.Ypos(static_cast<double>(p.Werte.SaldoMin)));
        saldo.lineTo(p.X, rahmen.Ypos(static_cast<double>(p.Werte.SaldoMax)));
        saldo.lineTo(p.X, rahmen.Ypos(static_cast<double>(p.Werte.SaldoLetzter)));
    }
    QPen linie(Saldofarbe, 1.3);
    linie.setJoinStyle(Qt::RoundJoin);
    linie.setCapStyle(Qt::RoundCap);
    maler.setPen(linie);
    maler.drawPath(saldo);
    maler.restore();
}

// One mark per pixel column in which a rule restarted, however often; on
// whole pixels, so that the marks stay sharp.
void Saldodiagramm::Neustartbahnen(QPainter& maler, const Diagrammrahmen& rahmen, const Bahnen& bahnen,
                                   const std::vector<Pixelspalte>& spalten) const
{
    const double breite = std::clamp(std::round(rahmen.Flaeche().width() / rahmen.Coups()), 1.0, 3.0);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel) {
        const QRectF& bahn = bahnen[regel];
        for (const Pixelspalte& p : spalten)
            if (p.Werte.Neustarts[regel] > 0)
                maler.fillRect(QRectF(std::floor(p.X - breite / 2 + 0.5), std::round(bahn.top()), breite,
                                      std::round(bahn.height())),
                               Regelfarben[regel]);
    }
    maler.restore();
}

}  // namespace tarvello::zeichnung
