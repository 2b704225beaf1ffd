/*
 * Checks the conversion between text and 32-bit integers in both directions. VersucheStrToInt
 * reports a bad text as an empty optional, while StrToInt throws an Eingabefehler that quotes the
 * text. One table lists texts that convert and another those that must fail, and both run through
 * the same parameterised test.
 */
#include "core/strtoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "core/eingabefehler.h"

namespace tarvello {
namespace {

struct Umwandlung {
    std::string text;
    std::optional<std::int32_t> wert;  // nullopt: the conversion fails
};

void PrintTo(const Umwandlung& fall, std::ostream* os)
{
    *os << '"' << fall.text << '"';
}

class StrToIntFaelle : public ::testing::TestWithParam<Umwandlung> {};

TEST_P(StrToIntFaelle, WandeltUmOderScheitert)
{
    const Umwandlung& fall = GetParam();
    EXPECT_EQ(VersucheStrToInt(fall.text), fall.wert) << '"' << fall.text << '"';
}

// Leading blanks, one sign and leading zeros are allowed, and "$", "x" or "0x" starts a
// hexadecimal number. Hexadecimal digits may fill all 32 bits and are read as two's complement, so
// $FFFFFFFF is -1; decimal numbers must fit the signed range.
INSTANTIATE_TEST_SUITE_P(
    Angenommen, StrToIntFaelle,
    ::testing::Values(Umwandlung{"7", 7}, Umwandlung{"+7", 7}, Umwandlung{"007", 7}, Umwandlung{" 7", 7},
                      Umwandlung{"   -7", -7}, Umwandlung{"-0", 0}, Umwandlung{"00", 0},
                      Umwandlung{"$1F", 31}, Umwandlung{"x1f", 31}, Umwandlung{"X1F", 31},
                      Umwandlung{"0x1F", 31}, Umwandlung{"0X1f", 31}, Umwandlung{"-$10", -16},
                      Umwandlung{"+0x10", 16}, Umwandlung{"$FFFFFFFF", -1}, Umwandlung{"$80000000", INT32_MIN},
                      Umwandlung{"-$80000000", INT32_MIN}, Umwandlung{"$000000001", 1},
                      Umwandlung{"2147483647", INT32_MAX}, Umwandlung{"-2147483648", INT32_MIN},
                      Umwandlung{"0000000000002147483647", INT32_MAX}));

// Blanks are allowed only in front, and a tab is not a blank here. A prefix or sign needs digits
// after it, "1F" fails without a prefix, and digits outside ASCII do not count. 2147483648 is one
// too large, and $100000000 needs a 33rd bit.
INSTANTIATE_TEST_SUITE_P(
    Abgelehnt, StrToIntFaelle,
    ::testing::Values(Umwandlung{"", std::nullopt}, Umwandlung{"   ", std::nullopt},
                      Umwandlung{"7 ", std::nullopt}, Umwandlung{"7.0", std::nullopt},
                      Umwandlung{"1,5", std::nullopt}, Umwandlung{"- 7", std::nullopt},
                      Umwandlung{"--7", std::nullopt}, Umwandlung{"+-7", std::nullopt},
                      Umwandlung{"-", std::nullopt}, Umwandlung{"$", std::nullopt},
                      Umwandlung{"0x", std::nullopt}, Umwandlung{"x", std::nullopt},
                      Umwandlung{"\t7", std::nullopt}, Umwandlung{"2147483648", std::nullopt},
                      Umwandlung{"-2147483649", std::nullopt}, Umwandlung{"$100000000", std::nullopt},
                      Umwandlung{"$1G", std::nullopt}, Umwandlung{"1F", std::nullopt},
                      Umwandlung{"0x 1", std::nullopt}, Umwandlung{"x-1", std::nullopt},
                      Umwandlung{"99999999999999999999", std::nullopt}, Umwandlung{"٣", std::nullopt}));

TEST(StrToInt, FehlerZitiertDenTextWieGetippt)
{
    try {
        StrToInt(" 7 ");
        FAIL() << "no failure";
    } catch (const Eingabefehler& fehler) {
        // The text is quoted with its blanks; what() has no full stop at the end, Meldung() adds
        // it.
        EXPECT_STREQ(fehler.what(), "' 7 ' ist kein gültiger Integerwert");
        EXPECT_EQ(fehler.Meldung(), "' 7 ' ist kein gültiger Integerwert.");
    }
    EXPECT_THROW(StrToInt(""), Eingabefehler);
}

TEST(StrToInt, FehlerBehaeltEinenTextMitNulZeichenGanz)
{
    // The length is needed, since a string built from the literal alone would end at the NUL after
    // "7".
    const std::string text("7\0x", 3);
    try {
        StrToInt(text);
        FAIL() << "no failure";
    } catch (const Eingabefehler& fehler) {
        // Compared as a std::string, because a C string comparison would stop at the NUL and miss
        // a lost "x".
        EXPECT_EQ(fehler.Meldung(), "'" + text + "' ist kein gültiger Integerwert.");
    }
}

TEST(IntToStr, KuerzesteDezimalform)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(36), "36");
    EXPECT_EQ(IntToStr(-3), "-3");
    EXPECT_EQ(IntToStr(1000000), "1000000");
    // The smallest value has no positive counterpart in 32 bits, so it cannot be written by
    // negating it first.
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToStr(INT32_MAX), "2147483647");
}

}  // namespace
}  // namespace tarvello
