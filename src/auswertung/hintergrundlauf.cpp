/*
 * Runs one piece of work at a time on its own thread and records how it ended. Starten resets the
 * shared state before the thread exists, Ausfuehren fills it in on that thread, and a queued call
 * brings Abschliessen back to the object's thread, where the join comes before anyone is told to
 * read the outcome.
 */
#include "auswertung/hintergrundlauf.h"

#include <new>
#include <system_error>

#include "rahmen/abgebrochen.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {
namespace {

constexpr const char* Unerwartet = "Der Lauf ist an einem unerwarteten Fehler gescheitert";

}  // namespace

Hintergrundlauf::Hintergrundlauf(QString zuWenigSpeicher, QObject* eltern)
    : QObject(eltern), zuWenigSpeicher_(std::move(zuWenigSpeicher))
{
}

Hintergrundlauf::~Hintergrundlauf()
{
    // The flag has to be set before the join, or the wait would last until the work finished by
    // itself. Destroying a thread that is still joinable would terminate the program.
    steuerung_.Abbruch = true;
    if (faden_.joinable()) faden_.join();
}

bool Hintergrundlauf::Starten(Arbeit arbeit)
{
    if (laeuft_) return false;
    // Stays set until Abschliessen has joined the thread, so faden_ is never assigned over a
    // running one.
    laeuft_ = true;
    steuerung_.Abbruch = false;
    steuerung_.Stand = 0;
    ende_ = Laufende::Abgebrochen;
    meldung_.clear();
    ursache_ = nullptr;
    ergebnis_.reset();
    try {
        faden_ = std::thread([this, a = std::move(arbeit)] { Ausfuehren(a); });
    } catch (const std::system_error& fehler) {
        ursache_ = std::current_exception();
        Scheitern(QStringLiteral("Der Lauf kann nicht beginnen, es lässt sich kein Thread starten (%1).")
                      .arg(QString::fromLocal8Bit(fehler.what())));
        // Queued here too, so Beendet() arrives only after Starten has returned, just as for a run
        // that did start.
        QMetaObject::invokeMethod(this, &Hintergrundlauf::Abschliessen, Qt::QueuedConnection);
    }
    return true;
}

// On the run's thread. The end is told to the window's thread by a queued
// call, which the object's destruction drops should it come first.
void Hintergrundlauf::Ausfuehren(const Arbeit& arbeit)
{
    // The specific handlers must stand before std::exception, which would otherwise take
    // bad_alloc. Work that ignores the cancel flag and returns normally still ends as Ergebnis.
    try {
        ergebnis_ = arbeit(steuerung_);
        ende_ = Laufende::Ergebnis;
    } catch (const rahmen::Abgebrochen&) {
        ende_ = Laufende::Abgebrochen;
    } catch (const rahmen::Werkzeugfehler& fehler) {
        ursache_ = std::current_exception();
        Scheitern(QString::fromStdString(fehler.what()));
    } catch (const std::bad_alloc&) {
        ursache_ = std::current_exception();
        Scheitern(zuWenigSpeicher_);
    } catch (const std::exception& fehler) {
        ursache_ = std::current_exception();
        Scheitern(QStringLiteral("%1: %2").arg(QLatin1String(Unerwartet), QString::fromLocal8Bit(fehler.what())));
    } catch (...) {
        ursache_ = std::current_exception();
        Scheitern(QStringLiteral("%1.").arg(QLatin1String(Unerwartet)));
    }
    QMetaObject::invokeMethod(this, &Hintergrundlauf::Abschliessen, Qt::QueuedConnection);
}

void Hintergrundlauf::Scheitern(const QString& meldung)
{
    ende_ = Laufende::Fehler;
    meldung_ = meldung;
    ergebnis_.reset();
}

void Hintergrundlauf::Abschliessen()
{
    if (faden_.joinable()) faden_.join();
    // Cleared before the signal, so a slot connected to Beendet() can start the next run straight
    // away.
    laeuft_ = false;
    emit Beendet();
}

}  // namespace tarvello::auswertung
