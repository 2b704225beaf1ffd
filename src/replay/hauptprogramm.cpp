/*
 * Plays a permanence from the command line and writes a table or JSON Lines, and a chart if asked
 * for. Hauptprogramm hands the arguments, the help text and Spielen to the frame. Spielen opens
 * the input and checks the chart's target first, then lets Backtest feed the rows to the output
 * while it plays, and draws the chart last from the course that Backtest returns. Failures travel
 * as exceptions out of the work that Spielen gives to Rahmen.Ausfuehren, so a step that throws
 * skips the ones after it.
 */
#include "replay/hauptprogramm.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backtest/backtest.h"
#include "bericht/diagrammtitel.h"
#include "bericht/jsonprotokoll.h"
#include "bericht/tabelle.h"
#include "rahmen/ausgabe.h"
#include "rahmen/dateiersatz.h"
#include "rahmen/diagrammmodul.h"
#include "rahmen/heute.h"
#include "rahmen/dateisystem.h"
#include "rahmen/prozess.h"
#include "rahmen/programmrahmen.h"
#include "rahmen/systemfehler.h"
#include "rahmen/unterbrechung.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"
#include "replay/aufruf.h"

namespace tarvello::replay {
namespace {

using permanenzdatei::Permanenzformat;
using rahmen::Ausgabe;
using rahmen::Werkzeugfehler;

// One frame for the whole program: Hauptprogramm starts through it, and Spielen runs its work and
// writes its hint with it.
const rahmen::Programmrahmen Rahmen("tarvello-replay");

// The delimiter "Hilfe" is needed: the text contains a closing parenthesis followed by a quotation
// mark, in "(0 bis 36)" at the end of a quoted message, which would end a plain raw string there.
// Options, default size and exit codes are written out by hand, so a change in Aufruf::Lesen or in
// the chart's defaults has to be repeated here.
constexpr std::string_view Hilfe = R"Hilfe(Aufruf: tarvello-replay [--json] [--zahlen] [--statistik]
                       [--diagramm BILD [--groesse BxH]] [DATEI]

Spielt eine Permanenz durch Tarvello, als würde jede Zahl ins Eingabefeld
getippt und mit "OK" bestätigt. Liest DATEI, oder die Standardeingabe, wenn
DATEI fehlt oder "-" ist. Die Datei beginnt mit dem ältesten Coup: das
Ergebnis des Systems hängt von der Reihenfolge ab.

Optionen:
  --json       JSON Lines statt der Tabelle: eine Zeile mit dem Zustand nach
               dem Programmstart, dann eine nach jeder gespielten Eingabe
  --zahlen     Listenformat: viele Zahlen je Zeile (siehe unten)
  --statistik  nach der Summenzeile eine Statistik über das System und die
               Permanenz (mit --json: als letzte Zeile {"statistik": …})
  --diagramm BILD
               zeichnet den Saldoverlauf als PNG oder SVG (nach der Endung
               von BILD: .png oder .svg); eine vorhandene Datei wird ganz
               oder gar nicht ersetzt, ein symbolischer Link, ein Verzeichnis
               oder ein Gerät unter dem Namen abgelehnt (geprüft, bevor
               etwas gespielt wird)
  --groesse BxH
               Größe des Diagramms in Pixeln, Vorgabe 1200x600
  -h, --help   diese Hilfe
  --           alles Weitere ist ein Dateiname
Jede Option höchstens einmal.

Eingabe ohne --zahlen: UTF-8-Text, eine Eingabe je Zeile, genau wie getippt,
Leerzeichen eingeschlossen. LF und CRLF beenden eine Zeile (ein einzelnes CR
gehört zum Text), ein BOM am Anfang wird übergangen.
Diese Zeilen stehen für Dialoge statt für getippten Text (Schreibweise genau
so, ein Leerzeichen als Trenner):
  !Anfangssaldo TEXT          Dialog "Anfangssaldo" mit TEXT im Feld, dann OK
  !Maximaler Verlust TEXT     Dialog "Gewinn + Verlust" mit TEXT im Feld, dann
                              OK: maximaler Verlust 1 bis 1000000000 Stücke,
                              Verlustgrenze = Anfangssaldo minus dieser Wert;
                              ein abgelehnter Text ändert nichts (Vorgabe 100)
  !Favoritenspiel an|aus      Spielauswahl: Favoritenspiel an- oder abwählen
  !2/3 Gesetz an|aus          Spielauswahl: 2/3 Gesetz an- oder abwählen
Jede andere Zeile ist getippter Text, auch wenn sie mit "!" beginnt.

Listenformat (--zahlen), wie Casinos Permanenzen veröffentlichen:
  22,35,20,13,6,0,19,2
Zahlen getrennt durch Kommas, Semikolons, Leerzeichen, Tabs oder
Zeilenenden, beliebig gemischt. "#" beginnt einen Kommentar bis zum
Zeilenende; leere Zeilen und Kommentarzeilen werden übergangen. Beginnt die
erste Zeile mit Inhalt mit einem Buchstaben, ist sie eine Überschrift und
wird übergangen. Eine Zeile, die mit "!" beginnt, ist eine der Direktiven
oben (ein Kommentar dahinter gehört nicht dazu). Jede Zahl ist ein Coup.
Eine Zahl steht so da, wie der Kessel sie schreibt: 0 bis 36, ohne
Vorzeichen, ohne führende Null. Alles andere ist ein Datenfehler, auch "00"
(die Doppelnull des amerikanischen Kessels), "07" oder "37".

Tabelle: eine Zeile je gespielter Eingabe, dann eine Summenzeile.
  Zeile     Zeilennummer der Eingabe
  Coup      Coupnummer (nur bei einer angenommenen Zahl)
  Eingabe   die gelesene Eingabe (zu Langes gekürzt mit "…")
  Gewinn    Gewinn des Coups: 0 oder 36
  Saldo     Saldo nach der Eingabe
  Einsatz   Einsatz für den nächsten Coup
  Neustart  Regeln, die neu gestartet haben: 32 Neustartgrenze unterschritten,
            33 Verlustgrenze unterschritten, 34 Gewinnstop überschritten
  Satz / Meldung  die nächsten gesetzten Zahlen, oder bei einer abgelehnten
            Eingabe der Text der Meldung

Exit-Status:
  0  jede Eingabe wurde gespielt (abgelehnte Eingaben eingeschlossen); wurden
     ohne --zahlen Zeilen mit mehreren Zahlen abgelehnt, sagt das ein Hinweis
     auf der Standardfehlerausgabe
  2  falsche Optionen, Datei nicht lesbar, Ausgabe nicht schreibbar, eine
     Zeile länger als 16 MiB, kein gültiges UTF-8 (Meldung "Zeile N ist
     kein gültiges UTF-8"), ein Datenfehler im Listenformat (Meldung "Zeile
     N, Spalte M: '00' ist keine Zahl des Rades (0 bis 36)"), oder das
     Diagramm misslang; eine Zeile Meldung auf der Standardfehlerausgabe.
     Das Spiel endet an der fehlerhaften Stelle: was davor stand, ist
     gespielt und ausgegeben; Summenzeile, Statistik und Diagramm fehlen.
)Hilfe";

// Opens the input; standard input for "-". A directory is refused here,
// before anything is written, rather than at its first read.
int EingabeOeffnen(const std::string& datei)
{
    if (datei == "-") return rahmen::Standardeingabe;
    int fehler = 0;
    // A negative descriptor means failure; `fehler` then holds the reason that Systemfehlertext
    // puts into words.
    const int fd = rahmen::ZumLesenOeffnen(datei, fehler);
    if (fd >= 0) return fd;
    throw Werkzeugfehler("Datei '" + rahmen::Zeigbar(datei) +
                         "' kann nicht gelesen werden: " + rahmen::Systemfehlertext(fehler));
}

// The input, closed again when the run ends; standard input stays open.
class Eingabedatei {
public:
    // When EingabeOeffnen throws, no object comes into being and the destructor does not run, so
    // no invalid descriptor is closed.
    explicit Eingabedatei(const std::string& datei) : fd_(EingabeOeffnen(datei)) {}
    ~Eingabedatei()
    {
        if (fd_ != rahmen::Standardeingabe) rahmen::Schliessen(fd_);
    }
    // A copy would close the same descriptor a second time.
    Eingabedatei(const Eingabedatei&) = delete;
    Eingabedatei& operator=(const Eingabedatei&) = delete;

    int Fd() const { return fd_; }

private:
    // Owned by this object unless it is standard input; valid from the constructor on.
    int fd_;
};

void DiagrammZeichnen(const Aufruf& aufruf, const rahmen::Diagrammmodul& modul, const backtest::Saldoverlauf& verlauf)
{
    // The title names the file without its directories: "spiele/mai.txt" appears as "mai.txt".
    const std::string name =
        aufruf.Datei == "-" ? "Standardeingabe" : rahmen::PfadText(rahmen::PfadAus(aufruf.Datei).filename());
    // `titel` and `daten` are named variables because `diagramm` only points to them: both have to
    // live until Zeichnen has returned.
    const std::string titel = bericht::Saldotitel(name, verlauf.Coups());
    const TarvelloSaldoverlauf daten = verlauf.AlsDaten();
    // Filled by position, so the order must follow the fields of TarvelloDiagramm.
    const TarvelloDiagramm diagramm{TARVELLO_DIAGRAMM_SCHNITTSTELLE,
                                    TARVELLO_DIAGRAMM_SALDO,
                                    rahmen::Diagrammmodul::FormatFuer(aufruf.Diagramm),
                                    aufruf.Breite,
                                    aufruf.Hoehe,
                                    titel.c_str(),
                                    &daten};
    // The whole picture is in memory before the target is touched. If drawing throws,
    // DateiErsetzen is not reached and an existing file stays.
    const std::string bild = modul.Zeichnen(diagramm);
    // Ctrl-C while the file is written leaves the old one as it was.
    const rahmen::Unterbrechung unterbrechung;
    // `unterbrechung` is destroyed only after this call, so a signal that arrives during it raises
    // the flag instead of ending the program halfway.
    rahmen::DateiErsetzen(aufruf.Diagramm, bild);
}

// Lines of a list played as typed entries: each was rejected, which is the
// game as the window plays it, but likely not what the user meant.
std::string Listenhinweis(std::int64_t zeilen)
{
    // The verb changes with the number too, so each form carries its own. The caller asks only for
    // counts above zero.
    const std::string anzahl = zeilen == 1 ? "1 Zeile mit mehreren Zahlen wurde"
                                           : std::to_string(zeilen) + " Zeilen mit mehreren Zahlen wurden";
    return "Hinweis: " + anzahl + " als Eingabe abgelehnt; für eine Zahlenliste: --zahlen";
}

// The table or the state log, fed line by line as the permanence is played.
std::unique_ptr<backtest::Zeilenziel> Ausgabeformat(const Aufruf& aufruf, Ausgabe& ausgabe)
{
    if (aufruf.Json) return std::make_unique<bericht::JsonProtokoll>(ausgabe);
    return std::make_unique<bericht::Tabelle>(ausgabe);
}

int Spielen(const Aufruf& aufruf)
{
    // Declared outside the lambda, because Ausfuehren takes it as well and it has to outlive
    // `ziel`, which is built on it.
    Ausgabe ausgabe(rahmen::Standardausgabe);
    // What the run owns lives inside the lambda: the input is closed and the module released by
    // the time Ausfuehren has control again, after a return as after an exception it catches.
    return Rahmen.Ausfuehren(ausgabe, [&] {
        const Eingabedatei datei(aufruf.Datei);
        // Before a long run rather than after it: a chart that cannot be
        // written, or a missing module, ends it.
        std::optional<rahmen::Diagrammmodul> modul;
        if (!aufruf.Diagramm.empty()) {
            // The result is dropped, as only the check matters here; DiagrammZeichnen asks for the
            // format again.
            rahmen::Diagrammmodul::FormatFuer(aufruf.Diagramm);
            rahmen::ZielPruefen(aufruf.Diagramm);
            // From here on `modul` also tells whether a chart is wanted: it stays empty without
            // '--diagramm', and the steps below go by it.
            modul = rahmen::Diagrammmodul::Laden();
        }

        backtest::Backtestauftrag auftrag;
        auftrag.Heute = rahmen::Heute();
        auftrag.Statistik = aufruf.Statistik;
        // One column per pixel of the picture's width: never fewer than the
        // plot has.
        auftrag.Verlaufsspalten = modul ? static_cast<std::size_t>(aufruf.Breite) : 0;
        const std::unique_ptr<backtest::Zeilenziel> ziel = Ausgabeformat(aufruf, ausgabe);
        // The rows go out through `ziel` during this call, while the result exists only after it.
        // An input error that throws here leaves the rows already written and skips chart and
        // hint.
        const backtest::Backtestergebnis ergebnis = backtest::Backtest(
            datei.Fd(), aufruf.Zahlen ? Permanenzformat::Liste : Permanenzformat::Getippt, auftrag, ziel.get());
        // Comes before the chart, so that a failure in DiagrammZeichnen does not hold back the
        // rows of a finished game.
        ausgabe.Leeren();
        // Verlauf is dereferenced only when a module was loaded, which is also when the task asked
        // for columns: 1200 of them for a picture 1200 pixels wide.
        if (modul) DiagrammZeichnen(aufruf, *modul, *ergebnis.Verlauf);
        // Written as an error line and not to `ausgabe`, so that JSON Lines stay readable for a
        // program. It is only a hint: the exit status remains 0.
        if (ergebnis.AbgelehnteZahlenzeilen > 0) Rahmen.Fehlerzeile(Listenhinweis(ergebnis.AbgelehnteZahlenzeilen));
        return 0;
    });
}

}  // namespace

int Hauptprogramm(std::span<const char* const> argumente)
{
    // Spielen does not look at aufruf.Hilfe, so the frame has to deal with '--help' before it
    // calls Spielen.
    return Rahmen.Hauptprogramm<Aufruf>(argumente, Hilfe, Spielen);
}

}  // namespace tarvello::replay
