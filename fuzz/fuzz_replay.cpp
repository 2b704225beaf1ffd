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

#include "backtest/backtest.h"
#include "bericht/jsonprotokoll.h"
#include "bericht/tabelle.h"
#include "permanenzdatei/direktive.h"
#include "permanenzdatei/zahlenleser.h"
#include "permanenzdatei/zeilenleser.h"
#include "rahmen/ausgabe.h"
#include "rahmen/utf8.h"
#include "rahmen/werkzeugfehler.h"
#include "support/invarianten.h"

namespace {

using namespace tarvello::backtest;
using namespace tarvello::permanenzdatei;
using tarvello::bericht::JsonProtokoll;
using tarvello::bericht::Tabelle;
using tarvello::rahmen::Ausgabe;
using tarvello::rahmen::IstGueltigesUtf8;
using tarvello::rahmen::Werkzeugfehler;
namespace inv = tarvello::invarianten;

enum class Ausgabeformat { Tabelle, Json };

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

// A run as the tool starts it, on a fixed date.
Backtestauftrag Auftrag()
{
    Backtestauftrag auftrag;
    auftrag.Heute = "01.01.26";
    return auftrag;
}

// The table or the state log, as the tool writes them, into nowhere.
Backtestergebnis Spielen(const Eingabedatei& datei, Permanenzformat permanenzformat, Ausgabeformat format,
                         const Backtestauftrag& auftrag)
{
    Ausgabe ausgabe(Nirgendwohin());
    Tabelle tabelle(ausgabe);
    JsonProtokoll protokoll(ausgabe);
    Zeilenziel* ziel = format == Ausgabeformat::Json ? static_cast<Zeilenziel*>(&protokoll) : &tabelle;
    Backtestergebnis ergebnis = Backtest(datei.VonVorn(), permanenzformat, auftrag, ziel);
    ausgabe.Leeren();
    return ergebnis;
}

void Abspielen(const Eingabedatei& datei, Ausgabeformat format)
{
    try {
        Spielen(datei, Permanenzformat::Getippt, format, Auftrag());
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
    Backtestauftrag auftrag = Auftrag();
    auftrag.Statistik = true;
    auftrag.Verlaufsspalten = 6;
    try {
        const Backtestergebnis ergebnis = Spielen(datei, Permanenzformat::Liste, format, auftrag);
        if (ergebnis.Statistikdaten->Coups() != ergebnis.Verlauf->Coups() ||
            ergebnis.Statistikdaten->Coups() != ergebnis.Summen.Coups)
            Fehlbefund("statistics, chart and totals count other coups", "");
    } catch (const Werkzeugfehler& fehler) {
        EineZeile(fehler);
    }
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
