/*
 * Checks the settings a game gets before its first spin and turns them into directive lines. The
 * start balance and the maximum loss are typed into the dialogs of a throwaway Sitzung, so
 * acceptance, message and resulting value come from the session's own code. The game selection is
 * parsed here instead, and Spielliste writes it back as text. Vorspannzeilen inserts the two
 * dialog texts as they are, so the checks have to run before it.
 */
#include "backtest/vorspann.h"

#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"
#include "sitzung/sitzung.h"

namespace tarvello::backtest {

using rahmen::Werkzeugfehler;
using rahmen::Zeigbar;

namespace {

// The dialog itself decides, on a game of its own: the same check, the
// same message.
void DialogPruefen(std::string_view name, std::string_view text, void (Sitzung::*tippen)(std::string_view),
                   const Ergebnis& (Sitzung::*ok)())
{
    Sitzung probe;
    probe.FormActivate("");
    (probe.*tippen)(text);
    const Ergebnis& ergebnis = (probe.*ok)();
    if (!ergebnis.Angenommen) throw Werkzeugfehler(std::string(name) + ": " + Zeigbar(ergebnis.Meldung));
}

}  // namespace

void AnfangssaldoPruefen(std::string_view name, std::string_view text)
{
    DialogPruefen(name, text, &Sitzung::Form2Edit1, &Sitzung::Form2Button1Click);
}

void MaxVerlustPruefen(std::string_view name, std::string_view text)
{
    DialogPruefen(name, text, &Sitzung::Form3Edit2, &Sitzung::Form3Button1Click);
}

std::int32_t MaxVerlustWert(const std::optional<std::string>& text)
{
    Sitzung probe;
    probe.FormActivate("");
    // The outcome of the click is not looked at: a refused text raises no error here, so
    // MaxVerlustPruefen has to come first. Without a text the value is the one in place after
    // FormActivate.
    if (text) {
        probe.Form3Edit2(*text);
        probe.Form3Button1Click();
    }
    return probe.Zustand().Stand.MaxVerlust;
}

Spielauswahl SpielauswahlLesen(std::string_view name, std::string_view text)
{
    // Built before the loop because remove_prefix shortens text there, while the message has to
    // quote the whole input.
    const Werkzeugfehler fehler(std::string(name) + ": '" + Zeigbar(text) +
                                "' ist keine Spielauswahl (2/3, favoriten, 2/3,favoriten oder keine)");
    // Both games are switched off explicitly, since a default Spielauswahl is the program's
    // starting selection and not an empty one.
    Spielauswahl auswahl{.ZweiDrittelGesetz = false, .Favoritenspiel = false};
    if (text == "keine") return auswahl;
    while (true) {
        const std::size_t komma = text.find(',');
        const std::string_view spiel = text.substr(0, komma);
        // Any word other than 2/3 picks Favoritenspiel for the moment; the next line throws on
        // unknown words before anything is written through the reference.
        bool& gewaehlt = spiel == "2/3" ? auswahl.ZweiDrittelGesetz : auswahl.Favoritenspiel;
        // A game already chosen is refused too, so "2/3,2/3" throws. So do an empty text and
        // "2/3,", whose last piece is empty, and "2/3,keine", because "keine" counts only when it
        // stands alone.
        if ((spiel != "2/3" && spiel != "favoriten") || gewaehlt) throw fehler;
        gewaehlt = true;
        if (komma == std::string_view::npos) return auswahl;
        text.remove_prefix(komma + 1);
    }
}

std::string Spielliste(const Spielauswahl& spiele)
{
    // The order is fixed: a selection read from "favoriten,2/3" comes back as "2/3,favoriten".
    if (spiele.ZweiDrittelGesetz && spiele.Favoritenspiel) return "2/3,favoriten";
    if (spiele.ZweiDrittelGesetz) return "2/3";
    if (spiele.Favoritenspiel) return "favoriten";
    return "keine";
}

std::vector<std::string> Vorspannzeilen(const std::optional<std::string>& anfangssaldo, const Spielauswahl& spiele,
                                        const std::optional<std::string>& maxVerlust)
{
    std::vector<std::string> zeilen;
    if (anfangssaldo) zeilen.push_back("!Anfangssaldo " + *anfangssaldo);
    if (maxVerlust) zeilen.push_back("!Maximaler Verlust " + *maxVerlust);
    const Spielauswahl standard;
    if (spiele.Favoritenspiel != standard.Favoritenspiel)
        zeilen.push_back(spiele.Favoritenspiel ? "!Favoritenspiel an" : "!Favoritenspiel aus");
    if (spiele.ZweiDrittelGesetz != standard.ZweiDrittelGesetz)
        zeilen.push_back(spiele.ZweiDrittelGesetz ? "!2/3 Gesetz an" : "!2/3 Gesetz aus");
    return zeilen;
}

}  // namespace tarvello::backtest
