#include "zeichnung/bilddatei.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

#include "zeichnung/dateifehler.h"
#include "zeichnung/diagrammfehler.h"

namespace tarvello::zeichnung {
namespace {

bool IstSvg(std::string_view datei)
{
    if (datei.size() < 4) return false;
    std::string endung(datei.substr(datei.size() - 4));
    for (char& c : endung) c = static_cast<char>(c | 0x20);
    return endung == ".svg";
}

[[noreturn]] void Schreibfehler(const char* datei, const std::string& grund)
{
    throw Diagrammfehler("Das Diagramm kann nicht nach '" + std::string(datei) + "' geschrieben werden: " + grund);
}

// The file, opened here so that a failure has its reason in German.
class Zieldatei {
public:
    explicit Zieldatei(const char* datei) : name_(datei)
    {
        const int fd = ::open(datei, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) Schreibfehler(datei, Dateifehlertext(errno));
        if (!datei_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            Schreibfehler(datei, "die Datei lässt sich nicht öffnen");
        }
    }

    QFile& Geraet() { return datei_; }

    void Schliessen()
    {
        datei_.flush();
        const bool ok = datei_.error() == QFileDevice::NoError;
        datei_.close();
        if (!ok) Schreibfehler(name_, "Schreibfehler");
    }

private:
    const char* name_;
    QFile datei_;
};

void AlsPng(Zieldatei& ziel, const QSize& groesse, const std::function<void(QPainter&)>& malen)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        malen(maler);
    }
    if (!bild.save(&ziel.Geraet(), "PNG")) throw Diagrammfehler("Das PNG-Bild lässt sich nicht erzeugen");
}

// QSvgGenerator gives the size in millimetres; a picture of so many pixels
// says so in pixels, which every viewer reads alike.
QByteArray GroesseInPixeln(QByteArray svg, const QSize& groesse)
{
    const qsizetype anfang = svg.indexOf("<svg width=\"");
    const qsizetype ende = anfang < 0 ? -1 : svg.indexOf('\n', svg.indexOf("height=\"", anfang));
    if (ende < 0) throw Diagrammfehler("Das SVG-Bild hat keinen Kopf");
    const QByteArray kopf = "<svg width=\"" + QByteArray::number(groesse.width()) + "\" height=\"" +
                            QByteArray::number(groesse.height()) + "\"";
    return svg.replace(anfang, ende - anfang, kopf);
}

void AlsSvg(Zieldatei& ziel, const QSize& groesse, const QString& titel, const std::function<void(QPainter&)>& malen)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(titel);
    svg.setDescription("Tarvello");
    svg.setResolution(96);
    QPainter maler;
    if (!maler.begin(&svg)) throw Diagrammfehler("Das SVG-Bild lässt sich nicht erzeugen");
    malen(maler);
    maler.end();
    const QByteArray text = GroesseInPixeln(puffer.data(), groesse);
    if (ziel.Geraet().write(text) != text.size()) throw Diagrammfehler("Das SVG-Bild lässt sich nicht schreiben");
}

}  // namespace

void BildSchreiben(const char* datei, const QSize& groesse, const QString& titel,
                   const std::function<void(QPainter&)>& malen)
{
    Zieldatei ziel(datei);
    if (IstSvg(datei))
        AlsSvg(ziel, groesse, titel, malen);
    else
        AlsPng(ziel, groesse, malen);
    ziel.Schliessen();
}

}  // namespace tarvello::zeichnung
