// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh world with a stable of the given boxers, for the career rules' tests.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace career_test {

inline void WorldWithStable(uint32_t seed, std::initializer_list<int> boxers) {
    Srand(seed);
    world.month = 4;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    int slot = 0;
    for (int boxer : boxers) {
        world.manager.stable[slot++] = static_cast<int16_t>(boxer);
        world.boxers[boxer].owner = OWNER_PLAYER;
        world.boxers[boxer].contractMonths = 24;
    }
    world.stableCount = static_cast<int16_t>(boxers.size());
    world.message = 0;
    world.careerOver = 0;
    world.redMonths = 0;
}

} // namespace career_test
