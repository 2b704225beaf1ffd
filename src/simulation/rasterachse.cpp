/*
 * Turns the text of a map axis into checked numbers and relates the axis to an order's settings.
 * Lesen splits the text and checks numbers, name, step, range and size in that order, because
 * Anzahl divides by the step and the last value depends on the count. RasterachsenPruefen then
 * judges the axes together, and Rasterwert takes a single value through Variante and back out as a
 * number.
 */
#include "simulation/rasterachse.h"

#include <array>
#include <charconv>

#include "backtest/vorspann.h"
#include "core/strtoint.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"
#include "simulation/simulation.h"
#include "simulation/variante.h"

namespace tarvello::simulation {

using rahmen::Werkzeugfehler;

namespace {

// A name added here also needs a branch in WertIn, which reads every name but the first three as
// the loss stop, and one in Rastervarianten.
constexpr std::array<std::string_view, 4> Namen{"maxverlust", "anfangssaldo", "sitzungsgewinn", "sitzungsverlust"};

// The balance a game starts from without the start-balance dialog.
constexpr std::int64_t VorgegebenerAnfangssaldo = 1000;

[[noreturn]] void Syntaxfehler(std::string_view text)
{
    throw Werkzeugfehler("--raster: '" + rahmen::Zeigbar(text) + "' ist kein Raster name=von..bis/schritt");
}

// Whole numbers only, with an optional minus: the ends of an axis are
// values, not the dialogs' texts. Nothing for a text of another shape; a
// number beyond 64 bits is named as too large (or too small) for `raster`.
std::optional<std::int64_t> Zahl(std::string_view text, std::string_view raster)
{
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // from_chars passes over all the digits even when the number overflows, so the shape is judged
    // first: '12a' gives nothing, while twenty nines go on to the range message.
    if (text.empty() || ende != text.data() + text.size()) return std::nullopt;
    if (fehler == std::errc::result_out_of_range)
        throw Werkzeugfehler("--raster: die Zahl " + rahmen::Zeigbar(text) + " in '" + rahmen::Zeigbar(raster) +
                             "' ist zu " + (text.front() == '-' ? "klein" : "groß"));
    if (fehler != std::errc{}) return std::nullopt;
    return wert;
}

}  // namespace

Rasterachse Rasterachse::Lesen(std::string_view text)
{
    const std::size_t gleich = text.find('=');
    const std::size_t punkte = text.find("..");
    const std::size_t strich = text.rfind('/');
    // The marks must stand in this order, which also keeps the substring lengths below from
    // wrapping under 0. 'maxverlust=100..500/100' parts into the name, 100, 500 and 100.
    if (gleich == std::string_view::npos || punkte == std::string_view::npos || strich == std::string_view::npos ||
        punkte < gleich || strich < punkte)
        Syntaxfehler(text);
    Rasterachse achse;
    achse.Name = std::string(text.substr(0, gleich));
    const auto von = Zahl(text.substr(gleich + 1, punkte - gleich - 1), text);
    const auto bis = Zahl(text.substr(punkte + 2, strich - punkte - 2), text);
    const auto schritt = Zahl(text.substr(strich + 1), text);
    if (!von || !bis || !schritt) Syntaxfehler(text);
    bool bekannt = false;
    for (const std::string_view name : Namen) bekannt = bekannt || name == achse.Name;
    if (!bekannt)
        throw Werkzeugfehler("--raster: unbekannte Einstellung '" + rahmen::Zeigbar(achse.Name) +
                             "' (maxverlust, anfangssaldo, sitzungsgewinn oder sitzungsverlust)");
    if (*schritt <= 0)
        throw Werkzeugfehler("--raster: Schritt " + std::to_string(*schritt) + " in '" + rahmen::Zeigbar(text) +
                             "', er muss mindestens 1 sein");
    if (*von > *bis)
        throw Werkzeugfehler("--raster: leerer Bereich in '" + rahmen::Zeigbar(text) + "', " + std::to_string(*von) +
                             " liegt über " + std::to_string(*bis));
    // Bis stays as written even when the steps miss it: 0..10/3 holds 0, 3, 6 and 9, and Text
    // still gives 10.
    achse.Von = *von;
    achse.Bis = *bis;
    achse.Schritt = *schritt;
    // Has to precede the check of the last value, because Anzahl stops counting one above the
    // limit.
    if (achse.Anzahl() > HoechstensRasterzellen)
        throw Werkzeugfehler("--raster: '" + rahmen::Zeigbar(text) + "' hat mehr als " +
                             std::to_string(HoechstensRasterzellen) + " Zellen");
    // Both ends through the setting's own check: every value between lies
    // in the same range.
    for (const std::int64_t wert : {achse.Von, achse.Wert(achse.Anzahl() - 1)})
        Variante::Lesen("--raster", achse.Name + "=" + std::to_string(wert));
    return achse;
}

// Lays the value over a default order and reads it back with WertIn, which looks only at the name
// of the temporary axis.
std::int64_t Rasterwert(std::string_view feld, std::string_view name, std::string_view text)
{
    const Variante einstellung = Variante::Einstellung(feld, name, text);
    const std::optional<std::int64_t> wert =
        Rasterachse{std::string(name)}.WertIn(einstellung.Auftrag(Simulationsauftrag{}));
    // Only the axes' four settings have a number.
    if (!wert) throw Werkzeugfehler(std::string(feld) + ": '" + rahmen::Zeigbar(name) + "' hat keine Zahl");
    return *wert;
}

// Needs Von <= Bis and a Schritt of at least 1, as Lesen ensures.
std::size_t Rasterachse::Anzahl() const
{
    // In unsigned arithmetic: von and bis may lie at the ends of 64 bits.
    const std::uint64_t spanne = static_cast<std::uint64_t>(Bis) - static_cast<std::uint64_t>(Von);
    const std::uint64_t schritte = spanne / static_cast<std::uint64_t>(Schritt);
    // The limit is compared before the 1 is added: the full 64-bit span in steps of 1 would
    // otherwise wrap to 0 values. For 0..10/3, 3 steps make 4 values.
    return schritte >= HoechstensRasterzellen ? HoechstensRasterzellen + 1 : static_cast<std::size_t>(schritte + 1);
}

std::string Rasterachse::Text() const
{
    return Name + "=" + std::to_string(Von) + ".." + std::to_string(Bis) + "/" + std::to_string(Schritt);
}

std::optional<std::int64_t> Rasterachse::WertIn(const Simulationsauftrag& auftrag) const
{
    if (Name == "maxverlust") return backtest::MaxVerlustWert(auftrag.MaxVerlust);
    // A start balance that is absent or does not convert counts as the preset one.
    if (Name == "anfangssaldo")
        return auftrag.Anfangssaldo ? VersucheStrToInt(*auftrag.Anfangssaldo).value_or(VorgegebenerAnfangssaldo)
                                    : VorgegebenerAnfangssaldo;
    const std::optional<std::int32_t>& stopp = Name == "sitzungsgewinn" ? auftrag.Stopps.Gewinn : auftrag.Stopps.Verlust;
    if (!stopp) return std::nullopt;
    return *stopp;
}

}  // namespace tarvello::simulation

namespace tarvello::simulation {

// Two axes from Lesen make at most 400 * 400 = 160000, so the product cannot overflow.
std::size_t Rasterzellen(std::span<const Rasterachse> achsen)
{
    std::size_t zellen = 1;
    for (const Rasterachse& achse : achsen) zellen *= achse.Anzahl();
    return zellen;
}

void RasterachsenPruefen(std::span<const Rasterachse> achsen)
{
    // Checked first, so that at most two counts are multiplied below.
    if (achsen.size() > HoechstensRasterachsen) throw Werkzeugfehler("--raster: höchstens zwei Achsen");
    if (achsen.size() == 2 && achsen[0].Name == achsen[1].Name)
        throw Werkzeugfehler("--raster: die Einstellung '" + achsen[0].Name + "' ist zweimal eine Achse");
    std::string produkt;
    for (const Rasterachse& achse : achsen) produkt += (produkt.empty() ? "" : " × ") + std::to_string(achse.Anzahl());
    const std::size_t zellen = Rasterzellen(achsen);
    if (zellen > HoechstensRasterzellen)
        throw Werkzeugfehler("--raster: " + produkt + " = " + std::to_string(zellen) + " Zellen, höchstens " +
                             std::to_string(HoechstensRasterzellen));
    // Also refuses an empty list, whose product is 1.
    if (zellen < 2) throw Werkzeugfehler("--raster: nur eine Zelle, ein Raster braucht mindestens zwei");
}

}  // namespace tarvello::simulation
