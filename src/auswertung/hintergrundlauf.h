#pragma once

#include <QObject>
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

}  // namespace tarvello::auswertung
