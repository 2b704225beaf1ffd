// Fuzz target for the merge of a run's parts (tarvello-sim --zusammenfuehren
// TEIL...), a file a user may have edited, cut short or mixed up: the input
// is the file of part 2 of a small run, merged by the program itself with
// the intact part 1.
//
// Whatever the bytes, the merge either writes a report and ends with status
// 0, or writes nothing, ends with status 2 and says why in one line of UTF-8
// without control characters on standard error. A file that is accepted with
// the intact part's checksum line is that part (line ends aside): the report
// is the very report of the intact parts.
//
// The same bytes then once more with their checksum made anew, as someone
// who edits a part by hand can do: the checks of the totals against the
// order and against each other then stand alone, and must keep the merge
// from overflowing or from asking for memory beyond what libFuzzer allows
// (-malloc_limit_mb, 2 GB unless told).
//
// The seeds in corpus/fuzz_teilergebnis are that part's file as the program
// writes it, some damaged forms, the same part in the formats before this
// one (alt_format2, alt_format3), and the part of a small map of settings (raster),
// which the reader takes apart cell by cell before the merge finds it
// belongs to another run; when the file's format changes, record the intact
// one and the map anew (the runs below) and make the damaged forms from it:
//   tarvello-sim --seed 7 --sitzungen 4 --coups 16 --anfangssaldo 80 \
//                --sitzungsverlust 8 --teil 2/2 --teilergebnis intakt
//   tarvello-sim --seed 7 --sitzungen 4 --coups 16 --anfangssaldo 80 \
//                --sitzungsverlust 8 --raster maxverlust=20..40/20 \
//                --teil 2/2 --teilergebnis raster

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include "rahmen/utf8.h"
#include "sim/hauptprogramm.h"
#include "simulation/teilergebnis.h"
#include "simulation/teilzeilen.h"

namespace {

using tarvello::simulation::Simulationsauftrag;
using tarvello::simulation::Teilergebnis;

// A file in memory with a name the program can open.
class Speicherdatei {
public:
    explicit Speicherdatei(const char* name)
        : fd_(memfd_create(name, 0)), pfad_("/proc/self/fd/" + std::to_string(fd_))
    {
        if (fd_ < 0) std::abort();
    }

    void Setzen(std::string_view inhalt) const
    {
        if (ftruncate(fd_, 0) != 0 || pwrite(fd_, inhalt.data(), inhalt.size(), 0) != static_cast<ssize_t>(inhalt.size()))
            std::abort();
    }

    // Its bytes, and empty again.
    std::string Nehmen() const
    {
        std::string inhalt(static_cast<std::size_t>(lseek(fd_, 0, SEEK_END)), '\0');
        if (pread(fd_, inhalt.data(), inhalt.size(), 0) != static_cast<ssize_t>(inhalt.size())) std::abort();
        if (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0) std::abort();
        return inhalt;
    }

    int Fd() const { return fd_; }
    const std::string& Pfad() const { return pfad_; }

private:
    int fd_;
    std::string pfad_;
};

// Where findings go: standard error as libFuzzer had it, while the program
// writes its own into a file.
int befunde = 2;

[[noreturn]] void Befund(const char* was, std::string_view text)
{
    dprintf(befunde, "fuzz_teilergebnis: %s:\n%.*s\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

struct Lauf {
    int Status;
    std::string Ausgabe;
    std::string Fehler;
};

class Zusammenfuehrung {
public:
    Zusammenfuehrung() : ausgabe_("ausgabe"), fehler_("fehler"), teil1_("teil1"), teil2_("teil2")
    {
        Simulationsauftrag auftrag;
        auftrag.Seed = 7;
        // Small, for speed, yet with a stop, a win and a restart in part 2.
        auftrag.Sitzungen = 4;
        auftrag.Coups = 16;
        auftrag.Anfangssaldo = "80";
        auftrag.Stopps.Verlust = 8;
        auftrag.Teile = 2;
        auftrag.Teil = 1;
        teil1_.Setzen(Teilergebnis::Spielen(auftrag, {}).Text());
        auftrag.Teil = 2;
        intakt_ = Teilergebnis::Spielen(auftrag, {}).Text();
        pruefsummenzeile_ = intakt_.substr(intakt_.rfind('\n', intakt_.size() - 2) + 1);
        const Lauf lauf = Zusammenfuehren(intakt_);
        if (lauf.Status != 0) Befund("the intact parts do not merge", lauf.Fehler);
        bericht_ = lauf.Ausgabe;
    }

    // `teil2` as the second part's file, through the program.
    Lauf Zusammenfuehren(std::string_view teil2) const
    {
        teil2_.Setzen(teil2);
        const std::vector<const char*> argumente = {"--zusammenfuehren", teil1_.Pfad().c_str(), teil2_.Pfad().c_str()};
        const int stdout_ = dup(1), stderr_ = dup(2);
        dup2(ausgabe_.Fd(), 1);
        dup2(fehler_.Fd(), 2);
        const int status = tarvello::sim::Hauptprogramm(argumente);
        dup2(stdout_, 1);
        dup2(stderr_, 2);
        close(stdout_);
        close(stderr_);
        return {status, ausgabe_.Nehmen(), fehler_.Nehmen()};
    }

    const std::string& Intakt() const { return intakt_; }
    const std::string& Pruefsummenzeile() const { return pruefsummenzeile_; }
    const std::string& Bericht() const { return bericht_; }

private:
    Speicherdatei ausgabe_, fehler_, teil1_, teil2_;
    std::string intakt_;
    std::string pruefsummenzeile_;
    std::string bericht_;
};

// The reader's view of line ends: "\r\n" is "\n".
std::string OhneWagenruecklauf(std::string_view text)
{
    std::string ohne;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') ohne += text[i];
    return ohne;
}

// The bytes before the last line with a checksum line over them, as the
// program writes it.
std::string MitNeuerPruefsumme(std::string_view text)
{
    const std::size_t letzte = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    std::string neu(letzte == std::string_view::npos ? text : text.substr(0, letzte + 1));
    if (!neu.empty() && neu.back() != '\n') neu += '\n';
    return neu + tarvello::simulation::Pruefsummenzeile(neu);
}

void EineZeile(const std::string& fehler)
{
    const std::string_view anfang = "tarvello-sim: ";
    if (!fehler.starts_with(anfang) || fehler.find('\n') != fehler.size() - 1 || !tarvello::rahmen::IstGueltigesUtf8(fehler))
        Befund("the message is not one line of UTF-8", fehler);
    for (std::size_t i = 0; i + 1 < fehler.size(); ++i)
        if (static_cast<unsigned char>(fehler[i]) < 0x20 || fehler[i] == 0x7F) Befund("a control character", fehler);
    if (fehler.starts_with("tarvello-sim: interner Fehler")) Befund("an internal error", fehler);
}

void Pruefen(const Zusammenfuehrung& z, std::string_view teil2, bool zwilling)
{
    const Lauf lauf = z.Zusammenfuehren(teil2);
    if (lauf.Status == 2) {
        if (!lauf.Ausgabe.empty()) Befund("refused, but wrote", lauf.Ausgabe);
        EineZeile(lauf.Fehler);
        return;
    }
    if (lauf.Status != 0) Befund("an exit status other than 0 or 2", std::to_string(lauf.Status));
    if (!lauf.Fehler.empty()) Befund("merged, but with a message", lauf.Fehler);
    if (lauf.Ausgabe.empty()) Befund("merged, but wrote no report", "");
    if (zwilling && lauf.Ausgabe != z.Bericht()) Befund("accepted with the intact checksum, but another report", lauf.Ausgabe);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Sanitizer reports go where libFuzzer's go, also while the program's
    // standard error is a file.
    befunde = dup(2);
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(befunde)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const Zusammenfuehrung zusammenfuehrung;
    const std::string_view teil2(reinterpret_cast<const char*>(daten), groesse);
    const std::string gelesen = OhneWagenruecklauf(teil2);
    Pruefen(zusammenfuehrung, teil2, gelesen.ends_with(zusammenfuehrung.Pruefsummenzeile()));
    const std::string nachbearbeitet = MitNeuerPruefsumme(gelesen);
    Pruefen(zusammenfuehrung, nachbearbeitet, nachbearbeitet == zusammenfuehrung.Intakt());
    return 0;
}
