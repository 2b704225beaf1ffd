#include "auswertung/protokolllauf.h"

#include <QByteArray>
#include <utility>

#include "auswertung/dateiablage.h"
#include "bericht/jsonprotokoll.h"
#include "rahmen/ausgabe.h"
#include "rahmen/heute.h"

namespace tarvello::auswertung {

std::string Zustandsprotokoll(const Backtestvorhaben& vorhaben, const std::atomic<bool>* abbruch)
{
    std::string text;
    rahmen::Ausgabe ausgabe(text);
    bericht::JsonProtokoll protokoll(ausgabe);
    backtest::Backtestauftrag auftrag;
    // The log shows the window's labels, the date among them, as the
    // command-line tool does on the same day.
    auftrag.Heute = rahmen::Heute();
    auftrag.Vorspann = vorhaben.Vorspann;
    auftrag.Abbruch = abbruch;
    backtest::Backtest(*vorhaben.Quelle.Text, vorhaben.Format, auftrag, &protokoll);
    ausgabe.Leeren();
    return text;
}

Protokolllauf::Protokolllauf(QObject* eltern) : QObject(eltern), faden_(new Hintergrundlauf(this))
{
    connect(faden_, &Hintergrundlauf::Beendet, this, [this] { emit Beendet(std::exchange(fehler_, {})); });
}

Protokolllauf::~Protokolllauf() { delete faden_; }

bool Protokolllauf::Starten(const Backtestvorhaben& vorhaben, const QString& pfad)
{
    if (Laeuft()) return false;
    fehler_.clear();
    return faden_->Starten([this, vorhaben, pfad] { Ausfuehren(vorhaben, pfad); });
}

// On the run's thread.
void Protokolllauf::Ausfuehren(const Backtestvorhaben& vorhaben, const QString& pfad)
{
    QString ablage;
    const QString lauf = Fehlermeldung(
        [&] {
            const std::string text = Zustandsprotokoll(vorhaben, faden_->Abbruch());
            ablage = DateiAblegen(pfad, QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
        },
        QStringLiteral("Nicht genug Arbeitsspeicher für das Protokoll dieser Permanenz."));
    fehler_ = lauf.isEmpty() ? ablage : lauf;
}

}  // namespace tarvello::auswertung
