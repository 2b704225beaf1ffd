/*
 * Ties four pages in a tab widget to the menus, file dialogs, drag and drop and stored settings.
 * Every way of opening a file ends in OeffnenUndAuswerten, which works on the backtest page
 * whichever page is shown. Exports take the page shown through Aktuelle and do nothing while it
 * holds no result. Errors travel as text, where an empty string means there is nothing to tell,
 * and Melden turns the rest into a message box. Folder, recent files, page and geometry are read
 * at the end of construction and written back on closing.
 */
#include "auswertung/auswertungsfenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>

#include "auswertung/backtestseite.h"
#include "auswertung/dateiablage.h"
#include "auswertung/diagrammfeld.h"
#include "auswertung/einstellung.h"
#include "auswertung/einstellungen.h"
#include "auswertung/handbuch.h"
#include "auswertung/protokolllauf.h"
#include "auswertung/rasterseite.h"
#include "auswertung/simulationsseite.h"
#include "auswertung/vergleichsseite.h"
#include "zeichnung/diagrammfehler.h"

namespace tarvello::auswertung {
namespace {

// An empty answer means nothing usable: no data, no addresses, or only addresses that are not
// local files. dragEnterEvent and dropEvent both ask here, so they agree on what the window takes.
QString ErsteLokaleDatei(const QMimeData* daten)
{
    if (!daten || !daten->hasUrls()) return {};
    for (const QUrl& adresse : daten->urls())
        if (adresse.isLocalFile()) return adresse.toLocalFile();
    return {};
}

// The window's own settings; a page keeps its own under its name.
const Einstellung Geometrie{QStringLiteral("fenster/geometrie"), QByteArray(), {}};
// Shared by the open and save dialogs; while it is empty they start in the home folder.
const Einstellung Ordner{QStringLiteral("dateien/ordner"), QString(), {}};
// The check turns down a stored list with more than ZuletztHoechstens entries.
const Einstellung Zuletzt{QStringLiteral("dateien/zuletzt"), QStringList(),
                          [](const QVariant& wert) { return wert.toStringList().size() <= ZuletztHoechstens; }};

}  // namespace

// seiten_ copies the four page pointers, so those members must be declared before it: C++
// initialises in the order of declaration, not of this list.
Auswertungsfenster::Auswertungsfenster(QWidget* eltern)
    : QMainWindow(eltern),
      reiter_(new QTabWidget),
      backtest_(new Backtestseite),
      simulation_(new Simulationsseite),
      vergleich_(new Vergleichsseite),
      raster_(new Rasterseite),
      seiten_{backtest_, simulation_, vergleich_, raster_},
      protokoll_(new Protokolllauf(this))
{
    setWindowTitle(QString::fromUtf8(Fenstertitel));
    setAcceptDrops(true);
    // The order of seiten_ is the order of the tabs, and its first page is the default in
    // Seitenwahl.
    for (Seite* seite : seiten_) reiter_->addTab(seite, seite->Reitertext());
    reiter_->setAccessibleName(QStringLiteral("Seiten"));
    setCentralWidget(reiter_);
    Menues();
    connect(backtest_, &Backtestseite::Geoeffnet, this, &Auswertungsfenster::Merken);
    // A simulated session is replayed on the backtest page: the page must have taken over the
    // source before Auswerten runs on it.
    connect(simulation_, &Simulationsseite::SitzungNachspielen, this, [this](const Permanenzquelle& quelle) {
        reiter_->setCurrentWidget(backtest_);
        backtest_->Uebernehmen(quelle);
        backtest_->Auswerten();
    });
    connect(protokoll_, &Protokolllauf::Beendet, this, &Auswertungsfenster::ProtokollGemeldet);
    // The size for a first start. It comes before the settings are read, because a stored geometry
    // replaces it and an empty one leaves it alone.
    resize(1100, 800);
    EinstellungenLesen();
}

Auswertungsfenster::~Auswertungsfenster() = default;

void Auswertungsfenster::Menues()
{
    // Keeps the menu bar inside the window, also on desktops that would move it to a global bar.
    menuBar()->setNativeMenuBar(false);
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* oeffnen = datei->addAction(QStringLiteral("Ö&ffnen…"), this, &Auswertungsfenster::OeffnenFragen);
    oeffnen->setShortcut(QKeySequence::Open);
    zuletzt_ = datei->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    // The submenu is filled each time it opens, so Merken need not touch it when the list changes.
    connect(zuletzt_, &QMenu::aboutToShow, this, &Auswertungsfenster::ZuletztZeigen);
    datei->addSeparator();
    datei->addAction(QStringLiteral("&Diagramm speichern…"), this, &Auswertungsfenster::DiagrammFragen);
    datei->addAction(QStringLiteral("&Bericht speichern…"), this, &Auswertungsfenster::BerichtFragen);
    datei->addAction(QStringLiteral("&Protokoll speichern…"), this, &Auswertungsfenster::ProtokollFragen);
    datei->addSeparator();
    QAction* beenden = datei->addAction(QStringLiteral("B&eenden"), this, &QWidget::close);
    beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    QAction* handbuch = hilfe->addAction(QStringLiteral("&Handbuch"), this,
                                         [this] { HandbuchZeigen(QCoreApplication::applicationDirPath()); });
    handbuch->setShortcut(QKeySequence(Qt::Key_F1));
    hilfe->addAction(QStringLiteral("Ü&ber Tarvello Auswertung…"), this, &Auswertungsfenster::UeberZeigen);
}

// HandbuchOeffnen answers with the reason when it fails; an empty text needs no box.
void Auswertungsfenster::HandbuchZeigen(const QString& programmordner)
{
    const QString fehler = HandbuchOeffnen(programmordner);
    if (!fehler.isEmpty()) QMessageBox::information(this, QString::fromUtf8(Fenstertitel), fehler);
}

void Auswertungsfenster::UeberZeigen()
{
    QMessageBox::about(this, QStringLiteral("Über Tarvello Auswertung"),
                       QStringLiteral("<p><b>Tarvello Auswertung %1</b></p>"
                                      "<p>Backtests, Simulationen, Vergleiche und Raster des Spielsystems "
                                      "von Tarvello.</p>"
                                      "<p>Quillmar Software</p>"
                                      "<p>Freie Software unter der GNU General Public License, Version 3 "
                                      "oder (nach Ihrer Wahl) jeder späteren Version.</p>")
                           .arg(QStringLiteral(TARVELLO_VERSION)));
}

// The cast holds because the constructor adds nothing but pages as tabs. A tab of another type
// would make it undefined behaviour.
Seite& Auswertungsfenster::Aktuelle() const { return *static_cast<Seite*>(reiter_->currentWidget()); }

void Auswertungsfenster::Starten(const QStringList& dateien)
{
    // Several files are refused as a whole rather than opening the first; without a file the
    // window just stays as it is.
    if (dateien.size() > 1) {
        QMessageBox::warning(this, QString::fromUtf8(Fenstertitel),
                             QStringLiteral("Bitte nur eine Datei angeben (angegeben: %1); keine wurde geöffnet.")
                                 .arg(dateien.size()));
        return;
    }
    if (dateien.size() == 1) OeffnenUndAuswerten(dateien.front());
}

bool Auswertungsfenster::OeffnenUndAuswerten(const QString& pfad)
{
    reiter_->setCurrentWidget(backtest_);
    // A file that cannot be opened is not evaluated. The result is true only when both steps
    // succeed.
    return backtest_->Oeffnen(pfad) && backtest_->Auswerten();
}

void Auswertungsfenster::OeffnenFragen()
{
    const QString ordner = ordner_.isEmpty() ? QDir::homePath() : ordner_;
    const QString pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Permanenz öffnen"), ordner,
                                                      QStringLiteral("Permanenzen (*.txt *.csv);;Alle Dateien (*)"));
    if (!pfad.isEmpty()) OeffnenUndAuswerten(pfad);
}

void Auswertungsfenster::ZuletztZeigen()
{
    zuletzt_->clear();
    // The path is captured by value: the action outlives the loop, and opening the file can make
    // Merken replace zuletztListe_ while the action still runs.
    for (const QString& pfad : zuletztListe_)
        zuletzt_->addAction(QFileInfo(pfad).fileName(), this, [this, pfad] { OeffnenUndAuswerten(pfad); })
            ->setToolTip(pfad);
    if (zuletztListe_.isEmpty()) zuletzt_->addAction(QStringLiteral("(keine)"))->setEnabled(false);
}

// Kept in memory and written when the window closes: writing the settings
// file waits for the disk, which the window must not do while it works.
void Auswertungsfenster::Merken(const QString& pfad)
{
    // Made absolute so that the entry still works when the next start has another working
    // directory: "abend/a.txt" opened from /home/x is kept as /home/x/abend/a.txt, with the folder
    // /home/x/abend.
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    ordner_ = QFileInfo(absolut).absolutePath();
    zuletztListe_ = ZuletztMit(zuletztListe_, absolut);
}

// Where an export of the page shown goes: asked for, beside the last file,
// named after the result it holds.
QString Auswertungsfenster::Speicherort(const QString& titel, const QString& endung, const QString& filter)
{
    // With the folder /home/x, the stem "abend" and the ending "csv" the dialog suggests
    // /home/x/abend.csv.
    const QString vorschlag = QDir(ordner_.isEmpty() ? QDir::homePath() : ordner_)
                                  .filePath(Aktuelle().Dateistamm() + QLatin1Char('.') + endung);
    const QString pfad = QFileDialog::getSaveFileName(this, titel, vorschlag, filter);
    // Remembered as soon as a place is chosen, whether or not the writing then succeeds; a
    // cancelled dialog leaves the folder as it was.
    if (!pfad.isEmpty()) ordner_ = QFileInfo(pfad).absolutePath();
    return pfad;
}

QString Auswertungsfenster::DiagrammSpeichern(const QString& pfad, QSize groesse)
{
    // The empty text covers this case as well as success, so a caller cannot tell from it that a
    // file exists.
    if (!Aktuelle().HatErgebnis()) return {};
    const QString endung = QFileInfo(pfad).suffix().toLower();
    // The ending alone picks the format, in either case: "bild.PNG" counts as png, "bild" has no
    // ending and is refused, and svg passes only in a build with TARVELLO_MIT_SVG.
    if (endung != QStringLiteral("png") && (!TARVELLO_MIT_SVG || endung != QStringLiteral("svg")))
        return QString::fromUtf8(TARVELLO_MIT_SVG ? "'%1': ein Diagramm wird als .png oder .svg gespeichert."
                                                  : "'%1': ein Diagramm wird unter Windows als .png gespeichert.")
            .arg(QFileInfo(pfad).fileName());
    const Diagrammfeld& diagramm = Aktuelle().Diagramm();
    // Without a usable size, that is with a width or height below 1, the picture gets the size the
    // chart has on the screen.
    if (groesse.isEmpty()) groesse = diagramm.size();
    try {
        // The picture is complete before DateiAblegen is called, so a chart that fails to draw
        // never reaches the file.
        return DateiAblegen(pfad, diagramm.Bilddatei(endung == QStringLiteral("svg") ? zeichnung::Bildformat::Svg
                                                                                       : zeichnung::Bildformat::Png,
                                                     groesse));
    } catch (const zeichnung::Diagrammfehler& fehler) {
        return QStringLiteral("Das Diagramm '%1' wurde nicht gespeichert: %2.")
            .arg(QFileInfo(pfad).fileName(), QString::fromStdString(fehler.what()));
    }
}

QString Auswertungsfenster::BerichtSpeichern(const QString& pfad)
{
    if (!Aktuelle().HatErgebnis()) return {};
    return DateiAblegen(pfad, Aktuelle().BerichtAlsCsv());
}

bool Auswertungsfenster::ProtokollSpeichern(const QString& pfad)
{
    // False here means that nothing was started and nothing is reported.
    if (!Aktuelle().HatErgebnis() || protokoll_->Laeuft()) return false;
    // Before the run is played again rather than after it: a large log
    // takes a while.
    const QString hindernis = AblageHindernis(pfad);
    if (!hindernis.isEmpty()) {
        ProtokollGemeldet(false, hindernis);
        // True although nothing was written: the outcome has already been reported, with
        // ProtokollBeendet emitted before this call returns.
        return true;
    }
    return protokoll_->Starten(Aktuelle().Protokoll(), pfad);
}

void Auswertungsfenster::DiagrammFragen()
{
    if (!Aktuelle().HatErgebnis()) return;
    // Windows' Qt has no Qt Svg.
    const QString pfad = Speicherort(QStringLiteral("Diagramm speichern"), QStringLiteral("png"),
                                     QString::fromUtf8(TARVELLO_MIT_SVG ? "Bilder (*.png *.svg)" : "Bilder (*.png)"));
    if (!pfad.isEmpty()) Melden(DiagrammSpeichern(pfad));
}

void Auswertungsfenster::BerichtFragen()
{
    if (!Aktuelle().HatErgebnis()) return;
    const QString pfad = Speicherort(QStringLiteral("Bericht speichern"), QStringLiteral("csv"),
                                     QStringLiteral("CSV (*.csv)"));
    if (!pfad.isEmpty()) Melden(BerichtSpeichern(pfad));
}

void Auswertungsfenster::ProtokollFragen()
{
    if (!Aktuelle().HatErgebnis()) return;
    // Asked before the dialog, so that the user does not choose a place for a log that cannot
    // start yet.
    if (protokoll_->Laeuft()) {
        statusBar()->showMessage(QStringLiteral("Ein Protokoll wird noch geschrieben."), 5000);
        return;
    }
    const QString pfad = Speicherort(QStringLiteral("Protokoll speichern"), QStringLiteral("jsonl"),
                                     QStringLiteral("JSON Lines (*.jsonl *.json);;Alle Dateien (*)"));
    if (!pfad.isEmpty()) ProtokollSpeichern(pfad);
}

void Auswertungsfenster::ProtokollGemeldet(bool geschrieben, const QString& meldung)
{
    // Three outcomes arrive here: written, failed with a message, and neither written nor
    // explained, which is a cancelled run and gets only the status bar.
    if (!geschrieben && meldung.isEmpty()) statusBar()->showMessage(QStringLiteral("Protokoll abgebrochen."), 5000);
    Melden(meldung);
    // Emitted last: the message box in Melden is modal, so listeners hear of a failure only after
    // it is closed.
    emit ProtokollBeendet(geschrieben, meldung);
}

void Auswertungsfenster::Melden(const QString& fehler)
{
    if (!fehler.isEmpty()) QMessageBox::critical(this, QString::fromUtf8(Fenstertitel), fehler);
}

void Auswertungsfenster::closeEvent(QCloseEvent* ereignis)
{
    EinstellungenSchreiben();
    // The pages store their own settings here too; a page added to seiten_ is included without
    // further work.
    for (const Seite* seite : seiten_) seite->EinstellungenSchreiben();
    ereignis->accept();
}

void Auswertungsfenster::dragEnterEvent(QDragEnterEvent* ereignis)
{
    // Without this acceptance Qt delivers no drop, so a drag without a local file is turned away
    // at the window's edge.
    if (!ErsteLokaleDatei(ereignis->mimeData()).isEmpty()) ereignis->acceptProposedAction();
}

void Auswertungsfenster::dropEvent(QDropEvent* ereignis)
{
    const QString pfad = ErsteLokaleDatei(ereignis->mimeData());
    if (pfad.isEmpty()) return;
    ereignis->acceptProposedAction();
    OeffnenUndAuswerten(pfad);
}

// The page shown by its name: a name no page has (a page of another
// version, a hand-edited file) opens the first.
Einstellung Auswertungsfenster::Seitenwahl() const
{
    // The check captures this, so the returned setting must not outlive the window; both callers
    // use it up at once.
    return {QStringLiteral("fenster/seite"), seiten_.front()->Name(), [this](const QVariant& wert) {
                for (const Seite* seite : seiten_)
                    if (seite->Name() == wert.toString()) return true;
                return false;
            }};
}

void Auswertungsfenster::EinstellungenLesen()
{
    const QSettings einstellungen;
    // An empty geometry is refused by restoreGeometry, which leaves the size set in the
    // constructor.
    restoreGeometry(Geometrie.Lesen(einstellungen, {}).toByteArray());
    ordner_ = Ordner.Lesen(einstellungen, {}).toString();
    zuletztListe_ = Zuletzt.Lesen(einstellungen, {}).toStringList();
    const QString name = Seitenwahl().Lesen(einstellungen, {}).toString();
    // Needs the tabs in place, which is why the constructor reads the settings last.
    for (Seite* seite : seiten_)
        if (seite->Name() == name) reiter_->setCurrentWidget(seite);
}

void Auswertungsfenster::EinstellungenSchreiben() const
{
    QSettings einstellungen;
    Geometrie.Schreiben(einstellungen, {}, saveGeometry());
    Seitenwahl().Schreiben(einstellungen, {}, Aktuelle().Name());
    Ordner.Schreiben(einstellungen, {}, ordner_);
    Zuletzt.Schreiben(einstellungen, {}, zuletztListe_);
}

}  // namespace tarvello::auswertung
