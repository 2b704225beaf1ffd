// Both readers of permanences over the one read buffer: a byte order mark
// that a pipe delivers in pieces, a file of nothing but the mark, lines
// longer than the buffer, and a read that fails.

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

#include "permanenzdatei/datenfehler.h"
#include "permanenzdatei/zahlenleser.h"
#include "permanenzdatei/zeilenleser.h"
#include "rahmen/werkzeugfehler.h"

namespace {

using namespace tarvello::permanenzdatei;

// The read end of a pipe that a thread of its own fills with `stuecke`, one
// after the other and each a little later than the one before, so that a
// read returns no more than one piece.
class Rohr {
public:
    explicit Rohr(std::vector<std::string> stuecke)
    {
        int fd[2];
        if (::pipe(fd) != 0) throw std::runtime_error("pipe");
        lesen_ = fd[0];
        const int schreiben = fd[1];
        schreiber_ = std::thread([schreiben, stuecke] {
            for (std::size_t i = 0; i < stuecke.size(); ++i) {
                if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                Schreiben(schreiben, stuecke[i]);
            }
            ::close(schreiben);
        });
    }
    // The read end goes first: a writer still blocked on a full pipe (a
    // reader that stopped early) then ends rather than waiting for ever.
    ~Rohr()
    {
        ::close(lesen_);
        schreiber_.join();
    }
    Rohr(const Rohr&) = delete;
    Rohr& operator=(const Rohr&) = delete;

    int Fd() const { return lesen_; }

private:
    static void Schreiben(int fd, std::string_view text)
    {
        while (!text.empty()) {
            const ssize_t n = ::write(fd, text.data(), text.size());
            if (n <= 0) return;
            text.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    int lesen_ = -1;
    std::thread schreiber_;
};

std::vector<std::string> Zeilen(std::vector<std::string> stuecke)
{
    const Rohr rohr(std::move(stuecke));
    Zeilenleser leser(rohr.Fd());
    std::vector<std::string> zeilen;
    std::string_view zeile;
    while (leser.NaechsteZeile(zeile)) zeilen.emplace_back(zeile);
    return zeilen;
}

std::vector<std::string> Eintraege(std::vector<std::string> stuecke)
{
    const Rohr rohr(std::move(stuecke));
    Zahlenleser leser(rohr.Fd());
    std::vector<std::string> eintraege;
    Permanenzeintrag eintrag;
    while (leser.Naechster(eintrag)) eintraege.emplace_back(eintrag.Text);
    return eintraege;
}

using Liste = std::vector<std::string>;

TEST(Zeilenleser, ByteOrderMarkUndZeilenenden)
{
    EXPECT_EQ(Zeilen({}), Liste{});
    EXPECT_EQ(Zeilen({"\xEF\xBB\xBF"}), Liste{""});  // the mark opens an empty last line
    EXPECT_EQ(Zeilen({"\xEF\xBB\xBF\n"}), Liste{""});
    EXPECT_EQ(Zeilen({"\xEF", "\xBB", "\xBF" "7\r\n8"}), (Liste{"7", "8"}));
    EXPECT_EQ(Zeilen({"\xEF\xBB", "x\n"}), Liste{"\xEF\xBB" "x"});  // no mark: text
    EXPECT_EQ(Zeilen({"7\n\xEF\xBB\xBF" "8\n"}), (Liste{"7", "\xEF\xBB\xBF" "8"}));  // only at the very start
    EXPECT_EQ(Zeilen({"a\rb\r\n", "\r"}), (Liste{"a\rb", "\r"}));
}

TEST(Zeilenleser, ZeilenLaengerAlsDerPuffer)
{
    const std::string lang(300000, '7');
    EXPECT_EQ(Zeilen({"1\n" + lang.substr(0, 100000), lang.substr(100000) + "\n2"}), (Liste{"1", lang, "2"}));
}

TEST(Zahlenleser, ByteOrderMarkInStuecken)
{
    EXPECT_EQ(Eintraege({"\xEF\xBB\xBF"}), Liste{});
    EXPECT_EQ(Eintraege({"\xEF\xBB", "\xBF" "1,2", "\n3"}), (Liste{"1", "2", "3"}));
    EXPECT_EQ(Eintraege({"\xEF", "\xBB\xBF" "Permanenz Tisch 3\n36"}), Liste{"36"});
}

// A data error carries its place, so that a window can show the line
// without reading its message back: the line, and for a wrong list entry
// the byte where it begins (far out on a long line as well).
TEST(Zahlenleser, DatenfehlerMitZeileUndSpalte)
{
    std::string lang;
    while (lang.size() < 416) lang += "1, ";
    lang.resize(416);
    lang.back() = ' ';
    struct Fall {
        std::string text;
        std::int64_t zeile, spalte;
        std::string anfang;
    };
    const Fall faelle[] = {
        {"1, 2, 3\n4, 00, 6\n", 2, 4, "Zeile 2, Spalte 4: '00' ist keine Zahl"},
        {"Permanenz\n7\n" + lang + "37, 5\n", 3, 417, "Zeile 3, Spalte 417: '37' ist keine Zahl"},
        {"1\n!Anfangsaldo 5\n", 2, 0, "Zeile 2: '!Anfangsaldo 5' ist keine Direktive"},
    };
    for (const Fall& fall : faelle) {
        Zahlenleser leser(fall.text);
        Permanenzeintrag eintrag;
        try {
            while (leser.Naechster(eintrag)) {
            }
            ADD_FAILURE() << fall.anfang << ": no error";
        } catch (const Datenfehler& fehler) {
            EXPECT_EQ(fehler.Zeile(), fall.zeile) << fall.anfang;
            EXPECT_EQ(fehler.Spalte(), fall.spalte) << fall.anfang;
            EXPECT_TRUE(std::string_view(fehler.what()).starts_with(fall.anfang)) << fehler.what();
        }
    }
}

TEST(Lesepuffer, LesefehlerMitGrund)
{
    const int verzeichnis = ::open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(verzeichnis, 0);
    std::string_view zeile;
    Zeilenleser zeilen(verzeichnis);
    try {
        zeilen.NaechsteZeile(zeile);
        ADD_FAILURE() << "read a directory";
    } catch (const tarvello::rahmen::Werkzeugfehler& fehler) {
        EXPECT_STREQ(fehler.what(), "Die Eingabe kann nicht gelesen werden: ist ein Verzeichnis");
    }
    Zahlenleser zahlen(verzeichnis);
    Permanenzeintrag eintrag;
    EXPECT_THROW(zahlen.Naechster(eintrag), tarvello::rahmen::Werkzeugfehler);
    ::close(verzeichnis);
}

}  // namespace
