/*
 * Makes a Permanenzquelle from a file or from text already in memory. A file is read whole,
 * refused if it is empty or not UTF-8, and then takes the same way as text from memory, where the
 * format is detected and the text becomes shared and constant. A refusal leaves as a Ladefehler,
 * so the caller never gets a half-filled source.
 */
#include "auswertung/permanenzquelle.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "rahmen/utf8.h"

namespace tarvello::auswertung {
namespace {

[[noreturn]] void Ablehnen(const QString& text) { throw Ladefehler(text.toStdString()); }

// The line in which the first byte that is not UTF-8 stands, counted from 1.
std::int64_t ErsteUngueltigeZeile(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t laenge = rahmen::GueltigeSequenz(text, pos);
        if (laenge == 0) break;
        pos += laenge;
    }
    return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n');
}

std::string Lesen(const QString& pfad, const QString& name)
{
    const QFileInfo info(pfad);
    // Asked before the rest because a folder exists too and would pass the next check.
    if (info.isDir()) Ablehnen(QStringLiteral("'%1' ist ein Ordner, keine Permanenz.").arg(name));
    if (!info.exists()) Ablehnen(QStringLiteral("Die Datei '%1' gibt es nicht.").arg(name));
    QFile datei(pfad);
    if (!info.isReadable() || !datei.open(QIODevice::ReadOnly))
        Ablehnen(QStringLiteral("Die Datei '%1' kann nicht gelesen werden: keine Leseberechtigung.").arg(name));
    const QByteArray inhalt = datei.readAll();
    // After a read error readAll still returns what it got so far; only the error state tells a
    // cut-off text from a whole one.
    if (datei.error() != QFileDevice::NoError)
        Ablehnen(QStringLiteral("Die Datei '%1' kann nicht gelesen werden: %2").arg(name, datei.errorString()));
    return inhalt.toStdString();
}

}  // namespace

Permanenzquelle Permanenzquelle::Laden(const QString& pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    std::string text = Lesen(pfad, name);
    if (text.empty()) Ablehnen(QStringLiteral("Die Datei '%1' ist leer.").arg(name));
    if (!rahmen::IstGueltigesUtf8(text))
        Ablehnen(QStringLiteral("Die Datei '%1' ist kein UTF-8-Text (ab Zeile %2); bitte als UTF-8 speichern.")
                     .arg(name)
                     .arg(ErsteUngueltigeZeile(text)));
    Permanenzquelle quelle = AusText(name, std::move(text));
    quelle.Pfad = pfad;
    return quelle;
}

Permanenzquelle Permanenzquelle::AusText(const QString& name, std::string text)
{
    Permanenzquelle quelle;
    quelle.Name = name;
    // Must come before the next line, which moves the text away.
    quelle.Erkannt = permanenzdatei::FormatErkennen(text);
    quelle.Text = std::make_shared<const std::string>(std::move(text));
    return quelle;
}

}  // namespace tarvello::auswertung
