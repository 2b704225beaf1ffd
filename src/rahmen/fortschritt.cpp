/*
 * Draws and clears a one-line progress display. Melden limits how often it redraws, measures the
 * time since construction and passes it with the current terminal width to Fortschrittsstand,
 * which works out speed and time left. Fortschrittszeile then picks the wording that fits, and
 * Beenden wipes the line. The object takes no lock, so calls on it from several threads must not
 * overlap.
 */
#include "rahmen/fortschritt.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "rahmen/dateisystem.h"
#include "rahmen/prozess.h"
#include "rahmen/zahlformat.h"

namespace tarvello::rahmen {
namespace {

constexpr auto Verzoegerung = std::chrono::seconds(1);
constexpr auto Abstand = std::chrono::milliseconds(250);

void Zeigen(int fd, const std::string& text)
{
    // A progress line that cannot be written is no reason to stop the run.
    [[maybe_unused]] const int fehler = DateiSchreiben(fd, text.data(), text.size());
}

// Minutes are rounded before the hours are split off, so 3599 s reads "1 h 0 min" rather than "60
// min"; 5400 s gives "1 h 30 min".
std::string Restzeit(double sekunden)
{
    if (sekunden < 60) return std::to_string(static_cast<int>(sekunden + 0.5)) + " s";
    const auto minuten = static_cast<long long>(sekunden / 60 + 0.5);
    if (minuten < 60) return std::to_string(minuten) + " min";
    return std::to_string(minuten / 60) + " h " + std::to_string(minuten % 60) + " min";
}

}  // namespace

std::string Fortschrittszeile(std::uint64_t fertig, std::uint64_t sitzungen, double coupsJeSekunde,
                              double restSekunden, std::size_t spalten)
{
    const std::string stand = Ganzzahl(fertig) + " von " + Ganzzahl(sitzungen);
    const std::string rest = Restzeit(restSekunden);
    // Every character is ASCII: a byte is a column.
    const std::array<std::string, 4> formen = {
        stand + " Sitzungen, " + Dezimal(coupsJeSekunde / 1e6, 1) + " Mio. Coups/s, noch etwa " + rest,
        stand + " Sitzungen, noch etwa " + rest,
        stand + ", noch " + rest,
        stand,
    };
    // Guards the unsigned subtraction: a width of 0 yields an empty line instead of wrapping to a
    // huge number.
    const std::size_t platz = spalten > 0 ? spalten - 1 : 0;
    for (const std::string& form : formen)
        if (form.size() <= platz) return form;
    return formen.back().substr(0, platz);
}

std::string Fortschrittsstand(std::uint64_t fertig, std::uint64_t sitzungen, double coupsJeSitzung, double sekunden,
                              std::size_t spalten)
{
    if (fertig == 0 || sekunden <= 0) {
        const std::string stand = Ganzzahl(0) + " von " + Ganzzahl(sitzungen);
        const std::size_t platz = spalten > 0 ? spalten - 1 : 0;
        const std::string lang = stand + " Sitzungen";
        return lang.size() <= platz ? lang : stand.substr(0, platz);
    }
    // With 25 of 100 sessions of 1000 coups done in 10 s, this gives 2500 coups/s and a rest of 10
    // * 75 / 25 = 30 s. `fertig` must not exceed `sitzungen`, as the difference is unsigned.
    const double coupsJeSekunde = static_cast<double>(fertig) * coupsJeSitzung / sekunden;
    const double rest = sekunden * static_cast<double>(sitzungen - fertig) / static_cast<double>(fertig);
    return Fortschrittszeile(fertig, sitzungen, coupsJeSekunde, rest, spalten);
}

std::size_t Terminalbreite(int fd)
{
    if (const int spalten = Terminalspalten(fd); spalten > 0) return static_cast<std::size_t>(spalten);
    if (const char* columns = std::getenv("COLUMNS")) {
        std::size_t wert = 0;
        const char* ende = columns + std::strlen(columns);
        const auto [stelle, fehler] = std::from_chars(columns, ende, wert);
        // The whole variable must be a positive number: "80x", "0" or an empty value falls through
        // to 80.
        if (fehler == std::errc() && stelle == ende && wert > 0) return wert;
    }
    return 80;
}

Fortschritt::Fortschritt(bool an, std::uint64_t sitzungen, std::uint32_t coups, int fd)
    : an_(an), sitzungen_(sitzungen), coups_(coups), fd_(fd)
{
}

void Fortschritt::Melden(std::uint64_t fertig)
{
    const Uhr::time_point jetzt = Uhr::now();
    // Returns before any formatting or output, which keeps frequent calls cheap.
    if (!an_ || jetzt - start_ < Verzoegerung || jetzt - zuletzt_ < Abstand || fertig == 0) return;
    zuletzt_ = jetzt;
    const double sekunden = std::chrono::duration<double>(jetzt - start_).count();
    // "\r" goes back to the first column, and "\033[K" erases what a longer earlier text left on
    // the right.
    Zeigen(fd_, "\r" + Fortschrittsstand(fertig, sitzungen_, coups_, sekunden, Terminalbreite(fd_)) + "\033[K");
    gezeigt_ = true;
}

void Fortschritt::Beenden()
{
    if (gezeigt_) Zeigen(fd_, "\r\033[K");
    // A second call writes nothing, but a later Melden can draw the line again, so call this after
    // the last one.
    gezeigt_ = false;
}

}  // namespace tarvello::rahmen
