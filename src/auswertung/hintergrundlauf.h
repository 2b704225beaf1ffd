#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QThread;

namespace tarvello::auswertung {

// Long work on a thread of its own, one piece at a time, so that the window
// keeps answering: the work looks at Abbruch() and stops when it is set.
// Beendet() comes on the window's thread once the thread has ended, so
// whatever the work left behind may be read then.
class Hintergrundlauf : public QObject {
    Q_OBJECT
public:
    explicit Hintergrundlauf(QObject* eltern = nullptr);
    // Stops work still going and waits for its thread.
    ~Hintergrundlauf() override;

    // Starts `arbeit`; false while earlier work is still going.
    bool Starten(std::function<void()> arbeit);
    void Abbrechen() { abbruch_ = true; }
    bool Laeuft() const { return faden_ != nullptr; }
    // The flag the work looks at.
    const std::atomic<bool>* Abbruch() const { return &abbruch_; }

signals:
    void Beendet();

private:
    void Aufraeumen();

    QThread* faden_ = nullptr;
    std::atomic<bool> abbruch_{false};
};

// Runs `arbeit` and turns how it failed into the German message the window
// shows: the analyses' own message, or `zuWenigSpeicher` when memory ran
// out; empty when it succeeded or was cancelled.
QString Fehlermeldung(const std::function<void()>& arbeit, const QString& zuWenigSpeicher);

}  // namespace tarvello::auswertung
