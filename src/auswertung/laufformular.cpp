/*
 * Owns the choice of fields that describe a simulation run and turns them into an order. The
 * constructor declares each field with key, default and range, Zeilen places them in a form,
 * Merken registers them for the settings file, and Vorhaben reads them back through their checks.
 */
#include "auswertung/laufformular.h"

#include <QFormLayout>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstdint>

#include "auswertung/formularfeld.h"
#include "auswertung/formularfelder.h"
#include "auswertung/formularwerte.h"

namespace tarvello::auswertung {

// The fields have no parent yet; they get one when Zeilen adds them to a form that belongs to a
// widget. The second string of each is its settings key, so renaming one loses the value users
// have stored.
Laufformular::Laufformular()
    : sitzungen_(new Formularfeld(QStringLiteral("Sitzungen"), QStringLiteral("sitzungen"), QStringLiteral("10000"),
                                  Ganzzahl<std::uint64_t>(1, simulation::HoechstensSitzungen))),
      coups_(new Formularfeld(QStringLiteral("Coups"), QStringLiteral("coups"), QStringLiteral("1000"),
                              Ganzzahl<std::uint32_t>(1, simulation::HoechstensCoups))),
      seed_(new Formularfeld(QStringLiteral("Seed"), QStringLiteral("seed"), QString(),
                             LeerOder(Ganzzahl<std::uint64_t>(0, UINT64_MAX)), QStringLiteral("leer: wird gezogen"))),
      threads_(new Formularfeld(QStringLiteral("Threads"), QStringLiteral("threads"),
                                QString::number(std::max(1, QThread::idealThreadCount())),
                                Ganzzahl<unsigned>(1, simulation::HoechstensThreads))),
      ruin_(new Formularfeld(QStringLiteral("Ruin"), QStringLiteral("ruin"), QStringLiteral("0"),
                             Ganzzahl<std::int32_t>(INT32_MIN, INT32_MAX)))
{
}

void Laufformular::Zeilen(QFormLayout* felder) const
{
    felder->addRow(QStringLiteral("&Sitzungen:"), sitzungen_);
    felder->addRow(QStringLiteral("C&oups je Sitzung:"), coups_);
    felder->addRow(QStringLiteral("S&eed:"), seed_);
    felder->addRow(QStringLiteral("T&hreads:"), threads_);
    felder->addRow(QStringLiteral("&Ruin bei Saldo ≤"), ruin_);
    BeschriftungenVerbinden(felder);
}

void Laufformular::Merken(Formularwerte& werte) const
{
    for (Formularfeld* feld : {sitzungen_, coups_, seed_, threads_, ruin_}) werte.Merken(feld);
}

// Reads the fields in form order, so with several bad values the topmost is the one reported.
Simulationsvorhaben Laufformular::Vorhaben() const
{
    Simulationsvorhaben vorhaben;
    simulation::Simulationsauftrag& auftrag = vorhaben.Auftrag;
    auftrag.Sitzungen = sitzungen_->Zahlwert<std::uint64_t>();
    auftrag.Coups = coups_->Zahlwert<std::uint32_t>();
    // Recorded separately, because afterwards a drawn seed looks like a typed one.
    vorhaben.SeedGezogen = seed_->Leer();
    // Emptiness has to be tested first: the field's check accepts empty text, and Zahlwert would
    // then try to read a number from it.
    auftrag.Seed = vorhaben.SeedGezogen ? QRandomGenerator::system()->generate64() : seed_->Zahlwert<std::uint64_t>();
    auftrag.Threads = threads_->Zahlwert<unsigned>();
    auftrag.Ruin = ruin_->Zahlwert<std::int32_t>();
    auftrag.Faecherspalten = simulation::Faecherbreite;
    return vorhaben;
}

}  // namespace tarvello::auswertung
