// tarvello-sim started as a user starts it: the same seed gives the same
// bytes on any number of threads, its figures agree with its own session
// lines, its permanences replay to the balances it reported, its return per
// piece sits where the house puts it, and bad options end with status 2.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/programmlauf.h"

namespace {

using nlohmann::json;

// Cases of a table are numbered in CTest's list.
template <typename T>
std::string Fallname(const ::testing::TestParamInfo<T>& info)
{
    // The index counts from 0 in the order of ::testing::Values, so a case put in the middle
    // renumbers the ones behind it. The options themselves cannot serve as names, since googletest
    // takes only letters, digits and underscores there.
    return "Fall" + std::to_string(info.index);
}

// The exit status is left to the caller, because the refusal tests expect 2 where the others
// expect 0.
Programmlauf Sim(const std::vector<std::string>& argumente)
{
    return Programmlauf::Starten(TARVELLO_SIM, argumente);
}

// The JSON lines of a successful run: the sessions, then the summary.
struct Jsonlauf {
    // In session order: element i is session i + 1, which the summary test checks line by line.
    std::vector<json> sitzungen;
    // Only the object under the key "zusammenfassung"; it stays null when the run wrote nothing.
    json zusammenfassung;
};

// Runs the simulator with --json added and takes every line but the last as a session, the last as
// the summary. The run is checked with EXPECT, because ASSERT needs a function that returns
// nothing, so the parsing goes on after a failed run. A line that is no JSON makes json::parse
// throw, which googletest reports as a failure of the calling test.
Jsonlauf JsonLesen(const std::vector<std::string>& argumente)
{
    std::vector<std::string> mitJson = argumente;
    mitJson.push_back("--json");
    const Programmlauf lauf = Sim(mitJson);
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, "");
    Jsonlauf ergebnis;
    const std::vector<std::string> zeilen = Zeilen(lauf.Ausgabe);
    // Written as i + 1 < size(), since size() - 1 would wrap around to the largest size_t if there
    // were no lines.
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) ergebnis.sitzungen.push_back(json::parse(zeilen[i]));
    // at throws when the key is missing, so a session line in last place cannot pass for the
    // summary.
    if (!zeilen.empty()) ergebnis.zusammenfassung = json::parse(zeilen.back()).at("zusammenfassung");
    return ergebnis;
}

// Compares whole outputs, once as report and once as JSON lines, so any trace of the thread count
// or of the order in which the threads finish shows up.
TEST(SimDeterminismus, EinThreadUndZweiThreadsGebenDieselbenBytes)
{
    // 203 sessions: more blocks than threads, the last one cut short.
    const std::vector<std::string> lauf = {"--seed", "987654321", "--sitzungen", "203", "--coups", "150",
                                           "--spiele", "2/3,favoriten"};
    for (const bool alsJson : {false, true}) {
        std::vector<std::string> eins = lauf, zwei = lauf;
        eins.insert(eins.end(), {"--threads", "1"});
        zwei.insert(zwei.end(), {"--threads", "2"});
        if (alsJson) eins.push_back("--json"), zwei.push_back("--json");
        // c repeats b with the same options: two threads may finish in a different order from run
        // to run, and that must not show either.
        const Programmlauf a = Sim(eins), b = Sim(zwei), c = Sim(zwei);
        ASSERT_EQ(a.Status, 0) << a.Fehler;
        EXPECT_FALSE(a.Ausgabe.empty());
        EXPECT_EQ(a.Ausgabe, b.Ausgabe) << (alsJson ? "JSON" : "Bericht");
        EXPECT_EQ(b.Ausgabe, c.Ausgabe) << (alsJson ? "JSON" : "Bericht");
    }
}

// The counterpart to the test above: output that ignored the seed would also be the same on any
// number of threads.
TEST(SimDeterminismus, AndererSeedAndereSitzungen)
{
    const Jsonlauf a = JsonLesen({"--seed", "1", "--sitzungen", "20", "--coups", "200"});
    const Jsonlauf b = JsonLesen({"--seed", "2", "--sitzungen", "20", "--coups", "200"});
    EXPECT_NE(a.sitzungen, b.sitzungen);
}

// The summary is made from integer totals and per-value counts; worked out
// again here from the session lines, every figure must come out the same.
TEST(SimZusammenfassung, StimmtMitDenSitzungszeilenUeberein)
{
    // The ruin level lies 100 pieces below the default start balance of 1000, near enough for some
    // of the 301 sessions to reach it.
    const Jsonlauf lauf = JsonLesen({"--seed", "77", "--sitzungen", "301", "--coups", "400", "--ruin", "900"});
    ASSERT_EQ(lauf.sitzungen.size(), 301u);
    const json& z = lauf.zusammenfassung;
    // The comparisons with 1000 further down hold only for this start balance.
    ASSERT_EQ(z.at("anfangssaldo"), 1000);

    std::vector<int> endsalden;
    long long ergebnis = 0, einsatz = 0, gewinn = 0, ruiniert = 0, vorne = 0, gleich = 0, schlimmster = 0;
    std::map<std::string, long long> neustarts;
    for (std::size_t i = 0; i < lauf.sitzungen.size(); ++i) {
        const json& s = lauf.sitzungen[i];
        ASSERT_EQ(s.at("sitzung"), i + 1);
        const int endsaldo = s.at("endsaldo");
        EXPECT_EQ(s.at("ergebnis"), endsaldo - 1000);
        // The result is tied down twice: by the balance above, and here by what was paid out less
        // what was staked.
        EXPECT_EQ(s.at("ergebnis"), s.at("gewinn").get<long long>() - s.at("einsatz").get<long long>());
        endsalden.push_back(endsaldo);
        ergebnis += s.at("ergebnis").get<long long>();
        einsatz += s.at("einsatz").get<long long>();
        gewinn += s.at("gewinn").get<long long>();
        // A bool adds as 0 or 1, as do the two comparisons below, so these three sums count
        // sessions.
        ruiniert += s.at("ruiniert").get<bool>();
        vorne += endsaldo > 1000;
        gleich += endsaldo == 1000;
        schlimmster = std::max(schlimmster, s.at("tiefster_fall").get<long long>());
        // Summed under the rule's key; a rule met for the first time starts from 0, as the map
        // creates its entry that way.
        for (const auto& [regel, anzahl] : s.at("neustarts").items()) neustarts[regel] += anzahl.get<long long>();
    }
    // The percentiles are read by rank, so the balances must be in ascending order before the last
    // loop.
    std::sort(endsalden.begin(), endsalden.end());
    // A double, so that the divisions by it below keep their fraction.
    const double n = 301;
    // The expected result from the stake, -1/37 of the mean stake, with the
    // standard error of that mean from the stakes' own spread.
    double einsatzquadrate = 0;
    for (const json& s : lauf.sitzungen) {
        // einsatz / n is the mean stake of a session. It is known only once the total is complete,
        // which is why the spread takes a second pass over the sessions.
        const double abweichung = s.at("einsatz").get<double>() - einsatz / n;
        einsatzquadrate += abweichung * abweichung;
    }
    // The sum of squares over n - 1 = 300 is the sample variance of the stakes, and over n again
    // the variance of their mean; the root of that shrinks by 37 just as the mean does. The
    // tolerance of 1e-9 leaves room for rounding when the operations run in another order.
    EXPECT_NEAR(z.at("erwartetes_ergebnis").get<double>(), -einsatz / n / 37, 1e-9);
    EXPECT_NEAR(z.at("erwartetes_ergebnis_standardfehler").get<double>(),
                std::sqrt(einsatzquadrate / (n - 1) / n) / 37, 1e-9);
    EXPECT_EQ(z.at("sitzungen"), 301);
    // All 120400 coups are expected although some sessions are ruined: reaching the level marks a
    // session and does not end it.
    EXPECT_EQ(z.at("coups"), 301 * 400);
    EXPECT_EQ(z.at("einsatz"), einsatz);
    EXPECT_EQ(z.at("gewinn"), gewinn);
    EXPECT_DOUBLE_EQ(z.at("ergebnis_mittel"), ergebnis / n);
    // Total result over total stake, not the mean of the sessions' own ratios, so a session weighs
    // by what it staked.
    EXPECT_DOUBLE_EQ(z.at("ertrag_je_stueck"), static_cast<double>(ergebnis) / einsatz);
    EXPECT_EQ(z.at("ruiniert"), ruiniert);
    EXPECT_GT(ruiniert, 0) << "the ruin level 900 should be reached in some sessions";
    EXPECT_DOUBLE_EQ(z.at("anteil_vorne"), vorne / n);
    EXPECT_DOUBLE_EQ(z.at("anteil_gleich"), gleich / n);
    EXPECT_EQ(z.at("tiefster_fall_max"), schlimmster);
    for (const auto& [regel, anzahl] : neustarts)
        EXPECT_DOUBLE_EQ(z.at("neustarts_je_sitzung").at(regel), anzahl / n) << "Regel " << regel;
    // Nearest rank: the value at position ceil(p * n / 100), counted from 1.
    for (const int prozent : {5, 25, 50, 75, 95}) {
        // Adding 99 before the integer division rounds up without floating point. For 5 %: 5 * 301
        // + 99 = 1604, so rank 16, the ceiling of 15.05, found at index 15. For 50 % it is rank
        // 151, the middle of 301.
        const auto rang = static_cast<std::size_t>((prozent * 301 + 99) / 100);
        EXPECT_EQ(z.at("endsaldo_perzentile").at(std::to_string(prozent)), endsalden[rang - 1]) << prozent << " %";
    }
}

// Ruin means a balance at or below the level, hence all 40 sessions when the level equals the
// start balance. A check for below alone would count only the sessions that lose later on.
TEST(SimZusammenfassung, RuinZaehltDenSaldoGenauAufDerGrenze)
{
    // The first coup of a session never has a stake, so every session stands
    // at its start balance after it: exactly at the level 1000, never below -2^31.
    EXPECT_EQ(JsonLesen({"--seed", "5", "--sitzungen", "40", "--coups", "30", "--ruin", "1000"})
                  .zusammenfassung.at("ruiniert"),
              40);
    // The level is the lowest 32-bit int, so this also shows that the end of the range is accepted
    // as a value.
    EXPECT_EQ(JsonLesen({"--seed", "5", "--sitzungen", "40", "--coups", "30", "--ruin", "-2147483648"})
                  .zusammenfassung.at("ruiniert"),
              0);
}

// The house takes 1/37 of every piece staked, whatever the system does. The
// run is fixed by its seed, so this cannot flicker.
TEST(SimZusammenfassung, ErtragJeStueckLiegtBeiMinusEinSiebenunddreissigstel)
{
    for (const std::string spiele : {"2/3", "2/3,favoriten"}) {
        // A piece on the number that falls pays back 36, and one number in 37 falls: 36 / 37 - 1 =
        // -1 / 37, about -0.027 per piece. The choice of games changes what is staked, not this
        // figure.
        const json z = JsonLesen({"--seed", "2026", "--sitzungen", "3000", "--coups", "500", "--spiele", spiele})
                           .zusammenfassung;
        const double ertrag = z.at("ertrag_je_stueck"), fehler = z.at("ertrag_standardfehler");
        EXPECT_GT(fehler, 0);
        // Without this bound a large standard error would let nearly any return through the next
        // check; with it the allowed distance stays under 0.04.
        EXPECT_LT(fehler, 0.01) << spiele;
        // Adding 1 / 37 gives the distance from the expected -1 / 37.
        EXPECT_LE(std::abs(ertrag + 1.0 / 37), 4 * fehler) << spiele << ": " << ertrag << " ± " << fehler;
        EXPECT_LE(z.at("ertrag_intervall")[0].get<double>(), ertrag);
        EXPECT_GE(z.at("ertrag_intervall")[1].get<double>(), ertrag);
    }
}

// A spread from one session is undefined: no standard error and no
// interval, in the report and in JSON, while the mean itself stands.
TEST(SimZusammenfassung, EineSitzungHatKeineStreuung)
{
    // The same options, seed included, go to the JSON run and to the report, so both describe one
    // and the same session.
    const std::vector<std::string> argumente = {"--sitzungen", "1", "--coups", "100", "--seed", "1"};
    const json z = JsonLesen(argumente).zusammenfassung;
    EXPECT_TRUE(z.at("ergebnis_mittel").is_number());
    EXPECT_TRUE(z.at("ertrag_je_stueck").is_number());
    EXPECT_TRUE(z.at("erwartetes_ergebnis").is_number());
    // Each of these rests on a spread, whose divisor n - 1 is 0 for a single session; null keeps
    // that apart from a measured 0.
    for (const char* feld :
         {"ergebnis_standardfehler", "ertrag_standardfehler", "ertrag_intervall", "erwartetes_ergebnis_standardfehler"})
        EXPECT_TRUE(z.at(feld).is_null()) << feld;

    const Programmlauf bericht = Sim(argumente);
    ASSERT_EQ(bericht.Status, 0) << bericht.Fehler;
    // Searched together with the words around it, since a dash alone could stand anywhere in the
    // report.
    EXPECT_NE(bericht.Ausgabe.find(" Stücke (Standardfehler –)\n"), std::string::npos) << bericht.Ausgabe;
    EXPECT_NE(bericht.Ausgabe.find(" (95-%-Intervall –; Hausvorteil"), std::string::npos) << bericht.Ausgabe;

    // Two sessions have a spread.
    const json zwei = JsonLesen({"--sitzungen", "2", "--coups", "100", "--seed", "1"}).zusammenfassung;
    // With n = 2 the divisor n - 1 is 1, so this is the smallest run for which these figures
    // exist.
    EXPECT_TRUE(zwei.at("ergebnis_standardfehler").is_number());
    EXPECT_TRUE(zwei.at("ertrag_intervall").is_array());
}

// Below 30 sessions the figures are rough, and a comparison or a map
// marks nothing and says so; from 30 on the marks' notice is there.
TEST(SimBericht, UnterDreissigSitzungenSindDieZahlenGrob)
{
    // The two values sit on either side of the limit, so a shift by one session in either
    // direction fails.
    for (const auto& [sitzungen, grob] : {std::pair{"29", true}, std::pair{"30", false}}) {
        // 0 is a plain run, 1 a comparison of the default settings (an empty --variante changes
        // nothing) with no game at all, 2 a map of the three cells 20, 40 and 60.
        for (const int art : {0, 1, 2}) {
            std::vector<std::string> argumente = {"--seed", "3", "--sitzungen", sitzungen, "--coups", "50"};
            if (art == 1) argumente.insert(argumente.end(), {"--variante", "", "--variante", "spiele=keine"});
            if (art == 2) argumente.insert(argumente.end(), {"--raster", "maxverlust=20..60/20"});
            const Programmlauf lauf = Sim(argumente);
            ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
            // The comparison and the map share one wording, the plain run has its own. The leading
            // line break makes sure that the notice begins a line.
            const std::string notiz = art == 0 ? "\nWeniger als 30 Sitzungen: Standardfehler und Intervalle"
                                               : "\nWeniger als 30 Sitzungen: der Standardfehler ist hier selbst";
            // Presence is compared with grob, so the notice must stand at 29 sessions and be
            // absent at 30.
            EXPECT_EQ(lauf.Ausgabe.find(notiz) != std::string::npos, grob) << sitzungen << " " << art << lauf.Ausgabe;
            if (art > 0) {
                // Here absence goes with grob: no " deutlich" at 29 sessions, at least one at 30.
                EXPECT_EQ(lauf.Ausgabe.find(" deutlich") == std::string::npos, grob) << lauf.Ausgabe;
            }
        }
    }
}

// Seven pieces staked over 40 sessions, every one lost: the return per
// piece has a standard error of 0, from which no interval can be
// estimated: "–" and null, not an interval of width 0.
TEST(SimBericht, IntervallOhneStreuungIstNichtZuSchaetzen)
{
    // It is this seed with only five coups a session that loses every piece. After a change to the
    // draw or to the games, other options with the same outcome may be needed.
    const std::vector<std::string> argumente = {"--seed", "1", "--sitzungen", "40", "--coups", "5", "--spiele",
                                                "2/3,favoriten"};
    const Programmlauf bericht = Sim(argumente);
    ASSERT_EQ(bericht.Status, 0) << bericht.Fehler;
    // Seven pieces lost out of seven staked are -7 / 7 = -1, printed with a decimal comma.
    EXPECT_NE(bericht.Ausgabe.find("-1,00000 (95-%-Intervall –;"), std::string::npos) << bericht.Ausgabe;
    std::vector<std::string> mitJson = argumente;
    mitJson.push_back("--json");
    const Programmlauf lauf = Sim(mitJson);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const json z = json::parse(Zeilen(lauf.Ausgabe).back()).at("zusammenfassung");
    EXPECT_EQ(z.at("ertrag_je_stueck"), -1);
    // A real 0, not null as for a single session: 40 sessions do have a spread, and only the
    // interval is left out.
    EXPECT_EQ(z.at("ertrag_standardfehler"), 0);
    EXPECT_TRUE(z.at("ertrag_intervall").is_null());
}

// Each session file, played by the replay program, ends where the simulator
// said the session ended.
struct Wiedergabefall {
    // Added to the fixed options of the test, so a case must not name one of those again: --seed
    // given twice, for example, is refused.
    std::vector<std::string> optionen;
    std::vector<std::string> kopf;  // the lines before the first spin
};

// The options of a case, as the test's list shows them.
void PrintTo(const std::vector<std::string>& argumente, std::ostream* aus)
{
    // The first option is found by its address, not by its text, because an option such as
    // --variante may occur several times. An empty list never reaches front().
    for (const std::string& argument : argumente) *aus << (&argument == &argumente.front() ? "" : " ") << argument;
}

// googletest finds this overload through the namespace of Wiedergabefall. A vector of strings
// belongs to std and would not lead it to the overload above, so that one is called directly.
void PrintTo(const Wiedergabefall& fall, std::ostream* aus)
{
    PrintTo(fall.optionen, aus);
}

// Carries only the parameter type; the folder and the results of a run live in the test body.
class SimPermanenzen : public ::testing::TestWithParam<Wiedergabefall> {};

// Simulates four sessions, plays each session file in the replay program and compares the balance
// after the last spin with the one the simulator reported. Both programs have to agree over 700
// coups, settings included, and the settings reach the replay only through the directives at the
// head of the file.
TEST_P(SimPermanenzen, SpielenMitTarvelloReplayZumSelbenEnde)
{
    const Testordner ordner;
    // The folder neu does not exist yet, so the run has to create it.
    std::vector<std::string> argumente = {"--seed", "1234567", "--sitzungen", "4", "--coups", "700",
                                          "--permanenzen", (ordner.Pfad() / "neu").string()};
    argumente.insert(argumente.end(), GetParam().optionen.begin(), GetParam().optionen.end());
    const Jsonlauf lauf = JsonLesen(argumente);
    ASSERT_EQ(lauf.sitzungen.size(), 4u);

    for (const json& sitzung : lauf.sitzungen) {
        // Five zeros and one digit give the six digits of the file name; this holds up to session
        // 9, and the run has 4.
        const std::string name = "sitzung-00000" + std::to_string(sitzung.at("sitzung").get<int>()) + ".txt";
        const std::filesystem::path datei = ordner.Pfad() / "neu" / name;
        const std::vector<std::string> zeilen = Zeilen(DateiLesen(datei));
        const std::size_t kopf = GetParam().kopf.size();
        // One spin to a line behind the directives: 700 lines without any, 702 with two.
        ASSERT_EQ(zeilen.size(), kopf + 700) << name;
        // Iterators take a signed offset, hence the cast of the size.
        EXPECT_EQ(std::vector<std::string>(zeilen.begin(), zeilen.begin() + static_cast<long>(kopf)),
                  GetParam().kopf);

        // Without --zahlen the replay reads one entry to a line, which is how the session files
        // are written.
        const Programmlauf wiedergabe = Programmlauf::Starten(TARVELLO_REPLAY, {"--json", datei.string()});
        ASSERT_EQ(wiedergabe.Status, 0) << wiedergabe.Fehler;
        // The last line holds the state after the last spin; the null message checked below shows
        // that this spin was accepted.
        const json letzte = json::parse(Zeilen(wiedergabe.Ausgabe).back());
        EXPECT_EQ(letzte.at("Spielstand").at("Endsaldo"), sitzung.at("endsaldo")) << name;
        EXPECT_EQ(letzte.at("meldung"), nullptr) << name;
    }
    // Session 1 of seed 1234567 begins with the spins its generator pins down.
    const std::vector<std::string> erste = Zeilen(DateiLesen(ordner.Pfad() / "neu" / "sitzung-000001.txt"));
    // Skips the directives, then takes five spins. They are the same in every case: neither the
    // games nor the start balance nor the thread count may change what is drawn.
    const std::vector<std::string> zahlen(erste.begin() + static_cast<long>(GetParam().kopf.size()),
                                          erste.begin() + static_cast<long>(GetParam().kopf.size()) + 5);
    EXPECT_EQ(zahlen, (std::vector<std::string>{"7", "3", "2", "33", "23"}));
}

// The second list of a case gives the directives in the order the file must have them. Default
// settings need none, and the 2/3 game is named only to switch it off. The start balance is passed
// on as typed: " 0x190", hexadecimal for 400, brings its own blank, hence the two blanks behind
// !Anfangssaldo.
INSTANTIATE_TEST_SUITE_P(
    Sitzungen, SimPermanenzen,
    ::testing::Values(Wiedergabefall{{}, {}},
                      // A start balance written as the dialog takes it, blank and all.
                      Wiedergabefall{{"--anfangssaldo", " 0x190", "--spiele", "favoriten"},
                                     {"!Anfangssaldo  0x190", "!Favoritenspiel an", "!2/3 Gesetz aus"}},
                      Wiedergabefall{{"--anfangssaldo=-50", "--spiele", "2/3,favoriten", "--threads", "2"},
                                     {"!Anfangssaldo -50", "!Favoritenspiel an"}},
                      // The max-loss dialog after the start balance, so that the loss limit lies below it.
                      Wiedergabefall{{"--maxverlust", "40", "--anfangssaldo", "300"},
                                     {"!Anfangssaldo 300", "!Maximaler Verlust 40"}}),
    Fallname<Wiedergabefall>);

// Exactly one line, ending in a line end, naming the program.
void ErwarteEineFehlerzeile(const Programmlauf& lauf, const std::string& enthaelt)
{
    EXPECT_EQ(lauf.Status, 2);
    // For an empty text find returns npos and size() - 1 wraps around to the same number, so the
    // next check would pass; ASSERT leaves the function before that.
    ASSERT_FALSE(lauf.Fehler.empty());
    // The first line break is also the last character, so there is one line and nothing behind it.
    EXPECT_EQ(lauf.Fehler.find('\n'), lauf.Fehler.size() - 1) << lauf.Fehler;
    EXPECT_TRUE(lauf.Fehler.starts_with("tarvello-sim: ")) << lauf.Fehler;
    EXPECT_NE(lauf.Fehler.find(enthaelt), std::string::npos) << lauf.Fehler;
}

struct Optionenfall {
    std::vector<std::string> argumente;
    // A part of the expected line, not the whole: several cases stop before the upper limit or the
    // hint at --help.
    std::string meldung;
};

// Shows the options of a case beside the bare number that Fallname gives it.
void PrintTo(const Optionenfall& fall, std::ostream* aus)
{
    PrintTo(fall.argumente, aus);
}

class SimOptionen : public ::testing::TestWithParam<Optionenfall> {};

TEST_P(SimOptionen, WerdenMitStatusZweiAbgelehnt)
{
    const Programmlauf lauf = Sim(GetParam().argumente);
    ErwarteEineFehlerzeile(lauf, GetParam().meldung);
    // A refused run leaves standard output empty, so the options have to be checked before
    // anything is written there.
    EXPECT_EQ(lauf.Ausgabe, "");
}

// Many values sit just past a limit: 18446744073709551616 is 2^64 and 2147483648 is 2^31, one
// above the largest unsigned 64-bit and signed 32-bit value. The axes 10..200/10 and 10..210/10
// have 20 and 21 cells, each within 400, but 420 together. 1..2000000001/10000000 has only 201
// cells, so the cell limit lets it pass and the setting refuses its last value. Where a case
// breaks several rules, its text also fixes which check speaks first.
INSTANTIATE_TEST_SUITE_P(
    Falsch, SimOptionen,
    ::testing::Values(
        Optionenfall{{"--x"}, "unbekannte Option '--x' (Hilfe: tarvello-sim --help)"},
        Optionenfall{{"bericht.txt"}, "unerwartetes Argument 'bericht.txt'"},
        Optionenfall{{"--sitzungen", "0"}, "--sitzungen: '0' ist keine ganze Zahl von 1 bis"},
        Optionenfall{{"--coups", "10000001"}, "--coups: '10000001'"},
        Optionenfall{{"--seed", "-1"}, "--seed: '-1'"},
        Optionenfall{{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616'"},
        Optionenfall{{"--threads", " 2"}, "--threads: ' 2'"},
        Optionenfall{{"--ruin", "2147483648"}, "--ruin: '2147483648'"},
        Optionenfall{{"--coups"}, "Option '--coups' braucht einen Wert"},
        Optionenfall{{"--json=ja"}, "Option '--json' nimmt keinen Wert"},
        // The start-balance dialog's own check and message.
        Optionenfall{{"--anfangssaldo", "1000 "}, "'1000 ' ist kein gültiger Integerwert."},
        Optionenfall{{"--anfangssaldo", "1000000001"}, "Der Anfangssaldo muss zwischen -1000000000 und"},
        // The max-loss dialog's likewise.
        Optionenfall{{"--maxverlust", "hundert"}, "--maxverlust: 'hundert' ist kein gültiger Integerwert."},
        Optionenfall{{"--maxverlust", "0"}, "--maxverlust: Der maximale Verlust muss zwischen 1 und 1000000000"},
        Optionenfall{{"--variante", "maxverlust=-1", "--variante", ""},
                     "--variante 1: maxverlust: Der maximale Verlust muss zwischen 1 und 1000000000"},
        // Control characters of a value shown with escapes, the message one line.
        Optionenfall{{"--anfangssaldo", "1\n0"}, "'1\\n0' ist kein gültiger Integerwert."},
        Optionenfall{{"--spiele", "2/3\xC2\x85"}, "--spiele: '2/3\\xC2\\x85' ist keine Spielauswahl"},
        Optionenfall{{"--spiele", "2/3,2/3"}, "--spiele: '2/3,2/3' ist keine Spielauswahl"},
        Optionenfall{{"--spiele", ""}, "--spiele: '' ist keine Spielauswahl"},
        Optionenfall{{"--diagramm", "faecher.gif"}, "'faecher.gif' endet weder auf .png noch auf .svg"},
        Optionenfall{{"--diagramm", "/gibt/es/nicht/f.png"}, "'/gibt/es/nicht/f.png' kann nicht geschrieben werden"},
        Optionenfall{{"--permanenzen", "/proc/version"}, "'/proc/version' ist kein Verzeichnis"},
        // A name echoed in a message cannot set the terminal's title.
        Optionenfall{{"--diagramm", "nodir/\x1B]0;x\ax.png"}, "'nodir/\\x1B]0;x\\x07x.png' kann nicht geschrieben"},
        Optionenfall{{"--permanenzen", "/proc/version/\x9B"}, "'/proc/version/\\x9B' kann nicht angelegt werden"},
        // Repeated: one of the two would be dropped.
        Optionenfall{{"--seed", "1", "--seed=2"}, "Option '--seed' ist mehrfach angegeben"},
        Optionenfall{{"--diagramm", "a.png", "--diagramm", "b.png"}, "Option '--diagramm' ist mehrfach"},
        Optionenfall{{"--permanenzen", "p1", "--permanenzen", "p2"}, "Option '--permanenzen' ist mehrfach"},
        Optionenfall{{"--ueberschreiben"}, "'--ueberschreiben' gilt nur zusammen mit '--permanenzen'"},
        Optionenfall{{"--sitzungsgewinn", "0"}, "--sitzungsgewinn: '0' ist keine ganze Zahl von 1 bis"},
        Optionenfall{{"--sitzungsverlust", "-5"}, "--sitzungsverlust: '-5' ist keine ganze Zahl von 1 bis"},
        // Variants: each named by its place in a message about it.
        Optionenfall{{"--variante", "spiele=2/3"}, "--variante: mindestens zwei Varianten"},
        Optionenfall{{"--variante", "spiele=2/3", "--variante", "einsatz=5"},
                     "--variante 2: unbekannte Einstellung 'einsatz'"},
        Optionenfall{{"--variante", "spiele=2/3 spiele=keine", "--variante", ""},
                     "--variante 1: Einstellung 'spiele' ist mehrfach angegeben"},
        Optionenfall{{"--variante", "spiele=2/3", "--variante", "spiele=3/4"}, "--variante 2: spiele: '3/4' ist keine"},
        Optionenfall{{"--variante", "sitzungsverlust=0", "--variante", ""}, "--variante 1: sitzungsverlust: '0'"},
        Optionenfall{{"--variante", "anfangssaldo=viel", "--variante", ""}, "--variante 1: anfangssaldo: 'viel' ist kein"},
        Optionenfall{{"--variante", "favoriten", "--variante", ""}, "--variante 1: 'favoriten' ist keine Einstellung"},
        Optionenfall{{"--variante", "", "--variante", "", "--variante", "", "--variante", "", "--variante", "",
                      "--variante", "", "--variante", "", "--variante", "", "--variante", ""},
                     "--variante: höchstens acht Varianten"},
        Optionenfall{{"--variante", "", "--variante", "", "--permanenzen", "p"},
                     "'--permanenzen' gilt nicht mit '--variante'"},
        // A map of settings: one line for each way its text goes wrong.
        Optionenfall{{"--raster", "maxverlust=10-50/10"}, "--raster: 'maxverlust=10-50/10' ist kein Raster name=von..bis/schritt"},
        Optionenfall{{"--raster", "maxverlust=10..50"}, "ist kein Raster name=von..bis/schritt"},
        Optionenfall{{"--raster", "maxverlust=zehn..50/10"}, "ist kein Raster name=von..bis/schritt"},
        Optionenfall{{"--raster", "maxverlust=1..99999999999999999999/1"},
                     "--raster: die Zahl 99999999999999999999 in 'maxverlust=1..99999999999999999999/1' ist zu groß"},
        Optionenfall{{"--raster", "anfangssaldo=-99999999999999999999..1/1"}, "die Zahl -99999999999999999999 in 'anfangssaldo=-99999999999999999999..1/1' ist zu klein"},
        Optionenfall{{"--raster", "maxverlust=10..50/0"}, "--raster: Schritt 0 in 'maxverlust=10..50/0', er muss mindestens 1 sein"},
        Optionenfall{{"--raster", "maxverlust=10..50/-5"}, "--raster: Schritt -5"},
        Optionenfall{{"--raster", "maxverlust=50..10/10"}, "--raster: leerer Bereich in 'maxverlust=50..10/10', 50 liegt über 10"},
        Optionenfall{{"--raster", "maxverlust=1..1000/1"}, "--raster: 'maxverlust=1..1000/1' hat mehr als 400 Zellen"},
        Optionenfall{{"--raster", "anfangssaldo=-9223372036854775808..9223372036854775807/1"}, "hat mehr als 400 Zellen"},
        Optionenfall{{"--raster", "maxverlust=10..200/10", "--raster", "sitzungsverlust=10..210/10"},
                     "--raster: 20 × 21 = 420 Zellen, höchstens 400"},
        Optionenfall{{"--raster", "einsatz=1..5/1"},
                     "--raster: unbekannte Einstellung 'einsatz' (maxverlust, anfangssaldo, sitzungsgewinn oder sitzungsverlust)"},
        Optionenfall{{"--raster", "spiele=1..2/1"}, "--raster: unbekannte Einstellung 'spiele'"},
        Optionenfall{{"--raster", "maxverlust=10..50/10", "--raster", "maxverlust=60..90/10"},
                     "--raster: die Einstellung 'maxverlust' ist zweimal eine Achse"},
        Optionenfall{{"--raster", "maxverlust=10..50/10", "--raster", "sitzungsverlust=10..50/10", "--raster",
                      "sitzungsgewinn=10..50/10"},
                     "--raster: höchstens zwei Achsen"},
        Optionenfall{{"--raster", "maxverlust=10..10/5"}, "--raster: nur eine Zelle, ein Raster braucht mindestens zwei"},
        // A value of the range that its setting refuses, with the setting's own message.
        Optionenfall{{"--raster", "maxverlust=0..50/10"}, "--raster: maxverlust: Der maximale Verlust muss zwischen 1 und"},
        Optionenfall{{"--raster", "sitzungsverlust=1..2000000001/10000000"}, "--raster: sitzungsverlust: '2000000001'"},
        Optionenfall{{"--raster", "maxverlust=10..50/10", "--variante", "", "--variante", ""},
                     "'--raster' gilt nicht mit '--variante'"},
        Optionenfall{{"--raster", "maxverlust=10..50/10", "--permanenzen", "p"}, "'--permanenzen' gilt nicht mit '--raster'"},
        Optionenfall{{"--zusammenfuehren", "a", "--raster", "maxverlust=10..50/10"},
                     "'--raster' gilt nicht mit '--zusammenfuehren'"},
        // Parts of a run and their merge.
        Optionenfall{{"--variante", "", "--variante", "", "--teil", "1/2", "--seed", "1", "--teilergebnis", "t"},
                     "'--teil' gilt nicht mit '--variante'"},
        Optionenfall{{"--teil", "1/2", "--teilergebnis", "t"}, "'--teil' braucht '--seed'"},
        Optionenfall{{"--teil", "1/2", "--seed", "1"}, "'--teil' braucht '--teilergebnis DATEI'"},
        Optionenfall{{"--teilergebnis", "t"}, "'--teilergebnis' gilt nur zusammen mit '--teil'"},
        Optionenfall{{"--teil", "3/2", "--seed", "1", "--teilergebnis", "t"}, "--teil: '3/2' ist kein Teil K/N"},
        Optionenfall{{"--teil", "0/2", "--seed", "1", "--teilergebnis", "t"}, "--teil: '0/2' ist kein Teil K/N"},
        Optionenfall{{"--teil", "2", "--seed", "1", "--teilergebnis", "t"}, "--teil: '2' ist kein Teil K/N"},
        Optionenfall{{"--teil", "1/5", "--sitzungen", "4", "--seed", "1", "--teilergebnis", "t"},
                     "--teil: 5 Teile, aber nur 4 Sitzungen"},
        Optionenfall{{"--teil", "1/3", "--sitzungen", "1", "--seed", "1", "--teilergebnis", "t"},
                     "--teil: 3 Teile, aber nur 1 Sitzung (Hilfe"},
        Optionenfall{{"--teil", "1/2", "--seed", "1", "--teilergebnis", "t", "--diagramm", "d.png"},
                     "'--diagramm' gilt nicht mit '--teil'"},
        Optionenfall{{"--teil", "1/2", "--seed", "1", "--teilergebnis", "/gibt/es/nicht/t"},
                     "'/gibt/es/nicht/t' kann nicht geschrieben werden"},
        Optionenfall{{"--zusammenfuehren"}, "'--zusammenfuehren' braucht die Dateien der Teile"},
        Optionenfall{{"--zusammenfuehren", "a", "--coups", "5"}, "'--coups' gilt nicht mit '--zusammenfuehren'"},
        Optionenfall{{"--zusammenfuehren", "a", "--variante", ""}, "'--variante' gilt nicht mit '--zusammenfuehren'"}),
    Fallname<Optionenfall>);

// The help must end with status 0 on standard output. The second half takes the seed out of a
// report drawn without --seed and runs again with it, which has to give the same figures.
TEST(SimAufruf, HilfeUndGezogenerSeed)
{
    const Programmlauf hilfe = Sim({"--help"});
    EXPECT_EQ(hilfe.Status, 0);
    EXPECT_TRUE(hilfe.Ausgabe.starts_with("Aufruf: tarvello-sim [OPTIONEN]\n")) << hilfe.Ausgabe;

    // Without --seed the report names the seed it drew, and that seed
    // repeats the run.
    const Programmlauf gezogen = Sim({"--sitzungen", "30", "--coups", "50"});
    ASSERT_EQ(gezogen.Status, 0) << gezogen.Fehler;
    const std::size_t stelle = gezogen.Ausgabe.find("wiederholen mit --seed ");
    ASSERT_NE(stelle, std::string::npos) << gezogen.Ausgabe;
    // 23 is the length of the searched text, so the cut begins at the first digit of the seed and
    // ends before the closing bracket.
    const std::string seed = gezogen.Ausgabe.substr(stelle + 23, gezogen.Ausgabe.find(')', stelle) - stelle - 23);
    // The seed goes back in as the text that was printed, the way a user would copy it.
    const Programmlauf wiederholt = Sim({"--sitzungen", "30", "--coups", "50", "--seed", seed});
    ASSERT_EQ(wiederholt.Status, 0) << wiederholt.Fehler;
    // The line with the seed may read differently for a drawn and a given seed, so it is left out;
    // all other lines must agree.
    const auto ohneSeedzeile = [](const std::string& bericht) {
        std::string text;
        for (const std::string& zeile : Zeilen(bericht))
            if (!zeile.starts_with("Seed:")) text += zeile + '\n';
        return text;
    };
    EXPECT_EQ(ohneSeedzeile(gezogen.Ausgabe), ohneSeedzeile(wiederholt.Ausgabe));
}

}  // namespace
