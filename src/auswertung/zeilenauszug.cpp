#include "auswertung/zeilenauszug.h"

#include <algorithm>
#include <string>

namespace tarvello::auswertung {
namespace {

constexpr std::size_t Umgebung = 60;      // bytes shown on either side of the entry
constexpr std::size_t Zeilenanfang = 160;  // bytes shown of a line at fault as a whole

// The line without its line end; empty when the text has fewer lines.
std::string_view Zeile(std::string_view text, std::int64_t nummer)
{
    std::size_t anfang = 0;
    for (std::int64_t zeile = 1; zeile < nummer; ++zeile) {
        const std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) return {};
        anfang = ende + 1;
    }
    std::string_view zeile = text.substr(anfang);
    zeile = zeile.substr(0, zeile.find('\n'));
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    return zeile;
}

bool Folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Moves `stelle` back to the first byte of the character it stands in.
std::size_t Zeichenanfang(std::string_view zeile, std::size_t stelle)
{
    while (stelle > 0 && stelle < zeile.size() && Folgebyte(zeile[stelle])) --stelle;
    return stelle;
}

bool Eintragsende(char c) { return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '#'; }

QString Text(std::string_view bytes) { return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())); }

}  // namespace

QString Zeilenauszug(std::string_view text, std::int64_t zeile, std::int64_t spalte)
{
    const std::string_view ganz = Zeile(text, zeile);
    if (spalte <= 0 || static_cast<std::size_t>(spalte) > ganz.size()) {
        const std::size_t bis = Zeichenanfang(ganz, std::min(ganz.size(), Zeilenanfang));
        return Text(ganz.substr(0, bis)) + (bis < ganz.size() ? QStringLiteral(" …") : QString());
    }
    const std::size_t eintrag = static_cast<std::size_t>(spalte - 1);
    // The wrong entry runs to the next separator, as the list's reader
    // reads it; a run of junk is marked for no more than a stretch.
    std::size_t eintragsende = eintrag + 1;
    while (eintragsende < ganz.size() && eintragsende - eintrag < Umgebung && !Eintragsende(ganz[eintragsende]))
        ++eintragsende;
    eintragsende = Zeichenanfang(ganz, eintragsende);
    const bool abgeschnitten = eintragsende < ganz.size() && !Eintragsende(ganz[eintragsende]);
    const std::size_t von = Zeichenanfang(ganz, eintrag > Umgebung ? eintrag - Umgebung : 0);
    const std::size_t bis =
        abgeschnitten ? eintragsende : Zeichenanfang(ganz, std::min(ganz.size(), eintragsende + Umgebung));
    return (von > 0 ? QStringLiteral("… ") : QString()) + Text(ganz.substr(von, eintrag - von)) + QStringLiteral("»") +
           Text(ganz.substr(eintrag, eintragsende - eintrag)) + QStringLiteral("«") +
           Text(ganz.substr(eintragsende, bis - eintragsende)) + (bis < ganz.size() ? QStringLiteral(" …") : QString());
}

}  // namespace tarvello::auswertung
