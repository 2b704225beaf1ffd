// Fuzz target for the replay tool, which reads a permanence from a file: the
// input is such a file. It goes through the tool's own line reader and is
// played and written as a table and as a JSON Lines log; a file that is not
// valid UTF-8 may only end the run with the tool's error. The same lines are
// then played one by one, and after each the engine's rules must hold.
// The same bytes are also read in the list format (--zahlen), with the
// statistics and the chart's series collected: the run either plays to the
// end or stops with the tool's one-line error, and the list reader hands
// on only numbers as the wheel writes them and directives.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "support/invarianten.h"
#include "tools/abspielen.h"
#include "tools/ausgabe.h"
#include "tools/direktive.h"
#include "tools/saldoverlauf.h"
#include "tools/statistik.h"
#include "tools/utf8.h"
#include "tools/werkzeugfehler.h"
#include "tools/zahlenleser.h"
#include "tools/zeilenleser.h"

namespace {

using namespace tarvello::replay;
namespace inv = tarvello::invarianten;

// The input as a file the reader can read from the start, in memory.
class Eingabedatei {
public:
    Eingabedatei(const std::uint8_t* daten, std::size_t groesse) : fd_(memfd_create("permanenz", 0))
    {
        if (fd_ < 0 || write(fd_, daten, groesse) != static_cast<ssize_t>(groesse)) std::abort();
    }
    ~Eingabedatei() { close(fd_); }
    Eingabedatei(const Eingabedatei&) = delete;
    Eingabedatei& operator=(const Eingabedatei&) = delete;

    int VonVorn() const
    {
        lseek(fd_, 0, SEEK_SET);
        return fd_;
    }

private:
    int fd_;
};

int Nirgendwohin()
{
    static const int fd = open("/dev/null", O_WRONLY);
    return fd;
}

void Abspielen(const Eingabedatei& datei, Ausgabeformat format)
{
    Zeilenleser eingabe(datei.VonVorn());
    Ausgabe ausgabe(Nirgendwohin());
    try {
        tarvello::replay::Abspielen(eingabe, ausgabe, format, "01.01.26");
        ausgabe.Leeren();
    } catch (const Werkzeugfehler&) {
        // A line that is no UTF-8: the tool stops there with its message.
    }
}

[[noreturn]] void Befund(std::int64_t zeile, const std::vector<std::string>& verletzt)
{
    std::fprintf(stderr, "fuzz_replay: line %lld breaks the engine's rules:\n", static_cast<long long>(zeile));
    for (const std::string& regel : verletzt) std::fprintf(stderr, "  %s\n", regel.c_str());
    std::abort();
}

void RegelnPruefen(const Eingabedatei& datei)
{
    Zeilenleser eingabe(datei.VonVorn());
    tarvello::Sitzung sitzung;
    sitzung.FormActivate("01.01.26");
    std::string_view zeile;
    while (eingabe.NaechsteZeile(zeile)) {
        const tarvello::Ergebnis& ergebnis = ZeileSpielen(sitzung, zeile);
        std::vector<std::string> verletzt = inv::JederzeitVerletzt(sitzung.Zustand());
        if (ergebnis.Coup)
            for (std::string& regel : inv::NachCoupVerletzt(sitzung.Zustand())) verletzt.push_back(regel);
        if (!verletzt.empty()) Befund(eingabe.Zeilennummer(), verletzt);
    }
}

[[noreturn]] void Fehlbefund(const char* was, std::string_view text)
{
    std::fprintf(stderr, "fuzz_replay: %s: '%.*s'\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

// The tool shows what() as its one line on standard error.
void EineZeile(const Werkzeugfehler& fehler)
{
    const std::string_view meldung = fehler.what();
    if (meldung.empty() || meldung.find('\n') != std::string_view::npos || !IstGueltigesUtf8(meldung))
        Fehlbefund("the message is not one line of UTF-8", meldung);
}

void ZahlenAbspielen(const Eingabedatei& datei, Ausgabeformat format)
{
    Zahlenleser eingabe(datei.VonVorn());
    Ausgabe ausgabe(Nirgendwohin());
    Statistik statistik;
    Saldoverlauf verlauf(6);
    try {
        tarvello::replay::Abspielen(eingabe, ausgabe, format, "01.01.26", {&statistik, &verlauf});
        ausgabe.Leeren();
    } catch (const Werkzeugfehler& fehler) {
        EineZeile(fehler);
        return;
    }
    if (statistik.Coups() != verlauf.Coups()) Fehlbefund("statistics and chart count other coups", "");
}

void ZahlenPruefen(const Eingabedatei& datei)
{
    Zahlenleser eingabe(datei.VonVorn());
    Permanenzeintrag eintrag;
    try {
        while (eingabe.Naechster(eintrag)) {
            if (eintrag.IstDirektive() ? !Direktive::Erkennen(eintrag.Text)
                                       : eintrag.Zahl > 36 || eintrag.Text != std::to_string(eintrag.Zahl))
                Fehlbefund("the list reader hands on", eintrag.Text);
        }
    } catch (const Werkzeugfehler& fehler) {
        EineZeile(fehler);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const Eingabedatei datei(daten, groesse);
    Abspielen(datei, Ausgabeformat::Tabelle);
    Abspielen(datei, Ausgabeformat::Json);
    RegelnPruefen(datei);
    ZahlenAbspielen(datei, Ausgabeformat::Tabelle);
    ZahlenAbspielen(datei, Ausgabeformat::Json);
    ZahlenPruefen(datei);
    return 0;
}
