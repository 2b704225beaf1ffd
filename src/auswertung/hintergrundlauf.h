#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "auswertung/laufsteuerung.h"

namespace tarvello::auswertung {

// How a run ended: exactly one of these.
enum class Laufende { Ergebnis, Fehler, Abgebrochen };

// Long work on a thread of its own, so that the window keeps answering, and
// the one place that turns how it ended into what the window shows: its
// result, a German message, or cancelled. The message is the analyses' own
// (a data error, a file that cannot be written), one of its own when memory
// ran out, and one for anything else thrown, of the standard library or
// not: nothing a run throws ends the program. Beendet() comes on the
// window's thread after the work's thread has ended.
class Hintergrundlauf : public QObject {
    Q_OBJECT
public:
    // The work: runs on the thread, looks at the flag and counts its
    // progress in `steuerung`, and returns its result (or nothing).
    using Arbeit = std::function<std::shared_ptr<const void>(Laufsteuerung& steuerung)>;

    // `zuWenigSpeicher`: the message when memory runs out.
    explicit Hintergrundlauf(QString zuWenigSpeicher, QObject* eltern = nullptr);
    // Stops work still going and waits for its thread, before anything it
    // writes to goes away.
    ~Hintergrundlauf() override;

    // Starts `arbeit`; false while earlier work is still going. A thread
    // that cannot be started ends the run as well, with its message.
    bool Starten(Arbeit arbeit);
    void Abbrechen() { steuerung_.Abbruch = true; }
    bool Laeuft() const { return laeuft_; }
    // The work's progress so far.
    std::uint64_t Stand() const { return steuerung_.Stand; }

    // Once Beendet() came: how the run ended, the German message of a
    // failure, and what was thrown, for a page that shows more of it (the
    // place of a data error).
    Laufende Ende() const { return ende_; }
    const QString& Meldung() const { return meldung_; }
    std::exception_ptr Ursache() const { return ursache_; }
    // The result of a run that ended with Laufende::Ergebnis, handed over
    // once.
    std::shared_ptr<const void> ErgebnisNehmen() { return std::move(ergebnis_); }

signals:
    void Beendet();

private:
    void Ausfuehren(const Arbeit& arbeit);
    void Scheitern(const QString& meldung);
    void Abschliessen();

    QString zuWenigSpeicher_;
    std::thread faden_;
    bool laeuft_ = false;
    Laufsteuerung steuerung_;
    // Written by the thread, read after it ended.
    Laufende ende_ = Laufende::Abgebrochen;
    QString meldung_;
    std::exception_ptr ursache_;
    std::shared_ptr<const void> ergebnis_;
};

}  // namespace tarvello::auswertung
