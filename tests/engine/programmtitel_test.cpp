/*
 * Checks that a program title is the bare file name up to its first dot, with letters after the
 * first in lower case.
 */
#include "core/programmtitel.h"

#include <gtest/gtest.h>

namespace tarvello {
namespace {

TEST(Programmtitel, NameBisZumErstenPunktDerRestKlein)
{
    EXPECT_EQ(Programmtitel("/work/build/bin/tarvello"), "tarvello");
    EXPECT_EQ(Programmtitel("C:\\Spiele\\TARVELLO.EXE"), "Tarvello");
    EXPECT_EQ(Programmtitel("tar.vello.exe"), "tar");
    EXPECT_EQ(Programmtitel("ÄBC"), "Äbc");
    EXPECT_EQ(Programmtitel(""), "");
}

}  // namespace
}  // namespace tarvello
