/*
 * Turns a backtest's plan into its result and into what is read from it: title, picture, CSV
 * report and log. Arbeit() runs on the run's thread; it translates the Backtestvorhaben into a
 * Backtestauftrag, plays it, wraps plan and result in a Backtestbefund and draws the picture
 * before it hands the object out as const. The report reads the result held, while the log holds
 * no result and plays the plan again when it is written. Both ways take their opening lines from
 * Vorspann(), so they start from the same settings.
 */
#include "auswertung/backtestbefund.h"

#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <algorithm>

#include "auswertung/csvtext.h"
#include "backtest/vorspann.h"
#include "bericht/diagrammtitel.h"
#include "bericht/jsonprotokoll.h"
#include "bericht/simulationsbericht.h"
#include "bericht/statistikposten.h"
#include "rahmen/heute.h"

namespace tarvello::auswertung {
namespace {

// A dialog's text as the form left it, or that the dialog was not used.
QString Dialogtext(const std::optional<std::string>& text)
{
    // Only a missing value gets the phrase; a text that is present but empty stays empty.
    return text ? QString::fromStdString(*text) : QStringLiteral("wie beim Programmstart");
}

}  // namespace

std::vector<std::string> Backtestvorhaben::Vorspann() const
{
    return backtest::Vorspannzeilen(Vorgaben.Anfangssaldo, Vorgaben.Spiele, Vorgaben.MaxVerlust);
}

QString Backtestvorhaben::Beschreibung() const
{
    // The piece brings its own comma, so that %3%4 closes up without a gap when no maximum loss is
    // set. A missing start balance, in contrast, is still named, as "wie beim Programmstart".
    const QString maxVerlust =
        Vorgaben.MaxVerlust ? QStringLiteral(", maximaler Verlust ") + QString::fromStdString(*Vorgaben.MaxVerlust)
                            : QString();
    // One arg() call with all the texts fills the places in a single pass, so a "%2" within a file
    // name is not taken for a place.
    return QStringLiteral("%1, %2, Anfangssaldo %3%4, Spiele: %5")
        .arg(Quelle.Name, Formatname(Format), Dialogtext(Vorgaben.Anfangssaldo), maxVerlust,
             QString::fromStdString(bericht::Spielnamen(Vorgaben.Spiele)));
}

QString Formatname(permanenzdatei::Permanenzformat format)
{
    return format == permanenzdatei::Permanenzformat::Liste ? QStringLiteral("Liste (viele Zahlen je Zeile)")
                                                            : QStringLiteral("eine Eingabe je Zeile (wie getippt)");
}

// The result must hold a series and statistics, since both are dereferenced without a check. The
// title comes last because it reads the coup counts from daten_.
Backtestbefund::Backtestbefund(Backtestvorhaben vorhaben, backtest::Backtestergebnis ergebnis)
    : vorhaben_(std::move(vorhaben)), ergebnis_(std::move(ergebnis))
{
    // The series points into the result's columns, which live here now.
    daten_ = ergebnis_.Verlauf->AlsDaten();
    titel_ = QString::fromStdString(bericht::Saldotitel(vorhaben_.Quelle.Name.toStdString(), daten_.Coups));
    // The series counts the coups before its range: with VorCoups 1200 the title ends in ", ab
    // Coup 1.201".
    if (vorhaben_.IstAusschnitt())
        titel_ += QStringLiteral(", ab Coup %1").arg(QLocale(QLocale::German).toString(daten_.VorCoups + 1));
}

void Backtestbefund::BildMalen()
{
    // A size with no width or no height leaves bild_ null.
    if (vorhaben_.Bildgroesse.isEmpty()) return;
    bild_ = QImage(vorhaben_.Bildgroesse, QImage::Format_RGB32);
    if (bild_.isNull()) return;  // the window draws it when it is shown
    // Set before the painter is made, so that it draws in device-independent units: 1600 x 800
    // pixels at ratio 2 are painted as 800 x 400, sharp and at the usual text size.
    bild_.setDevicePixelRatio(vorhaben_.Pixelverhaeltnis);
    QPainter maler(&bild_);
    Diagramm().Zeichnen(maler, bild_.deviceIndependentSize().toSize());
}

QByteArray Backtestbefund::AlsCsv() const
{
    Csvtext csv;
    csv.Zeile({"Tarvello-Backtest"});
    csv.Zeile({"Datei", vorhaben_.Quelle.Name.toStdString()});
    csv.Zeile({"Format", Formatname(vorhaben_.Format).toStdString()});
    csv.Zeile({"Anfangssaldo", Dialogtext(vorhaben_.Vorgaben.Anfangssaldo).toStdString()});
    csv.Zeile({"Maximaler Verlust", Dialogtext(vorhaben_.Vorgaben.MaxVerlust).toStdString()});
    csv.Zeile({"Spiele", bericht::Spielnamen(vorhaben_.Vorgaben.Spiele)});
    csv.Leerzeile();
    // The tables come from the same bericht functions that fill the page, which keeps report and
    // page in step.
    const backtest::Statistik& s = Statistik();
    csv.Posten("Statistik: Das System", bericht::SystemPosten(s));
    csv.Posten("Statistik: Die Permanenz", bericht::PermanenzPosten(s));
    csv.Zeile(std::vector<std::string>(bericht::Zahlenspalten.begin(), bericht::Zahlenspalten.end()));
    for (const bericht::Zahlenzeile& zeile : bericht::Zahlentafel(s)) {
        std::vector<std::string> felder;
        for (const bericht::Zelle& zelle : zeile) felder.push_back(zelle.Text);
        csv.Zeile(felder);
    }
    return csv.Text();
}

std::shared_ptr<const Backtestbefund> Backtestbefund::Arbeit(Backtestvorhaben vorhaben, Laufsteuerung& steuerung)
{
    backtest::Backtestauftrag auftrag;
    auftrag.Vorspann = vorhaben.Vorspann();
    auftrag.Statistik = true;
    auftrag.Verlaufsspalten = vorhaben.Spalten;
    auftrag.Verlaufsbereich = vorhaben.Bereich;
    // A part stops at the end of its range instead of playing on to the end of the permanence.
    auftrag.AmBereichsendeAufhoeren = vorhaben.IstAusschnitt();
    auftrag.Abbruch = &steuerung.Abbruch;
    // Stand counts bytes, the unit Umfang() gives as the total; the callback's first argument is
    // not used.
    auftrag.Fortschritt = [&steuerung](std::int64_t, std::uint64_t bytes) { steuerung.Stand = bytes; };
    backtest::Backtestergebnis ergebnis = backtest::Backtest(*vorhaben.Quelle.Text, vorhaben.Format, auftrag);
    // The plan is moved only now, after Backtest() has read its text and format.
    auto befund = std::make_shared<Backtestbefund>(std::move(vorhaben), std::move(ergebnis));
    befund->BildMalen();
    return befund;
}

Laufumfang Backtestbefund::Umfang(const Backtestvorhaben& vorhaben)
{
    const std::uint64_t groesse = vorhaben.Quelle.Text->size();
    // The size is copied into the function, which therefore does not need the plan to live on.
    // 1500 of 6000 bytes give "25 %", fractions are cut off, and the 1 keeps an empty permanence
    // from dividing by zero.
    return {groesse, [groesse](std::uint64_t gelesen, double) {
                return QStringLiteral("%1 % der Permanenz gelesen")
                    .arg(static_cast<int>(100.0 * static_cast<double>(gelesen) /
                                          static_cast<double>(std::max<std::uint64_t>(1, groesse))));
            }};
}

// Only the last ending goes: "tisch3.abend.txt" becomes "tisch3.abend".
QString Backtestbefund::Dateistamm() const { return QFileInfo(vorhaben_.Quelle.Name).completeBaseName(); }

Protokollauftrag Backtestbefund::Protokoll() const
{
    const Backtestvorhaben& vorhaben = vorhaben_;
    // The function captures a copy of the plan, so the log can be written on another thread after
    // this object is gone. The plan's range is not passed on.
    return {vorhaben.Quelle.Name, std::max<std::uint64_t>(1, vorhaben.Quelle.Text->size()),
            [vorhaben](rahmen::Ausgabe& ausgabe, Laufsteuerung& steuerung) {
                bericht::JsonProtokoll protokoll(ausgabe);
                backtest::Backtestauftrag auftrag;
                // The log shows the window's labels, the date among them, as
                // the command-line tool does on the same day.
                auftrag.Heute = rahmen::Heute();
                auftrag.Vorspann = vorhaben.Vorspann();
                auftrag.Abbruch = &steuerung.Abbruch;
                auftrag.Fortschritt = [&steuerung](std::int64_t, std::uint64_t bytes) { steuerung.Stand = bytes; };
                backtest::Backtest(*vorhaben.Quelle.Text, vorhaben.Format, auftrag, &protokoll);
            }};
}

}  // namespace tarvello::auswertung
