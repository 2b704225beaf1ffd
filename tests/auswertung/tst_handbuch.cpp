// Hilfe → Handbuch (F1): the handbook is looked for beside the program, in
// the installed prefix and in the build tree, in that order, and opened in
// the browser; when none holds it, a message names every place looked at.
// Hilfe's about box.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/handbuch.h"
#include "auswertung/kommandozeile.h"
#include "meldefang.h"
#include "seitenhilfe.h"

using namespace tarvello::auswertung;

// Takes the place of the browser: what QDesktopServices was asked to open.
class Browser : public QObject {
    Q_OBJECT
public:
    // One Browser serves the whole test class, so addresses pile up here until init() empties the
    // list.
    QList<QUrl> Geoeffnet;
public slots:
    // QDesktopServices calls this by the name given as a string in initTestCase(), so it must stay
    // an invokable slot taking one QUrl. The compiler does not notice if the two names drift
    // apart.
    void Oeffnen(const QUrl& adresse) { Geoeffnet << adresse; }
};

namespace {

void Anlegen(const QString& pfad)
{
    QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("<html></html>");
}

// Texts are compared whole, with the "&" of the mnemonic and any "…", so a reworded menu entry
// yields nullptr. Only entries directly in a top-level menu are found, not those of submenus.
QAction* Menuepunkt(Auswertungsfenster& fenster, const QString& menue, const QString& punkt)
{
    for (QAction* oben : fenster.menuBar()->actions())
        if (oben->text() == menue && oben->menu())
            for (QAction* aktion : oben->menu()->actions())
                if (aktion->text() == punkt) return aktion;
    return nullptr;
}

}  // namespace

class TestHandbuch : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    Browser browser_;

private slots:
    void initTestCase()
    {
        Testumgebung(ordner_.path());
        // The handler holds for the whole process and catches every "file" address opened through
        // QDesktopServices, so no real browser starts during the tests.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser_, "Oeffnen");
    }

    // Ends the registration while browser_ still exists, as it is a member of this object.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Qt Test runs this before each test function and each data row, so a test sees only the
    // addresses it caused itself.
    void init() { browser_.Geoeffnet.clear(); }

    // Folders below a fresh root, the program in bin/; the handbooks laid
    // out there; which one is found.
    void finden_data()
    {
        QTest::addColumn<QStringList>("handbuecher");
        QTest::addColumn<QString>("gefunden");
        const QString neben = "bin/handbuch/index.html", installiert = "share/tarvello/handbuch/index.html",
                      bau = "handbuch/index.html";
        QTest::newRow("Windows: neben dem Programm") << QStringList{neben} << neben;
        QTest::newRow("installiert") << QStringList{installiert} << installiert;
        QTest::newRow("Bauordner") << QStringList{bau} << bau;
        // Both files exist here, and the one expected to win is created last: with
        // bin/handbuch/index.html present, handbuch/index.html must be passed over.
        QTest::newRow("neben dem Programm vor dem Bauordner") << QStringList{bau, neben} << neben;
        QTest::newRow("installiert vor dem Bauordner") << QStringList{bau, installiert} << installiert;
        QTest::newRow("keines") << QStringList{} << QString();
        // The path index.html exists in this row, but as a folder, so a bare check for existence
        // would wrongly find it.
        QTest::newRow("ein Ordner index.html ist keines") << QStringList{"handbuch/index.html/x"} << QString();
    }

    void finden()
    {
        QFETCH(QStringList, handbuecher);
        QFETCH(QString, gefunden);
        QTemporaryDir wurzel;
        QDir(wurzel.path()).mkpath("bin");
        for (const QString& handbuch : handbuecher) Anlegen(QDir(wurzel.path()).filePath(handbuch));
        const QString programm = QDir(wurzel.path()).filePath("bin");
        // The empty case is kept apart because filePath("") gives the root folder itself, not an
        // empty string.
        const QString erwartet =
            gefunden.isEmpty() ? QString() : QDir::toNativeSeparators(QDir(wurzel.path()).filePath(gefunden));
        QCOMPARE(HandbuchFinden(programm), erwartet);
        // All three places are expected in every row, whichever of them holds a handbook, and in
        // the order of the search.
        QCOMPARE(HandbuchOrte(programm),
                 (QStringList{QDir::toNativeSeparators(QDir(wurzel.path()).filePath("bin/handbuch/index.html")),
                              QDir::toNativeSeparators(QDir(wurzel.path()).filePath("share/tarvello/handbuch/index.html")),
                              QDir::toNativeSeparators(QDir(wurzel.path()).filePath("handbuch/index.html"))}));
    }

    // The test runs from the build tree's bin/, beside which the build puts
    // the handbook: F1 opens it there, with no message.
    void f1OeffnetDasHandbuchDesBauordners()
    {
        Auswertungsfenster fenster;
        QAction* handbuch = Menuepunkt(fenster, "&Hilfe", "&Handbuch");
        QVERIFY(handbuch);
        QCOMPARE(handbuch->shortcut(), QKeySequence(Qt::Key_F1));
        fenster.show();
        // A shortcut fires only in an active window, so the key press has to wait for the
        // activation.
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        const Meldung meldung = MeldungBeantworten([&] { QTest::keyClick(&fenster, Qt::Key_F1); });
        QVERIFY2(!meldung.Gezeigt, qPrintable(meldung.Text));
        // URLs are compared as text, so "bin/../handbuch" must first be reduced to "handbuch".
        const QString bau = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../handbuch/index.html");
        QCOMPARE(browser_.Geoeffnet, QList<QUrl>{QUrl::fromLocalFile(bau)});
    }

    void ohneHandbuchNenntDieOrte()
    {
        QTemporaryDir leer;
        // This bin folder is never created; handing it over keeps the handbook of the build tree
        // out of the search.
        const QString programm = QDir(leer.path()).filePath("bin");
        Auswertungsfenster fenster;
        const Meldung meldung = MeldungBeantworten([&] { fenster.HandbuchZeigen(programm); });
        QVERIFY(meldung.Gezeigt);
        QVERIFY2(meldung.Text.startsWith("Das Handbuch wurde nicht gefunden. Gesucht wurde hier:"),
                 qPrintable(meldung.Text));
        for (const QString& ort : HandbuchOrte(programm)) QVERIFY2(meldung.Text.contains(ort), qPrintable(ort));
        QVERIFY(browser_.Geoeffnet.isEmpty());
    }

    // The desktop entries' action: --handbuch opens the handbook alone; it
    // is no file and no unknown option, and after "--" it is a file name.
    void kommandozeile_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("handbuch");
        QTest::addColumn<QStringList>("dateien");
        // The first argument stands for the program's name and is not counted among the files.
        QTest::newRow("allein") << QStringList{"p", "--handbuch"} << true << QStringList{};
        QTest::newRow("mit einer Datei") << QStringList{"p", "a.txt", "--handbuch"} << true << QStringList{"a.txt"};
        QTest::newRow("nach --") << QStringList{"p", "--", "--handbuch"} << false << QStringList{"--handbuch"};
        QTest::newRow("ohne") << QStringList{"p", "a.txt"} << false << QStringList{"a.txt"};
    }

    void kommandozeile()
    {
        QFETCH(QStringList, argumente);
        QFETCH(bool, handbuch);
        QFETCH(QStringList, dateien);
        QString unbekannt;
        QCOMPARE(HandbuchVerlangt(argumente), handbuch);
        QCOMPARE(Dateien(argumente, unbekannt), dateien);
        QCOMPARE(unbekannt, QString());
    }

    void ueber()
    {
        Auswertungsfenster fenster;
        QAction* ueber = Menuepunkt(fenster, "&Hilfe", "Ü&ber Tarvello Auswertung…");
        QVERIFY(ueber);
        const Meldung meldung = MeldungBeantworten([&] { ueber->trigger(); });
        QVERIFY(meldung.Gezeigt);
        // The version is joined to the text by literal concatenation, so TARVELLO_VERSION must be
        // defined as a quoted string.
        QVERIFY2(meldung.Text.contains("Tarvello Auswertung " TARVELLO_VERSION), qPrintable(meldung.Text));
        QVERIFY(meldung.Text.contains("GNU General Public License"));
    }
};

// The moc output included below needs the full definitions of both Q_OBJECT classes, so it has to
// come after them.
QTEST_MAIN(TestHandbuch)
#include "tst_handbuch.moc"
