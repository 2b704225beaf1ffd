#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "zeichnung/skala.h"

class QPainter;
class QSize;

namespace tarvello::zeichnung {

// Colours both charts use, so that the balance chart and the fan chart
// read alike side by side.
inline const QColor Anfangsfarbe(110, 110, 110);
inline const QColor Erwartungsfarbe(178, 34, 34);
inline const QColor Gitterfarbe(228, 228, 228);
inline const QColor Rahmenfarbe(170, 170, 170);
inline const QColor Textfarbe(35, 35, 35);

// The legend texts both charts share.
inline constexpr const char* AnfangssaldoText = "Anfangssaldo";
inline constexpr const char* ErwartungText = "Erwartung der Bank (-1/37 je Stück)";

// How a legend entry shows what it stands for.
enum class Legendensymbol { Linie, Gestrichelt, Marke, Flaeche };

struct Legendenposten {
    QString Text;
    QColor Farbe;
    Legendensymbol Art;
};

// Where the plot's frame goes in the drawing order: under the chart's
// curves, or over them, drawn by the chart with Rahmen() after its bands
// (which would otherwise cover it).
enum class Rahmenlage { UnterDenKurven, UeberDenKurven };

// The frame of a chart of the balance over the coups: the fonts, the title,
// the legend, the plot area with its balance and coup axes (ticks at round
// steps, German numbers, a grid) and the axis titles. The chart draws its
// own data into Flaeche() with Xpos() and Ypos().
class Diagrammrahmen {
public:
    // Fonts, title and legend for a picture of `groesse`.
    Diagrammrahmen(const QSize& groesse, QString titel, std::vector<Legendenposten> legende);

    // Lays out the plot for balances from `tief` to `hoch` over `coups`
    // coups, keeping `freiUnten` pixels free below it for the chart. The
    // coup axis starts after `vorCoups` coups (a part of a permanence).
    void Einteilen(double tief, double hoch, int64_t coups, double freiUnten, int64_t vorCoups = 0);
    // The coup numbers go from `oben` down, when the chart has drawn
    // something of its own below the plot.
    void CoupzahlenAb(double oben) { coupzahlen_ = oben; }
    // The axes' titles for a chart over something else than the coups: the
    // horizontal one, and for the vertical one the longest that fits first.
    void AchsentitelSetzen(QString x, std::vector<QString> y)
    {
        xTitel_ = std::move(x);
        yTitel_ = std::move(y);
    }

    double Grund() const { return grund_; }  // the text size all sizes follow
    const QFont& Schrift() const { return schrift_; }
    double Zeilenhoehe() const { return zeile_; }  // of a line in Schrift()
    const QRectF& Flaeche() const { return flaeche_; }
    double Coups() const { return coups_; }
    double Xpos(double coup) const { return flaeche_.left() + (coup - vor_) / coups_ * flaeche_.width(); }
    double Ypos(double saldo) const { return flaeche_.bottom() - y_.Anteil(saldo) * flaeche_.height(); }

    void HintergrundUndTitel(QPainter& maler) const;
    void Legende(QPainter& maler) const;
    void Achsen(QPainter& maler, Rahmenlage lage) const;
    void Rahmen(QPainter& maler) const;

private:
    QFont Titelschrift() const;
    int Legendenzeilen(double breite) const;
    double Postenbreite(const Legendenposten& posten) const;
    void Symbol(QPainter& maler, const Legendenposten& posten, double x, double y) const;
    Skala Saldoskala(double tief, double hoch, int hoechstens) const;
    void Saldoachse(QPainter& maler) const;
    void Coupachse(QPainter& maler) const;
    void Achsentitel(QPainter& maler) const;

    double breite_, hoehe_, grund_;
    QString titel_;
    std::vector<Legendenposten> legende_;
    QFont schrift_, titelschrift_;
    double zeile_;
    QRectF titelfeld_, legendenfeld_, flaeche_;
    double coupzahlen_ = 0;  // top of the coup numbers
    Skala x_, y_;
    double coups_ = 1;
    double vor_ = 0;  // coups before the axis starts
    QString xTitel_ = "Coup";
    std::vector<QString> yTitel_ = {QString::fromUtf8("Saldo (Stück)"), "Saldo"};
};

}  // namespace tarvello::zeichnung
