/*
 * Turns a drawing into the bytes of a picture file. The caller's `malen` paints through a QPainter
 * opened here on an image or an SVG generator, and the result is collected in memory. Failures are
 * thrown as Diagrammfehler. TARVELLO_MIT_SVG decides at compile time whether SVG can be drawn.
 */
#include "zeichnung/bilddatei.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#if TARVELLO_MIT_SVG
#include <QSvgGenerator>
#endif

#include "zeichnung/diagrammfehler.h"

namespace tarvello::zeichnung {
namespace {

QByteArray AlsPng(const QSize& groesse, const std::function<void(QPainter&)>& malen)
{
    QImage bild(groesse, QImage::Format_RGB32);
    // QImage reports a failed allocation by being null, not by throwing.
    if (bild.isNull()) throw Diagrammfehler("Für das PNG-Bild reicht der Speicher nicht");
    // The pixels of a new QImage are uninitialised, so the background is filled before painting.
    bild.fill(Qt::white);
    {
        // The painter lives only in this block, so it has let go of the image before save() reads
        // it.
        QPainter maler(&bild);
        malen(maler);
    }
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) throw Diagrammfehler("Das PNG-Bild lässt sich nicht erzeugen");
    return bytes;
}

#if TARVELLO_MIT_SVG
// QSvgGenerator gives the size in millimetres; a picture of so many pixels
// says so in pixels, which every viewer reads alike.
QByteArray GroesseInPixeln(QByteArray svg, const QSize& groesse)
{
    const qsizetype anfang = svg.indexOf("<svg width=\"");
    const qsizetype ende = anfang < 0 ? -1 : svg.indexOf('\n', svg.indexOf("height=\"", anfang));
    if (ende < 0) throw Diagrammfehler("Das SVG-Bild hat keinen Kopf");
    // Replaces the text up to, but not including, the line break, so the attributes on the
    // following lines stay. A size of 800 x 600 gives width="800" height="600".
    const QByteArray kopf = "<svg width=\"" + QByteArray::number(groesse.width()) + "\" height=\"" +
                            QByteArray::number(groesse.height()) + "\"";
    return svg.replace(anfang, ende - anfang, kopf);
}

QByteArray AlsSvg(const QSize& groesse, const QString& titel, const std::function<void(QPainter&)>& malen)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    // With a view box as large as the picture, one unit of the drawing is one pixel of the size
    // written by GroesseInPixeln().
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(titel);
    svg.setDescription("Tarvello");
    svg.setResolution(96);
    QPainter maler;
    if (!maler.begin(&svg)) throw Diagrammfehler("Das SVG-Bild lässt sich nicht erzeugen");
    malen(maler);
    // The generator writes its document when painting ends, so the buffer must not be read
    // earlier.
    maler.end();
    return GroesseInPixeln(puffer.data(), groesse);
}
#else
// Has the same parameters as the drawing variant, so Bilddatei() compiles unchanged in both
// builds.
QByteArray AlsSvg(const QSize&, const QString&, const std::function<void(QPainter&)>&)
{
    throw Diagrammfehler("Unter Windows zeichnet dieses Programm Diagramme nur als PNG, nicht als SVG");
}
#endif

}  // namespace

QByteArray Bilddatei(Bildformat format, const QSize& groesse, const QString& titel,
                     const std::function<void(QPainter&)>& malen)
{
    return format == Bildformat::Svg ? AlsSvg(groesse, titel, malen) : AlsPng(groesse, malen);
}

}  // namespace tarvello::zeichnung
