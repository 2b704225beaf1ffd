/*
 * Holds the fields for a system's settings and translates them into an order or into a variant's
 * text. An empty field means "not set" throughout: it becomes an empty optional, leaves the
 * order's stop as it was, or is left out of the text. The stop fields exist only in forms made
 * with them, so the methods that use them check for them first.
 */
#include "auswertung/systemformular.h"

#include <QComboBox>
#include <QFormLayout>
#include <cstdint>

#include "auswertung/formularfeld.h"
#include "auswertung/formularfelder.h"
#include "auswertung/formularwerte.h"
#include "backtest/vorspann.h"
#include "simulation/simulation.h"

namespace tarvello::auswertung {
namespace {

// Accepts an empty field or a whole number from 1 to HoechstensStopp.
Formularfeld* Stoppfeld(const QString& name, const QString& schluessel)
{
    return new Formularfeld(name, schluessel, QString(),
                            LeerOder(Ganzzahl<std::int32_t>(1, simulation::HoechstensStopp)),
                            QStringLiteral("kein Stopp"));
}

// A setting "name=wert" of a variant's text; nothing for an empty field.
QString Setzung(const char* name, const QString& wert)
{
    // The leading blank lets settings be strung together: "sitzungsgewinn" with "200" gives "
    // sitzungsgewinn=200", an empty field no stray blank.
    return wert.isEmpty() ? QString() : QStringLiteral(" %1=%2").arg(QLatin1String(name), wert);
}

}  // namespace

Systemformular::Systemformular(Stopps stopps)
    : spiele_(Spielefeld()),
      anfangssaldo_(new Formularfeld(QStringLiteral("Anfangssaldo"), QStringLiteral("anfangssaldo"), QString(),
                                     LeerOder(Anfangssaldotext()), QStringLiteral("wie beim Programmstart"))),
      // Empty as the start balance's: the game keeps its own 100 and the
      // runs play no dialog, exactly as the tools without the option.
      maxVerlust_(new Formularfeld(QStringLiteral("Maximaler Verlust"), QStringLiteral("maxverlust"), QString(),
                                   LeerOder(MaxVerlusttext()), QStringLiteral("100, wie beim Programmstart")))
{
    // The other methods test only gewinn_ for both stop fields, so the two must be created
    // together or not at all.
    if (stopps == Stopps::Ohne) return;
    gewinn_ = Stoppfeld(QStringLiteral("Sitzungsgewinn"), QStringLiteral("sitzungsgewinn"));
    verlust_ = Stoppfeld(QStringLiteral("Sitzungsverlust"), QStringLiteral("sitzungsverlust"));
}

void Systemformular::Zeilen(QFormLayout* felder) const
{
    felder->addRow(QStringLiteral("S&piele:"), spiele_);
    felder->addRow(QStringLiteral("Anfangs&saldo:"), anfangssaldo_);
    felder->addRow(QStringLiteral("&Maximaler Verlust (Stücke):"), maxVerlust_);
    if (gewinn_) {
        felder->addRow(QStringLiteral("Sitzungs&gewinn (Stücke):"), gewinn_);
        felder->addRow(QStringLiteral("Sitzungs&verlust (Stücke):"), verlust_);
    }
    BeschriftungenVerbinden(felder);
}

void Systemformular::Merken(Formularwerte& werte) const
{
    // The games' box is given its key here, while the other fields are passed without one.
    werte.Merken(QStringLiteral("spiele"), spiele_);
    werte.Merken(anfangssaldo_);
    werte.Merken(maxVerlust_);
    if (gewinn_) {
        werte.Merken(gewinn_);
        werte.Merken(verlust_);
    }
}

void Systemformular::Freigeben(bool frei) const
{
    // The stop fields are not switched and keep their state.
    for (QWidget* feld : {static_cast<QWidget*>(spiele_), static_cast<QWidget*>(anfangssaldo_),
                          static_cast<QWidget*>(maxVerlust_)})
        feld->setEnabled(frei);
}

std::optional<std::string> Systemformular::Anfangssaldo() const
{
    // Keeps "not set" apart from a value typed in, even one equal to the program's own.
    if (anfangssaldo_->Leer()) return std::nullopt;
    return anfangssaldo_->Text();
}

std::optional<std::string> Systemformular::MaxVerlust() const
{
    if (maxVerlust_->Leer()) return std::nullopt;
    return maxVerlust_->Text();
}

Spielauswahl Systemformular::Spiele() const
{
    // Reads the data stored with the entry, so the visible wording can change without changing the
    // choice.
    return backtest::SpielauswahlLesen("Spiele", spiele_->currentData().toString().toStdString());
}

void Systemformular::Anwenden(simulation::Simulationsauftrag& auftrag) const
{
    // These three are overwritten even when their fields are empty; the stops below are written
    // only when filled in.
    auftrag.Anfangssaldo = Anfangssaldo();
    auftrag.MaxVerlust = MaxVerlust();
    auftrag.Spiele = Spiele();
    if (!gewinn_) return;
    if (!gewinn_->Leer()) auftrag.Stopps.Gewinn = gewinn_->Zahlwert<std::int32_t>();
    if (!verlust_->Leer()) auftrag.Stopps.Verlust = verlust_->Zahlwert<std::int32_t>();
}

QString Systemformular::Variantentext() const
{
    // The games are named in every text, as a box has no empty state here; the rest follows only
    // where filled in, in a fixed order.
    QString text = QStringLiteral("spiele=") + spiele_->currentData().toString() +
                   Setzung("anfangssaldo", anfangssaldo_->text()) + Setzung("maxverlust", maxVerlust_->text());
    if (gewinn_)
        text += Setzung("sitzungsgewinn", gewinn_->text()) + Setzung("sitzungsverlust", verlust_->text());
    return text;
}

}  // namespace tarvello::auswertung
