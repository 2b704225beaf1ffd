/*
 * Writes one log at a time on a background thread while a dialog in the window shows how far it
 * is. Starten sets up the dialog, the job and the timer; each tick carries the progress into the
 * dialog. Whether the run is written, cancelled or failed, its end goes through Abschliessen,
 * which clears up and then reports with Beendet.
 */
#include "auswertung/protokolllauf.h"

#include <QProgressDialog>
#include <QTimer>
#include <algorithm>

#include "auswertung/dateiablage.h"
#include "auswertung/hintergrundlauf.h"

namespace tarvello::auswertung {
namespace {

constexpr int Takt = 100;  // ms between two looks at the progress
constexpr int Schritte = 1000;
constexpr int Anzeigeverzug = 400;  // ms: a short log is written before the dialog would show

}  // namespace

Protokolllauf::Protokolllauf(QWidget* fenster)
    : QObject(fenster),
      fenster_(fenster),
      lauf_(new Hintergrundlauf(QStringLiteral("Nicht genug Arbeitsspeicher für dieses Protokoll."), this)),
      takt_(new QTimer(this))
{
    takt_->setInterval(Takt);
    connect(takt_, &QTimer::timeout, this, &Protokolllauf::Fortschritt);
    connect(lauf_, &Hintergrundlauf::Beendet, this, &Protokolllauf::Abschliessen);
}

// As a child, lauf_ would go only in QObject's destructor, after dialog_ is destroyed; deleted
// here, it ends while the members still exist.
Protokolllauf::~Protokolllauf() { delete lauf_; }

bool Protokolllauf::Starten(Protokollauftrag auftrag, const QString& pfad)
{
    if (lauf_->Laeuft()) return false;
    // At least 1, because Anteil divides by it.
    umfang_ = std::max<std::uint64_t>(1, auftrag.Umfang);
    dialog_ = new QProgressDialog(QStringLiteral("Das Protokoll von %1 wird geschrieben …").arg(auftrag.Name),
                                  QStringLiteral("Abbrechen"), 0, Schritte, fenster_);
    dialog_->setWindowTitle(QStringLiteral("Protokoll speichern"));
    dialog_->setWindowModality(Qt::WindowModal);
    // Without these two the dialog would close and reset itself on reaching 1000, though the file
    // may not be finished; it stays until Abschliessen.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(Anzeigeverzug);
    dialog_->setValue(0);
    connect(dialog_, &QProgressDialog::canceled, this, &Protokolllauf::Abbrechen);
    // The function and the path are held by the job itself, since it goes on after Starten has
    // returned. The file is the result, so the pointer handed back is empty.
    lauf_->Starten([schreiben = std::move(auftrag.Schreiben), pfad](Laufsteuerung& steuerung) {
        StromAblegen(pfad, [&](rahmen::Ausgabe& ausgabe) { schreiben(ausgabe, steuerung); });
        return std::shared_ptr<const void>();
    });
    takt_->start();
    return true;
}

void Protokolllauf::Abbrechen() { lauf_->Abbrechen(); }

bool Protokolllauf::Laeuft() const { return lauf_->Laeuft(); }

double Protokolllauf::Anteil() const
{
    return std::min(1.0, static_cast<double>(lauf_->Stand()) / static_cast<double>(umfang_));
}

void Protokolllauf::Fortschritt()
{
    // With an Umfang of 4000 and 1000 done, Anteil is 0.25 and the dialog stands at 250 of 1000.
    if (dialog_) dialog_->setValue(static_cast<int>(Anteil() * Schritte));
}

void Protokolllauf::Abschliessen()
{
    takt_->stop();
    if (dialog_) dialog_->deleteLater();
    // deleteLater leaves the dialog alive until the event loop runs again, so the pointer is
    // cleared by hand. This comes before the signal, whose receiver may start the next log at
    // once.
    dialog_ = nullptr;
    const bool geschrieben = lauf_->Ende() == Laufende::Ergebnis;
    emit Beendet(geschrieben, lauf_->Ende() == Laufende::Fehler ? lauf_->Meldung() : QString());
}

}  // namespace tarvello::auswertung
