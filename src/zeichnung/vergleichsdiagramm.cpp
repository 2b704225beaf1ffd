/*
 * Draws the variants of a comparison as percentile bands with median lines in one shared frame.
 * Zeichnen builds the frame from size, title and legend, and Einteilen then fits its axes to the
 * data; only after that can values be mapped to pixels. Flaeche repeats these two steps without
 * painting, so it gives the plot area that Zeichnen uses for the same size. The chart keeps a
 * reference to the comparison, which must therefore outlive it.
 */
#include "zeichnung/vergleichsdiagramm.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace tarvello::zeichnung {
namespace {

// Positions in TarvelloFaecherspalte.Perzentile.
constexpr int P25 = 1, P50 = 2, P75 = 3;

// The bands let the others shine through.
constexpr int Bandtransparenz = 48;

}  // namespace

// The colours repeat after eight variants: index 8 gets the same one as index 0.
QColor Variantenfarbe(std::size_t index)
{
    static const std::array<QColor, 8> farben = {
        QColor(31, 78, 156),  QColor(214, 96, 26),  QColor(44, 140, 60),  QColor(148, 52, 140),
        QColor(20, 140, 150), QColor(140, 100, 40), QColor(200, 40, 90),  QColor(90, 90, 90),
    };
    return farben[index % farben.size()];
}

Vergleichsdiagramm::Vergleichsdiagramm(const TarvelloVergleich& vergleich, QString titel)
    : vergleich_(vergleich), titel_(std::move(titel))
{
}

std::vector<Legendenposten> Vergleichsdiagramm::Legende() const
{
    std::vector<Legendenposten> legende;
    for (size_t v = 0; v < vergleich_.AnzahlVarianten; ++v) {
        // A missing name array or a null entry gives an empty name, so the legend entry still
        // appears with its number.
        const QString name = QString::fromUtf8(vergleich_.Namen && vergleich_.Namen[v] ? vergleich_.Namen[v] : "");
        legende.push_back({QString("Variante %1: %2").arg(v + 1).arg(name), Variantenfarbe(v), Legendensymbol::Linie});
    }
    legende.push_back({"Linie: Median, hell: 25 bis 75 % der Sitzungen", QColor(190, 190, 190), Legendensymbol::Flaeche});
    return legende;
}

void Vergleichsdiagramm::Zeichnen(QPainter& maler, const QSize& groesse) const
{
    Diagrammrahmen rahmen(groesse, titel_, Legende());
    Einteilen(rahmen);
    rahmen.HintergrundUndTitel(maler);
    rahmen.Legende(maler);
    rahmen.Achsen(maler, Rahmenlage::UeberDenKurven);
    // All bands come before the first median, so that no variant's band tints another variant's
    // line.
    for (size_t v = 0; v < vergleich_.AnzahlVarianten; ++v)
        Band(maler, rahmen, vergleich_.Varianten[v], Variantenfarbe(v));
    for (size_t v = 0; v < vergleich_.AnzahlVarianten; ++v)
        Median(maler, rahmen, vergleich_.Varianten[v], Variantenfarbe(v));
    maler.save();
    // Drawn last, so that the frame's edge lies over the bands and lines that reach it.
    rahmen.Rahmen(maler);
    maler.restore();
}

QRectF Vergleichsdiagramm::Flaeche(const QSize& groesse) const
{
    Diagrammrahmen rahmen(groesse, titel_, Legende());
    Einteilen(rahmen);
    return rahmen.Flaeche();
}

// The bands of all variants and their start balances lie in the balance axis.
void Vergleichsdiagramm::Einteilen(Diagrammrahmen& rahmen) const
{
    // The first variant's start balance replaces these zeros, so zero is not forced into the axis:
    // balances from 900 to 1200 give a range of just that. The coups begin at 1, which keeps the
    // coup axis from having no length when nothing was played.
    double tief = 0, hoch = 0;
    int64_t coups = 1;
    for (size_t v = 0; v < vergleich_.AnzahlVarianten; ++v) {
        const TarvelloFaecher& f = vergleich_.Varianten[v];
        const double start = static_cast<double>(f.Anfangssaldo);
        tief = v == 0 ? start : std::min(tief, start);
        hoch = v == 0 ? start : std::max(hoch, start);
        for (size_t i = 0; i < f.AnzahlSpalten; ++i) {
            tief = std::min(tief, f.Spalten[i].Perzentile[P25]);
            hoch = std::max(hoch, f.Spalten[i].Perzentile[P75]);
        }
        coups = std::max(coups, f.Coups);
    }
    rahmen.Einteilen(tief, hoch, coups, 0);
}

// The outline runs along the 25th percentile from left to right and back along the 75th, which
// closes into one area.
void Vergleichsdiagramm::Band(QPainter& maler, const Diagrammrahmen& rahmen, const TarvelloFaecher& faecher,
                              const QColor& farbe) const
{
    if (faecher.AnzahlSpalten == 0) return;
    QPainterPath band;
    for (size_t i = 0; i < faecher.AnzahlSpalten; ++i) {
        const TarvelloFaecherspalte& s = faecher.Spalten[i];
        const QPointF punkt(rahmen.Xpos(static_cast<double>(s.Coup)), rahmen.Ypos(s.Perzentile[P25]));
        if (i == 0) band.moveTo(punkt); else band.lineTo(punkt);
    }
    // The test comes before the decrement, so the unsigned index stops after 0 instead of wrapping
    // round.
    for (size_t i = faecher.AnzahlSpalten; i-- > 0;) {
        const TarvelloFaecherspalte& s = faecher.Spalten[i];
        band.lineTo(rahmen.Xpos(static_cast<double>(s.Coup)), rahmen.Ypos(s.Perzentile[P75]));
    }
    band.closeSubpath();
    QColor hell = farbe;
    hell.setAlpha(Bandtransparenz);
    maler.save();
    maler.setClipRect(rahmen.Flaeche());
    maler.setPen(Qt::NoPen);
    maler.setBrush(hell);
    maler.drawPath(band);
    maler.restore();
}

void Vergleichsdiagramm::Median(QPainter& maler, const Diagrammrahmen& rahmen, const TarvelloFaecher& faecher,
                                const QColor& farbe) const
{
    QPainterPath median;
    for (size_t i = 0; i < faecher.AnzahlSpalten; ++i) {
        const TarvelloFaecherspalte& s = faecher.Spalten[i];
        const QPointF punkt(rahmen.Xpos(static_cast<double>(s.Coup)), rahmen.Ypos(s.Perzentile[P50]));
        if (i == 0) median.moveTo(punkt); else median.lineTo(punkt);
    }
    maler.save();
    // One pixel wider than the plot, so that a line two pixels thick is not cut to half its width
    // where it runs along the edge.
    maler.setClipRect(rahmen.Flaeche().adjusted(-1, -1, 1, 1));
    maler.setBrush(Qt::NoBrush);
    QPen linie(farbe, 2);
    linie.setJoinStyle(Qt::RoundJoin);
    maler.setPen(linie);
    maler.drawPath(median);
    maler.restore();
}

}  // namespace tarvello::zeichnung
