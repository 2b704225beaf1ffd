// The soak run (`make soak`): types 20,000 entries into the real window with
// Qt Test's key events, offscreen, about one in ten of them rejected, and
// closes every message box as the player would, with Enter. It reports the
// resident memory after the first 1,000 entries, every 2,000 after that and
// after the last, and fails when memory grew with the number of entries or
// when the window counted a different number of coups than were typed.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ui/tarvello.h"

namespace {

constexpr int Eingaben = 20'000;
constexpr int Bezugspunkt = 1'000;  // memory is compared from here on
// Growth from the reference point to the end that still counts as flat: the
// allocator may take a few more pages, but a leak of even a few dozen bytes
// per entry would pass it by far.
constexpr long ErlaubtesWachstumKiB = 512;

// What the player types when the finger slips: none of it is a wheel number.
const char* const Tippfehler[] = {"37", "-1", "x", "7 ", "1,5", "99", "$FFFFFFFF", "2147483648", "o"};

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmRSS:", 0) == 0) return std::stol(zeile.substr(6));
    return -1;
}

// A fixed sequence of entries: the same run every time.
class Spieler {
public:
    // The next entry, and whether the window must reject it.
    QString Naechste(bool& falsch)
    {
        const std::uint32_t wurf = Bis(10);
        falsch = wurf == 0;
        if (falsch) return Tippfehler[Bis(std::size(Tippfehler))];
        return QString::number(Bis(37));
    }

private:
    std::uint32_t Bis(std::uint32_t grenze)
    {
        zustand_ = zustand_ * 1664525u + 1013904223u;
        return (zustand_ >> 8) % grenze;
    }

    std::uint32_t zustand_ = 7;
};

// Closes every message box that opens, with Enter on the box, and counts them.
class Meldungsschliesser : public QObject {
public:
    int geschlossen = 0;

    Meldungsschliesser()
    {
        // The box runs its own event loop; a repeating timer reaches it there.
        connect(&takt_, &QTimer::timeout, this, &Meldungsschliesser::Schliessen);
        takt_.start(1);
    }

private:
    void Schliessen()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->windowHandle() == nullptr || !box->isVisible()) return;
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        ++geschlossen;
    }

    QTimer takt_;
};

// The offscreen platform warns about every message box it shows; the soak
// shows two thousand of them. Everything else still gets through.
QtMessageHandler vorigeAusgabe = nullptr;

void OhneFensterhinweise(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (text.contains("does not support propagateSizeHints")) return;
    if (vorigeAusgabe != nullptr)
        vorigeAusgabe(typ, kontext, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontext, text)));
}

// Empties the field with the keyboard when a rejected text stayed in it, then
// types the entry and presses Enter.
void Eingeben(QLineEdit* edit1, const QString& text)
{
    if (!edit1->text().isEmpty()) {
        QTest::keyClick(edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit1, Qt::Key_Backspace);
    }
    QTest::keyClicks(edit1, text);
    QTest::keyClick(edit1, Qt::Key_Return);
    QCoreApplication::processEvents();  // the window redraws as it would on screen
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vorigeAusgabe = qInstallMessageHandler(OhneFensterhinweise);
    TForm1 form1;
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1)) {
        std::fprintf(stderr, "soak: the window was never exposed\n");
        return 1;
    }
    form1.FormActivate();
    auto* edit1 = form1.findChild<QLineEdit*>("Edit1");
    Meldungsschliesser schliesser;
    Spieler spieler;

    int abgelehnt = 0;
    long bezug = 0;
    for (int eingabe = 1; eingabe <= Eingaben; ++eingabe) {
        bool falsch = false;
        Eingeben(edit1, spieler.Naechste(falsch));
        abgelehnt += falsch ? 1 : 0;
        if (eingabe == Bezugspunkt) bezug = ResidentKiB();
        if (eingabe == Bezugspunkt || eingabe % 2000 == 0)
            std::printf("after %6d entries: VmRSS %ld KiB\n", eingabe, ResidentKiB());
    }

    const long ende = ResidentKiB();
    const int coups = form1.spiel().Stand.CoupZaehler;
    std::printf("%d entries, %d rejected, %d message boxes closed, %d coups counted\n", Eingaben, abgelehnt,
                schliesser.geschlossen, coups);
    std::printf("VmRSS after %d entries: %ld KiB; after %d: %ld KiB; growth %ld KiB\n", Bezugspunkt, bezug,
                Eingaben, ende, ende - bezug);

    bool gut = true;
    if (coups != Eingaben - abgelehnt || schliesser.geschlossen != abgelehnt) {
        std::printf("FAILED: the window did not take the entries as typed\n");
        gut = false;
    }
    if (ende - bezug > ErlaubtesWachstumKiB) {
        std::printf("FAILED: memory grew by more than %ld KiB\n", ErlaubtesWachstumKiB);
        gut = false;
    }
    if (gut) std::printf("memory flat\n");
    return gut ? 0 : 1;
}
