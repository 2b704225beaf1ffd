/*
 * Turns results into file contents: the three Berichtsinhalt overloads build CSV text in a local
 * string and return it as bytes, leaving the writing to the caller, while DiagrammAblegen hands
 * its picture on to be written. Lists of lines and comparison tables go through the two Block
 * overloads, which end with an empty line so that blocks can follow one another. A chart is
 * painted into memory and reaches DateiAblegen only after painting has ended.
 */
#include "auswertung/berichtsexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#if TARVELLO_MIT_SVG
#include <QSvgGenerator>
#endif

#include "auswertung/backtestbefund.h"
#include "auswertung/dateiablage.h"
#include "auswertung/simulationsbefund.h"
#include "auswertung/vergleichsbefund.h"
#include "bericht/statistikposten.h"

namespace tarvello::auswertung {
namespace {

// A CSV field: quoted when it holds the separator, a quote or a line end.
std::string Feld(const std::string& text)
{
    // A quote inside is doubled and the whole wrapped, so a;"b becomes "a;""b".
    if (text.find_first_of(";\"\n") == std::string::npos) return text;
    std::string feld = "\"";
    for (const char c : text) {
        if (c == '"') feld += '"';
        feld += c;
    }
    return feld + '"';
}

void Block(std::string& csv, const char* titel, const std::vector<bericht::Posten>& posten)
{
    // The title is written without Feld, so a caller must pass one free of semicolons, quotes and
    // line ends.
    csv += std::string(titel) + "\nPosten;Wert;Bemerkung\n";
    for (const bericht::Posten& p : posten) csv += Feld(p.Name) + ';' + Feld(p.Wert) + ';' + Feld(p.Bemerkung) + '\n';
    csv += '\n';
}

void Block(std::string& csv, const char* titel, const bericht::Vergleichstabelle& tabelle)
{
    csv += std::string(titel) + "\nPosten";
    for (const std::string& kopf : tabelle.Kopf) csv += ';' + Feld(kopf);
    csv += '\n';
    for (const bericht::Vergleichszeile& zeile : tabelle.Zeilen) {
        csv += Feld(zeile.Name);
        for (const std::string& wert : zeile.Werte) csv += ';' + Feld(wert);
        csv += '\n';
    }
    csv += '\n';
}

}  // namespace

QByteArray Berichtsinhalt(const Backtestbefund& befund)
{
    const backtest::Statistik& s = befund.Statistik();
    std::string csv;
    Block(csv, "Statistik: Das System", bericht::SystemPosten(s));
    Block(csv, "Statistik: Die Permanenz", bericht::PermanenzPosten(s));
    // This table has no title line; the empty line that closed the block before sets it apart. A
    // separator goes before each column but the first.
    for (std::size_t spalte = 0; spalte < bericht::Zahlenspalten.size(); ++spalte)
        csv += std::string(spalte ? ";" : "") + std::string(bericht::Zahlenspalten[spalte]);
    csv += '\n';
    for (const bericht::Zahlenzeile& zeile : bericht::Zahlentafel(s)) {
        for (std::size_t spalte = 0; spalte < zeile.size(); ++spalte)
            csv += (spalte ? ";" : "") + Feld(zeile[spalte].Text);
        csv += '\n';
    }
    return QByteArray::fromStdString(csv);
}

QByteArray Berichtsinhalt(const Simulationsbefund& befund)
{
    std::string csv;
    Block(csv, "Tarvello-Simulation", befund.Posten());
    return QByteArray::fromStdString(csv);
}

QByteArray Berichtsinhalt(const Vergleichsbefund& befund)
{
    std::string csv;
    Block(csv, "Tarvello-Vergleich: Varianten", befund.Varianten());
    Block(csv, "Tarvello-Vergleich: Gepaarte Differenzen zur Referenz (Variante 1)", befund.Differenzen());
    return QByteArray::fromStdString(csv);
}

QString DiagrammAblegen(const QString& pfad, const QSize& groesse,
                        const std::function<void(QPainter&, const QSize&)>& malen)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
#if TARVELLO_MIT_SVG
    // The ending is compared in lower case, so plot.SVG counts as svg. The else before the endif
    // joins this branch to the PNG test, which starts the chain itself in a build without SVG.
    if (QFileInfo(pfad).suffix().toLower() == QStringLiteral("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(QStringLiteral("Saldoverlauf"));
        QPainter maler(&svg);
        malen(maler, groesse);
    } else
#endif
    if (QFileInfo(pfad).suffix().toLower() == QStringLiteral("png")) {
        QImage bild(groesse, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and this format has no transparency, so the ground
        // must be filled before painting.
        bild.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is saved.
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            malen(maler, groesse);
        }
        bild.save(&puffer, "PNG");
    } else {
        return QString::fromUtf8(TARVELLO_MIT_SVG ? "'%1': ein Diagramm wird als .png oder .svg gespeichert."
                                                  : "'%1': ein Diagramm wird unter Windows als .png gespeichert.")
            .arg(QFileInfo(pfad).fileName());
    }
    return DateiAblegen(pfad, puffer.data());
}

}  // namespace tarvello::auswertung
