// The chart module's one entry point (see tarvello_diagramm.h): a thin
// plain-C wrapper around the drawing library (zeichnung/) for the
// command-line programs, which load it only for a chart.
//
// Drawn with QPainter, into a QImage for PNG and a QSvgGenerator for SVG,
// rather than with Qt Charts: the programs hand over a series already
// reduced to one column per pixel, which QPainter draws exactly as it is,
// the same code makes both formats, the module needs only Qt Gui and Qt
// Svg (no Widgets, no QApplication, no graphics scene), and a second chart
// kind (the simulator's percentile bands) is a few filled paths more.
//
// The picture is made in memory and handed back as bytes: the program
// writes the file through its own writer, which replaces an old file whole
// or not at all, and no library's message about a failed write (libpng
// prints its own) can reach standard error.

#include <QByteArray>
#include <QGuiApplication>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "diagramm/tarvello_diagramm.h"
#include "zeichnung/bilddatei.h"
#include "zeichnung/diagrammfehler.h"
#include "zeichnung/faecherdiagramm.h"
#include "zeichnung/rasterdiagramm.h"
#include "zeichnung/saldodiagramm.h"
#include "zeichnung/vergleichsdiagramm.h"

namespace {

namespace zeichnung = tarvello::zeichnung;
using zeichnung::Diagrammfehler;

void Pruefen(const TarvelloDiagramm* d)
{
    if (!d) throw Diagrammfehler("kein Diagramm angegeben");
    if (d->Schnittstelle != TARVELLO_DIAGRAMM_SCHNITTSTELLE)
        throw Diagrammfehler("Das Diagrammmodul passt nicht zu diesem Programm (Schnittstelle " +
                             std::to_string(d->Schnittstelle) + ", erwartet " +
                             std::to_string(TARVELLO_DIAGRAMM_SCHNITTSTELLE) + ")");
    if (d->Art != TARVELLO_DIAGRAMM_SALDO && d->Art != TARVELLO_DIAGRAMM_FAECHER && d->Art != TARVELLO_DIAGRAMM_VERGLEICH &&
        d->Art != TARVELLO_DIAGRAMM_RASTER)
        throw Diagrammfehler("unbekannte Diagrammart " + std::to_string(d->Art));
    if (d->Format != TARVELLO_DIAGRAMM_PNG && d->Format != TARVELLO_DIAGRAMM_SVG)
        throw Diagrammfehler("unbekanntes Bildformat " + std::to_string(d->Format));
    if (!d->Daten) throw Diagrammfehler("Diagramm ohne Daten");
    if (d->Breite < TARVELLO_DIAGRAMM_KLEINSTE_BREITE || d->Breite > TARVELLO_DIAGRAMM_GROESSTE_SEITE ||
        d->Hoehe < TARVELLO_DIAGRAMM_KLEINSTE_HOEHE || d->Hoehe > TARVELLO_DIAGRAMM_GROESSTE_SEITE)
        throw Diagrammfehler("Diagrammgröße " + std::to_string(d->Breite) + " × " + std::to_string(d->Hoehe) +
                             " außerhalb von " + std::to_string(TARVELLO_DIAGRAMM_KLEINSTE_BREITE) + " × " +
                             std::to_string(TARVELLO_DIAGRAMM_KLEINSTE_HOEHE) + " bis " +
                             std::to_string(TARVELLO_DIAGRAMM_GROESSTE_SEITE) + " × " +
                             std::to_string(TARVELLO_DIAGRAMM_GROESSTE_SEITE) + " Pixeln");
}

// Qt's own warnings (fonts, platform) are no business of the program's
// standard error.
void Schweigen(QtMsgType, const QMessageLogContext&, const QString&) {}

// The platform that draws without a display. On Windows its own: it opens
// no window either, and it finds Windows' fonts, which the offscreen
// platform would not look for there.
#ifdef _WIN32
constexpr char Plattform[] = "windows";
#else
constexpr char Plattform[] = "offscreen";
#endif

// Rendering into files needs no display. QT_QPA_PLATFORM is set to that
// platform when unset, and "-platform" with its name is passed as well,
// which wins over a platform set for other programs (xcb without a
// display would end the process). A QGuiApplication is created for the
// call when the host program has none; its arguments must outlive it, and
// it may take them apart, so each call has its own.
class QtUmgebung {
public:
    QtUmgebung() : alterHandler_(qInstallMessageHandler(Schweigen))
    {
        std::memcpy(plattformname_, Plattform, sizeof Plattform);
        if (QCoreApplication::instance()) return;
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", Plattform);
        anwendung_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~QtUmgebung()
    {
        anwendung_.reset();
        qInstallMessageHandler(alterHandler_);
    }
    QtUmgebung(const QtUmgebung&) = delete;
    QtUmgebung& operator=(const QtUmgebung&) = delete;

private:
    char name_[18] = "tarvello-diagramm";
    char platform_[10] = "-platform";
    char plattformname_[sizeof Plattform];
    char* argv_[4] = {name_, platform_, plattformname_, nullptr};
    int argc_ = 3;
    QtMessageHandler alterHandler_;
    std::unique_ptr<QGuiApplication> anwendung_;
};

void Melden(const std::string& text, char* fehler, size_t groesse)
{
    if (!fehler || groesse == 0) return;
    const size_t laenge = std::min(text.size(), groesse - 1);
    std::memcpy(fehler, text.data(), laenge);
    fehler[laenge] = '\0';
}

}  // namespace

#ifdef _WIN32
#define TARVELLO_DIAGRAMM_SICHTBAR __declspec(dllexport)
#else
#define TARVELLO_DIAGRAMM_SICHTBAR __attribute__((visibility("default")))
#endif

extern "C" TARVELLO_DIAGRAMM_SICHTBAR int tarvello_diagramm_bild(const TarvelloDiagramm* diagramm,
                                                                 TarvelloBildAnnehmen annehmen, void* ziel,
                                                                 char* fehler, size_t fehlergroesse)
{
    try {
        Pruefen(diagramm);
        if (!annehmen) throw Diagrammfehler("niemand nimmt das Bild an");
        const QtUmgebung qt;
        const QString titel = QString::fromUtf8(diagramm->Titel ? diagramm->Titel : "");
        const QSize groesse(diagramm->Breite, diagramm->Hoehe);
        const zeichnung::Bildformat format =
            diagramm->Format == TARVELLO_DIAGRAMM_SVG ? zeichnung::Bildformat::Svg : zeichnung::Bildformat::Png;
        QByteArray bild;
        if (diagramm->Art == TARVELLO_DIAGRAMM_RASTER) {
            const auto& raster = *static_cast<const TarvelloRaster*>(diagramm->Daten);
            const zeichnung::Rasterdiagramm rasterbild(raster, titel);
            bild = zeichnung::Bilddatei(format, groesse, titel,
                                        [&](QPainter& maler) { rasterbild.Zeichnen(maler, groesse); });
        } else if (diagramm->Art == TARVELLO_DIAGRAMM_VERGLEICH) {
            const auto& vergleich = *static_cast<const TarvelloVergleich*>(diagramm->Daten);
            const zeichnung::Vergleichsdiagramm vergleichsbild(vergleich, titel);
            bild = zeichnung::Bilddatei(format, groesse, titel,
                                        [&](QPainter& maler) { vergleichsbild.Zeichnen(maler, groesse); });
        } else if (diagramm->Art == TARVELLO_DIAGRAMM_FAECHER) {
            const auto& faecher = *static_cast<const TarvelloFaecher*>(diagramm->Daten);
            const zeichnung::Faecherdiagramm faecherbild(faecher, titel);
            bild = zeichnung::Bilddatei(format, groesse, titel,
                                        [&](QPainter& maler) { faecherbild.Zeichnen(maler, groesse); });
        } else {
            const auto& verlauf = *static_cast<const TarvelloSaldoverlauf*>(diagramm->Daten);
            const zeichnung::Saldodiagramm saldobild(verlauf, titel);
            bild = zeichnung::Bilddatei(format, groesse, titel,
                                        [&](QPainter& maler) { saldobild.Zeichnen(maler, groesse); });
        }
        annehmen(ziel, bild.constData(), static_cast<size_t>(bild.size()));
        return 0;
    } catch (const std::exception& e) {
        Melden(e.what(), fehler, fehlergroesse);
    } catch (...) {
        Melden("Das Diagramm misslang", fehler, fehlergroesse);
    }
    return 1;
}
