// SPDX-License-Identifier: GPL-3.0-or-later
// One seed, one world: the same tables field by field, in one process and across two.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_json.h"

namespace {

std::string WorldOfSeed(uint32_t seed) {
    world.month = 4;
    Srand(seed);
    EXPECT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    return WorldToJson();
}

std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

} // namespace

TEST(Determinism, TheSameSeedGivesTheSameWorldTwice) {
    std::string first = WorldOfSeed(77);
    std::string other = WorldOfSeed(78);
    std::string second = WorldOfSeed(77);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

TEST(Determinism, TheSimulatorMakesTheSameWorldInAnotherProcess) {
    std::string sim = KORVANTA_BIN_DIR "/korvanta-sim world --json --seed 77 --month 4";
    std::string fromFirstProcess = RunCommand(sim);
    std::string fromSecondProcess = RunCommand(sim);
    ASSERT_FALSE(fromFirstProcess.empty());
    EXPECT_EQ(fromFirstProcess, fromSecondProcess);

    // And it is the world this process makes from the same seed (the simulator may only
    // differ in the year, which comes from the clock in both).
    EXPECT_EQ(fromFirstProcess, WorldOfSeed(77));
}
