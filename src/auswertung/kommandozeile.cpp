/*
 * Holds the help text and sorts the command line into help, handbook, file names and unknown
 * options. The three functions scan the arguments independently, skip the program's name at index
 * 0 and stop looking for options at "--". Dateien does not know -h or --help and would report them
 * as unknown, so HilfeVerlangt has to be asked first.
 */
#include "auswertung/kommandozeile.h"

namespace tarvello::auswertung {

// A namespace-scope const would have internal linkage by itself; the extern declaration in the
// included header makes it visible to other sources. The option list in the text has to be kept in
// step with the functions below.
const std::string_view Hilfe = R"Hilfe(Aufruf: tarvello-auswertung [DATEI]
       tarvello-auswertung --handbuch

Öffnet ein Fenster, das Backtests, Simulationen, Vergleiche und Raster des
Systems von Tarvello zeigt: dieselben Zahlen wie tarvello-replay --statistik und
tarvello-sim, als Tabellen und Diagramme.

Mit DATEI wird diese Permanenz auf der Seite "Backtest" geöffnet und sofort
ausgewertet, mit dem Anfangssaldo, dem maximalen Verlust und den Spielen,
die zuletzt im Formular standen. Das Format (eine Eingabe je Zeile oder eine Liste mit vielen
Zahlen je Zeile) wird erkannt und kann im Fenster umgestellt werden.

Seiten:
  Backtest     eine Permanenz durchspielen: Saldoverlauf, "Das System",
               "Die Permanenz" und die Tabelle der 37 Zahlen
  Simulation   viele zufällige Sitzungen: Kennzahlen und Fächerdiagramm
  Vergleich    Varianten der Einstellungen auf denselben Zufallszahlen:
               ihre Kennzahlen nebeneinander, die gepaarten Differenzen zur
               ersten und ein Diagramm ihrer Mediane
  Raster       ein Raster von Einstellungen (eine oder zwei Achsen) auf
               denselben Zufallszahlen: eine Zeile je Zelle mit den
               gepaarten Differenzen zur Referenz, der zweite Blick auf die
               beste Zelle mit einem zweiten Seed und ein Linien- oder
               Wärmediagramm

Optionen:
  --handbuch   öffnet statt des Fensters das Handbuch im Browser
  -h, --help   diese Hilfe
  --           alles Weitere ist ein Dateiname
Dazu die üblichen Optionen von Qt (etwa -platform offscreen).

Exit-Status:
  0  das Fenster wurde geschlossen, die Hilfe gezeigt oder das Handbuch
     geöffnet
  1  --handbuch fand kein Handbuch (ein Meldungsfenster nennt, wo es
     gesucht hat) oder keinen Browser
  2  eine unbekannte Option; eine Zeile Meldung auf der Standardfehlerausgabe
)Hilfe";

// Works on the plain argv and needs no Qt application object. Options before -h do not matter: "-x
// -h" still asks for help.
bool HilfeVerlangt(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") return false;
        if (argument == "-h" || argument == "--help") return true;
    }
    return false;
}

// For the arguments "-x a.txt -- -y" after the program's name, the files are a.txt and -y, and
// `unbekannt` becomes -x. A lone "-" counts as a file name, and --handbuch is accepted but
// skipped, since HandbuchVerlangt answers for it.
QStringList Dateien(const QStringList& argumente, QString& unbekannt)
{
    QStringList dateien;
    bool optionen = true;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (optionen && argument == QStringLiteral("--")) {
            optionen = false;
        } else if (optionen && argument == QStringLiteral("--handbuch")) {
        } else if (optionen && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // Keeps the first unknown option only, which requires the caller to pass in an empty
            // string.
            if (unbekannt.isEmpty()) unbekannt = argument;
        } else {
            dateien << argument;
        }
    }
    return dateien;
}

bool HandbuchVerlangt(const QStringList& argumente)
{
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        // A --handbuch behind the separator is a file name, in agreement with Dateien.
        if (argumente[i] == QStringLiteral("--")) return false;
        if (argumente[i] == QStringLiteral("--handbuch")) return true;
    }
    return false;
}

}  // namespace tarvello::auswertung
