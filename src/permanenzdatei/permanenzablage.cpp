#include "permanenzdatei/permanenzablage.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "rahmen/dateisystem.h"
#include "rahmen/schreibfehler.h"
#include "rahmen/systemfehler.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::permanenzdatei {
namespace {

using rahmen::Eintragsart;
using rahmen::Schreibfehler;
using rahmen::Werkzeugfehler;
using rahmen::Zeigbar;

constexpr std::string_view Markierungstext =
    "Die Sitzungsdateien in diesem Verzeichnis sind unvollständig: der Lauf von tarvello-sim,\n"
    "der sie schrieb, ist nicht zu Ende gekommen. Ein neuer Lauf in dieses Verzeichnis\n"
    "braucht --ueberschreiben.\n";

// Only a name this program writes is a run's: "sitzung-", the number from 1
// in six digits or more, ".txt". The folder is the user's, and so are
// sitzung-notizen.txt and sitzung-1.txt in it.
bool IstSitzungsdatei(std::string_view name)
{
    constexpr std::string_view vorn = "sitzung-", hinten = ".txt";
    if (!name.starts_with(vorn) || !name.ends_with(hinten) || name.size() <= vorn.size() + hinten.size()) return false;
    const std::string_view ziffern = name.substr(vorn.size(), name.size() - vorn.size() - hinten.size());
    std::uint64_t nummer = 0;
    const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), nummer);
    return fehler == std::errc{} && ende == ziffern.data() + ziffern.size() && nummer >= 1 &&
           Permanenzablage::Dateiname(nummer) == name;
}

std::string OhneSchraegstrichAmEnde(std::string pfad)
{
    while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
    return pfad;
}

[[noreturn]] void NichtAnzulegen(const std::string& ordner, int fehler)
{
    throw Werkzeugfehler("Verzeichnis '" + Zeigbar(ordner) +
                         "' kann nicht angelegt werden: " + rahmen::Schreibfehlertext(fehler));
}

// The folders of `pfad` that do not exist yet, innermost first.
std::vector<std::string> FehlendeOrdner(const std::string& pfad)
{
    std::vector<std::string> fehlend;
    std::filesystem::path ordner = rahmen::PfadAus(pfad);
    while (!ordner.empty()) {
        int fehler = 0;
        const Eintragsart art = rahmen::EintragsartVon(rahmen::PfadText(ordner), fehler);
        if (fehler != 0) NichtAnzulegen(pfad, fehler);
        if (art != Eintragsart::Keiner) break;
        fehlend.push_back(rahmen::PfadText(ordner));
        if (!ordner.has_relative_path()) break;
        ordner = ordner.parent_path();
    }
    return fehlend;
}

void Entfernen(const std::string& pfad)
{
    if (const int fehler = rahmen::DateiEntfernen(pfad); fehler != 0)
        throw Werkzeugfehler("Datei '" + Zeigbar(pfad) +
                             "' kann nicht entfernt werden: " + rahmen::Systemfehlertext(fehler));
}

}  // namespace

Permanenzablage::Permanenzablage(std::string verzeichnis, bool ueberschreiben)
    : verzeichnis_(OhneSchraegstrichAmEnde(std::move(verzeichnis)))
{
    OrdnerAnlegen();
    try {
        int fehler = 0;
        const Eintragsart art = rahmen::EintragsartVon(verzeichnis_, fehler);
        if (art == Eintragsart::Datei || art == Eintragsart::Anderes)
            throw Werkzeugfehler("'" + Zeigbar(verzeichnis_) + "' ist kein Verzeichnis");
        if ((fehler = rahmen::OrdnerBeschreibbar(verzeichnis_)) != 0)
            throw Werkzeugfehler("In das Verzeichnis '" + Zeigbar(verzeichnis_) + "' kann nicht geschrieben werden: " +
                                 rahmen::Schreibfehlertext(fehler));
        if (!verzeichnis_.ends_with('/')) verzeichnis_ += '/';
        Freiraeumen(ueberschreiben);
        MarkierungSchreiben();
    } catch (...) {
        Aufraeumen();
        throw;
    }
}

Permanenzablage::~Permanenzablage()
{
    if (!abgeschlossen_) Aufraeumen();
}

void Permanenzablage::OrdnerAnlegen()
{
    const std::vector<std::string> fehlend = FehlendeOrdner(verzeichnis_);
    for (auto ordner = fehlend.rbegin(); ordner != fehlend.rend(); ++ordner) {
        if (const int fehler = rahmen::OrdnerAnlegen(*ordner); fehler != 0) {
            Aufraeumen();
            NichtAnzulegen(*ordner, fehler);
        }
        angelegt_.push_back(*ordner);
    }
}

// Session files of an earlier run, or its marker, are in the way: refused,
// or, when asked to replace them, every one checked first and then all moved
// aside into a hidden folder of their own, where they wait until the new run
// is complete. A move that fails puts the ones moved so far back.
void Permanenzablage::Freiraeumen(bool ueberschreiben)
{
    std::vector<std::string> im_weg;
    bool markierung = false;
    std::error_code fehler;
    for (std::filesystem::directory_iterator eintrag(rahmen::PfadAus(verzeichnis_), fehler), ende; !fehler && eintrag != ende;
         eintrag.increment(fehler)) {
        const std::string name = rahmen::PfadText(eintrag->path().filename());
        markierung = markierung || name == Markierung;
        if (IstSitzungsdatei(name) || name == Markierung) im_weg.push_back(name);
    }
    if (fehler)
        throw Werkzeugfehler("Verzeichnis '" + Zeigbar(verzeichnis_) +
                             "' kann nicht gelesen werden: " + rahmen::Systemfehlertext(fehler.value()));
    if (im_weg.empty()) return;
    if (!ueberschreiben && markierung)
        throw Werkzeugfehler("Verzeichnis '" + Zeigbar(verzeichnis_) + "' enthält die Reste eines unvollständigen " +
                             "Laufs (" + std::string(Markierung) + "); --ueberschreiben entfernt sie vorher");
    if (!ueberschreiben)
        throw Werkzeugfehler("Verzeichnis '" + Zeigbar(verzeichnis_) + "' enthält schon Sitzungsdateien " +
                             "(sitzung-000001.txt usw.); --ueberschreiben entfernt sie vorher");
    std::sort(im_weg.begin(), im_weg.end());
    // A folder under a session file's name is not a run's file, and one
    // that cannot be looked at may not be one: nothing is touched.
    for (const std::string& name : im_weg) {
        int art_fehler = 0;
        const Eintragsart art = rahmen::EintragsartVon(verzeichnis_ + name, art_fehler);
        if (art_fehler != 0)
            throw Werkzeugfehler("'" + Zeigbar(verzeichnis_ + name) + "' kann nicht geprüft werden: " +
                                 rahmen::Systemfehlertext(art_fehler) + "; nichts wurde entfernt");
        if (art == Eintragsart::Verzeichnis)
            throw Werkzeugfehler("'" + Zeigbar(verzeichnis_ + name) +
                                 "' ist ein Verzeichnis, keine Sitzungsdatei; nichts wurde entfernt");
    }
    VorherigeBeiseiteLegen(im_weg);
}

// A hidden folder of a name not taken yet, and the earlier files into it.
void Permanenzablage::VorherigeBeiseiteLegen(const std::vector<std::string>& namen)
{
    for (int versuch = 1;; ++versuch) {
        const std::string ordner =
            verzeichnis_ + std::string(Beiseite) + (versuch == 1 ? "" : "-" + std::to_string(versuch));
        const int fehler = rahmen::OrdnerAnlegen(ordner);
        if (fehler == 0) {
            beiseite_ = ordner + "/";
            break;
        }
        if (fehler != EEXIST || versuch == 100)
            throw Werkzeugfehler("Verzeichnis '" + Zeigbar(ordner) + "' für die vorherigen Sitzungsdateien kann nicht angelegt werden: " +
                                 rahmen::Schreibfehlertext(fehler) + "; nichts wurde entfernt");
    }
    for (const std::string& name : namen) {
        if (const int fehler = rahmen::DateiUmbenennen(verzeichnis_ + name, beiseite_ + name); fehler != 0) {
            VorherigeZurueckholen();
            throw Werkzeugfehler("Datei '" + Zeigbar(verzeichnis_ + name) + "' kann nicht beiseitegelegt werden: " +
                                 rahmen::Systemfehlertext(fehler) + "; nichts wurde entfernt");
        }
        beiseitegelegt_.push_back(name);
    }
}

// The earlier files back where they were, after this run's own are gone.
// Only into a free name: a file that came under it meanwhile is not
// replaced, and the earlier one stays in the hidden folder.
void Permanenzablage::VorherigeZurueckholen() noexcept
{
    for (const std::string& name : beiseitegelegt_) {
        int fehler = 0;
        if (rahmen::EintragsartVon(verzeichnis_ + name, fehler) == Eintragsart::Keiner && fehler == 0)
            rahmen::DateiUmbenennen(beiseite_ + name, verzeichnis_ + name);
    }
    beiseitegelegt_.clear();
    // Removed only when empty, that is when every file went back.
    if (!beiseite_.empty()) rahmen::OrdnerEntfernen(beiseite_);
    beiseite_.clear();
}

void Permanenzablage::MarkierungSchreiben()
{
    const std::string pfad = verzeichnis_ + std::string(Markierung);
    int fehler = 0;
    const int fd = rahmen::NeueDateiAnlegen(pfad, {}, fehler);
    if (fd < 0) throw Schreibfehler(pfad, rahmen::Schreibfehlertext(fehler));
    fehler = rahmen::DateiSchreiben(fd, Markierungstext.data(), Markierungstext.size());
    const int schluss = rahmen::DateiAbschliessen(fd, false);
    if (fehler == 0) fehler = schluss;
    if (fehler == 0) {
        markiert_ = true;
        return;
    }
    rahmen::DateiEntfernen(pfad);
    throw Schreibfehler(pfad, rahmen::Schreibfehlertext(fehler));
}

std::string Permanenzablage::Dateiname(std::uint64_t nummer)
{
    char name[48];
    std::snprintf(name, sizeof name, "sitzung-%06llu.txt", static_cast<unsigned long long>(nummer));
    return name;
}

void Permanenzablage::Schreiben(std::uint64_t nummer, std::string_view text) const
{
    std::uint64_t bisher = hoechste_.load();
    while (bisher < nummer && !hoechste_.compare_exchange_weak(bisher, nummer)) {
    }
    const std::string pfad = verzeichnis_ + Dateiname(nummer);
    int fehler = 0;
    const int fd = rahmen::NeueDateiAnlegen(pfad, {}, fehler);
    if (fd < 0 && fehler == EEXIST) {
        const std::lock_guard sperre(mutex_);
        fremde_.push_back(nummer);
        throw Schreibfehler(pfad, "eine Datei dieses Namens ist während des Laufs entstanden");
    }
    if (fd < 0) throw Schreibfehler(pfad, rahmen::Schreibfehlertext(fehler));
    fehler = rahmen::DateiSchreiben(fd, text.data(), text.size());
    const int schluss = rahmen::DateiAbschliessen(fd, false);
    if (fehler == 0) fehler = schluss;
    if (fehler == 0) return;
    rahmen::DateiEntfernen(pfad);
    throw Schreibfehler(pfad, rahmen::Schreibfehlertext(fehler));
}

void Permanenzablage::Abschliessen()
{
    abgeschlossen_ = true;
    Entfernen(verzeichnis_ + std::string(Markierung));
    // The new set is whole: the earlier one goes. A file that will not go
    // keeps its hidden folder; nothing of the new set depends on it.
    bool alleWeg = true;
    for (const std::string& name : beiseitegelegt_) alleWeg = rahmen::DateiEntfernen(beiseite_ + name) == 0 && alleWeg;
    beiseitegelegt_.clear();
    if (alleWeg && !beiseite_.empty()) rahmen::OrdnerEntfernen(beiseite_);
}

// The files this run wrote, the marker when they are all gone, the earlier
// files back in their place, and the folders it created when they are empty.
void Permanenzablage::Aufraeumen() noexcept
{
    bool alleWeg = true;
    const std::uint64_t hoechste = hoechste_.load();
    for (std::uint64_t nummer = 1; nummer <= hoechste; ++nummer) {
        if (std::find(fremde_.begin(), fremde_.end(), nummer) != fremde_.end()) continue;
        const int fehler = rahmen::DateiEntfernen(verzeichnis_ + Dateiname(nummer));
        alleWeg = alleWeg && (fehler == 0 || fehler == ENOENT);
    }
    if (alleWeg && markiert_) rahmen::DateiEntfernen(verzeichnis_ + std::string(Markierung));
    VorherigeZurueckholen();
    for (auto ordner = angelegt_.rbegin(); ordner != angelegt_.rend(); ++ordner) rahmen::OrdnerEntfernen(*ordner);
}

}  // namespace tarvello::permanenzdatei
