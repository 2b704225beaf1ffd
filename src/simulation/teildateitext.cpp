/*
 * Reads a part's whole file into memory and gives up as soon as it can tell the file is no part or
 * too large. Teildateitext opens the file, asks its size, then checks the first bytes and the
 * running length after each read. Every refusal is a Werkzeugfehler that starts with the quoted
 * file name.
 */
#include "simulation/teildateitext.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include "permanenzdatei/lesepuffer.h"
#include "rahmen/dateisystem.h"
#include "rahmen/systemfehler.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"
#include "simulation/teilergebnis.h"
#include "simulation/teilgrenzen.h"

namespace tarvello::simulation {
namespace {

using rahmen::Werkzeugfehler;

constexpr auto HoechstensBytes = static_cast<long long>(HoechstensTeilbytes);

// Owns the descriptor: copying is deleted, so it is closed once. When the constructor throws, the
// destructor does not run and no invalid descriptor is closed.
class Lesedatei {
public:
    Lesedatei(const std::string& datei, const std::string& name)
    {
        int fehler = 0;
        fd_ = rahmen::ZumLesenOeffnen(datei, fehler);
        if (fd_ >= 0) return;
        if (fehler == EISDIR) throw Werkzeugfehler(name + " ist ein Verzeichnis");
        throw Werkzeugfehler(name + " kann nicht gelesen werden (" + rahmen::Systemfehlertext(fehler) + ")");
    }
    ~Lesedatei() { rahmen::Schliessen(fd_); }
    Lesedatei(const Lesedatei&) = delete;
    Lesedatei& operator=(const Lesedatei&) = delete;

    int Fd() const { return fd_; }

private:
    int fd_ = -1;
};

[[noreturn]] void ZuGross(const std::string& name)
{
    // The shift turns bytes into MiB; "oder mehr" because callers already refuse at exactly the
    // limit.
    throw Werkzeugfehler(name + " ist zu groß für ein Teilergebnis (" + std::to_string(HoechstensBytes >> 20) +
                         " MiB oder mehr)");
}

// Whether `anfang`, as far as it goes, begins as every part's file does.
bool KoennteTeilSein(std::string_view anfang)
{
    // The blank belongs to the prefix, so a longer last word does not pass. Only the shorter
    // length is compared: after a first read of "tar" the file may still be a part.
    const std::string kopf = std::string(Teilergebnis::Kennung) + " ";
    const std::size_t n = std::min(anfang.size(), kopf.size());
    return anfang.substr(0, n) == std::string_view(kopf).substr(0, n);
}

}  // namespace

std::string Teildateitext(const std::string& datei)
{
    const std::string name = "'" + rahmen::Zeigbar(datei) + "'";
    const Lesedatei lesedatei(datei, name);
    // A regular file tells its size before a byte is read.
    if (rahmen::Dateigroesse(lesedatei.Fd()) >= HoechstensBytes) ZuGross(name);
    permanenzdatei::Lesepuffer puffer(lesedatei.Fd());
    try {
        while (puffer.Nachlesen(0)) {
            const std::string_view gelesen(puffer.Daten(), puffer.Ende());
            if (!KoennteTeilSein(gelesen)) throw Werkzeugfehler(name + " ist kein Teilergebnis von tarvello-sim");
            if (static_cast<long long>(gelesen.size()) >= HoechstensBytes) ZuGross(name);
        }
    } catch (const Werkzeugfehler& fehler) {
        // Messages raised in the loop already begin with the name; one from the read itself gets
        // it put in front.
        const std::string_view meldung = fehler.what();
        if (meldung.starts_with(name)) throw;
        throw Werkzeugfehler(name + ": " + std::string(meldung));
    }
    return std::string(puffer.Daten(), puffer.Ende());
}

}  // namespace tarvello::simulation
