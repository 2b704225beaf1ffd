// Both charts at their default size against the pictures they gave when
// they were recorded, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/programmlauf.h"

namespace {

namespace fs = std::filesystem;

// The fonts are the Debian packages' own (fonts-dejavu-core,
// fonts-liberation2), and the same machine draws the same pixels.
TEST(DiagrammAufnahme, SaldoUndFaecherByteFuerByte)
{
    const fs::path aufnahmen = TARVELLO_GOLDEN_DIR;
    const Testordner ordner;
    const std::string saldo = ordner / "saldo.png", faecher = ordner / "faecher.png";
    const Programmlauf replay =
        Programmlauf::Starten(TARVELLO_REPLAY, {"--zahlen", "--diagramm", saldo, (aufnahmen / "liste.txt").string()});
    ASSERT_EQ(replay.Status, 0) << replay.Fehler;
    EXPECT_TRUE(WieAufgenommen(DateiLesen(saldo), aufnahmen / "liste.saldo.png"));
    const Programmlauf sim = Programmlauf::Starten(
        TARVELLO_SIM, {"--seed", "1", "--sitzungen", "1000", "--coups", "500", "--diagramm", faecher});
    ASSERT_EQ(sim.Status, 0) << sim.Fehler;
    EXPECT_TRUE(WieAufgenommen(DateiLesen(faecher), aufnahmen / "sim_standard.faecher.png"));
}

}  // namespace
