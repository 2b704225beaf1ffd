/*
 * Replaces a file by way of a temporary one in the same folder. The constructor of Dateiersatz
 * checks the target and creates the temporary file, Schreiben appends to it, and Abschliessen
 * syncs, closes and renames it. Two members carry the state: fd_ is -1 once closing has begun, and
 * umbenannt_ tells the destructor whether the temporary file must still go. The free functions
 * wrap this sequence for content already in memory.
 */
#include "rahmen/dateiersatz.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <new>
#include <random>
#include <utility>

#include "rahmen/abgebrochen.h"
#include "rahmen/dateisystem.h"
#include "rahmen/schreibfehler.h"
#include "rahmen/systemfehler.h"
#include "rahmen/unterbrechung.h"

namespace tarvello::rahmen {
namespace {

std::string Grund(int fehler)
{
    return Schreibfehlertext(fehler);
}

// Windows separates with "\\" as well as "/".
std::string Ordner(const std::string& pfad)
{
    // A bare name such as "plan.txt" has an empty parent path and means the current folder.
    const std::string ordner = PfadText(PfadAus(pfad).parent_path());
    return ordner.empty() ? "." : ordner;
}

// A name beside the target that no other file has yet; a second try
// follows when one does (NeueDateiAnlegen never takes an existing one).
std::string Zwischenname(const std::string& ordner)
{
    // One generator per thread, so concurrent calls need no lock. The name takes 11 + 16 + 4
    // characters plus the final zero, 32 of the 40 bytes.
    static thread_local std::mt19937_64 zufall{std::random_device{}()};
    char name[40];
    std::snprintf(name, sizeof name, "/.tarvello-%016llx.tmp", static_cast<unsigned long long>(zufall()));
    return ordner + name;
}

}  // namespace

std::optional<std::string> Schreibhindernis(const std::string& pfad)
{
    int fehler = 0;
    switch (EintragsartVon(pfad, fehler)) {
    case Eintragsart::Verzeichnis: return "ist ein Verzeichnis";
    case Eintragsart::Link: return "ist ein symbolischer Link";
    case Eintragsart::Anderes: return "ist keine gewöhnliche Datei";
    case Eintragsart::Datei:
        if (const int nicht = DateiBeschreibbar(pfad); nicht != 0) return Grund(nicht);
        break;
    case Eintragsart::Keiner:
        // A folder on the way that is missing or no folder is told below.
        if (fehler != 0 && fehler != ENOTDIR) return Grund(fehler);
        break;
    }
    // Checked for an existing file too: the temporary file is created in this folder and renamed
    // there, which needs rights on the folder, not just on the file.
    if (const int nicht = OrdnerBeschreibbar(Ordner(pfad)); nicht != 0) return Grund(nicht);
    return std::nullopt;
}

void ZielPruefen(const std::string& pfad)
{
    if (const auto grund = Schreibhindernis(pfad)) throw Schreibfehler(pfad, *grund);
}

void DateiErsetzen(const std::string& pfad, std::string_view inhalt)
{
    Dateiersatz neu(pfad);
    neu.Schreiben(inhalt);
    neu.Abschliessen();
}

Dateiersatz::Dateiersatz(const std::string& pfad) : ziel_(pfad)
{
    ZielPruefen(pfad);
    int fehler = 0;
    // An existing file lends the new one its permissions.
    const bool ersetzt = EintragsartVon(pfad, fehler) == Eintragsart::Datei;
    // Starts the loop; afterwards only a name already taken leads to another try, and any other
    // error or success ends it.
    fehler = EEXIST;
    for (int versuch = 0; versuch < 100 && fehler == EEXIST; ++versuch) {
        pfad_ = Zwischenname(Ordner(pfad));
        fd_ = NeueDateiAnlegen(pfad_, ersetzt ? pfad : std::string(), fehler);
    }
    if (fd_ < 0) throw Schreibfehler(pfad, Grund(fehler));
}

Dateiersatz::~Dateiersatz()
{
    // No sync, since a file still open here is about to be deleted. After a failed Abschliessen()
    // fd_ is already -1 and only the removal remains.
    if (fd_ >= 0) DateiAbschliessen(fd_, false);
    if (!umbenannt_) DateiEntfernen(pfad_);
}

void Dateiersatz::Schreiben(std::string_view teil)
{
    if (fd_ < 0) throw Schreibfehler(ziel_, Grund(EBADF));
    if (const int nicht = DateiSchreiben(fd_, teil.data(), teil.size()); nicht != 0)
        throw Schreibfehler(ziel_, Grund(nicht));
}

void Dateiersatz::Abschliessen()
{
    if (fd_ < 0) throw Schreibfehler(ziel_, Grund(EBADF));
    // DateiAbschliessen() closes the descriptor even when it fails, so fd_ is given up first;
    // otherwise the destructor would close the same number again, which might by then belong to
    // another file.
    const int fd = std::exchange(fd_, -1);
    if (const int nicht = DateiAbschliessen(fd, true); nicht != 0) throw Schreibfehler(ziel_, Grund(nicht));
    // The last moment at which Ctrl-C still leaves the old file as it was.
    if (Unterbrechung::Angekommen()) throw Abgebrochen();
    if (const int nicht = DateiUmbenennen(pfad_, ziel_); nicht != 0) throw Schreibfehler(ziel_, Grund(nicht));
    umbenannt_ = true;
    OrdnerSichern(Ordner(ziel_));
}

std::optional<std::string> DateiErsetzenMitGrund(const std::string& pfad, std::string_view inhalt) noexcept
{
    // An exception leaving a noexcept function ends the program, hence the final catch for types
    // not named here. By the time a handler runs, unwinding has already destroyed the Dateiersatz
    // and its temporary file.
    try {
        DateiErsetzen(pfad, inhalt);
        return std::nullopt;
    } catch (const Schreibfehler& fehler) {
        return fehler.Grund();
    } catch (const Abgebrochen&) {
        return "abgebrochen";
    } catch (const std::bad_alloc&) {
        return "zu wenig Arbeitsspeicher";
    } catch (...) {
        return "unbekannter Fehler";
    }
}

}  // namespace tarvello::rahmen
