#include "auswertung/hintergrundlauf.h"

#include <QThread>
#include <new>

#include "rahmen/abgebrochen.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {

Hintergrundlauf::Hintergrundlauf(QObject* eltern) : QObject(eltern) {}

Hintergrundlauf::~Hintergrundlauf()
{
    if (!faden_) return;
    abbruch_ = true;
    faden_->wait();
    delete faden_;
}

bool Hintergrundlauf::Starten(std::function<void()> arbeit)
{
    if (faden_) return false;
    abbruch_ = false;
    faden_ = QThread::create(std::move(arbeit));
    // finished comes from the thread; the connection queues it to this
    // object's thread, the window's.
    connect(faden_, &QThread::finished, this, &Hintergrundlauf::Aufraeumen);
    faden_->start();
    return true;
}

void Hintergrundlauf::Aufraeumen()
{
    faden_->wait();
    delete faden_;
    faden_ = nullptr;
    emit Beendet();
}

QString Fehlermeldung(const std::function<void()>& arbeit, const QString& zuWenigSpeicher)
{
    try {
        arbeit();
    } catch (const rahmen::Abgebrochen&) {
    } catch (const rahmen::Werkzeugfehler& fehler) {
        return QString::fromStdString(fehler.what());
    } catch (const std::bad_alloc&) {
        return zuWenigSpeicher;
    }
    return {};
}

}  // namespace tarvello::auswertung
