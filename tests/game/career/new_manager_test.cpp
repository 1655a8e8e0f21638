// SPDX-License-Identifier: GPL-3.0-or-later
// The new-manager screen's rules and the quick start.
#include <gtest/gtest.h>

#include <cstring>

#include "game/career/new_manager.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {
// Seeding first makes each seed give the same world. An ASSERT in a void helper ends only the
// helper, not the test.
void FreshWorld(uint32_t seed) {
    Srand(seed);
    world.month = 4;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
}
} // namespace

// The reset gives 225 and two boxers, which fits the formula at age 25: 9 x 5 x 5. The top age,
// 40, gives 24 x 5 x 8 = 960 and four boxers. The bottom age, 18, gives 2 x 5 x 3 = 30 and one
// boxer.
TEST(NewManager, AgeSetsCashAndStableSize) {
    FreshWorld(60);
    ResetNewManager();
    EXPECT_EQ(world.money, 225);
    EXPECT_EQ(world.stableCount, 2);
    // Stepping until a step is refused finds that end of the age range.
    while (StepManagerAge(+1)) {
    }
    EXPECT_EQ(world.manager.age, 40);
    EXPECT_EQ(world.money, 24 * 5 * 8); // (age - 16) x 5 x (age / 5)
    EXPECT_EQ(world.stableCount, 4);
    while (StepManagerAge(-1)) {
    }
    EXPECT_EQ(world.manager.age, 18);
    EXPECT_EQ(world.money, 30);
    EXPECT_EQ(world.stableCount, 1);
}

// Confirming with points unspent fails and signs nobody. Spending all ATTRIBUTE_POOL_AT_RESET
// points round-robin makes one more raise fail, after which confirmation fills two slots.
TEST(NewManager, ThePoolPaysForTheAttributesAndMustBeSpent) {
    FreshWorld(61);
    ResetNewManager();
    EXPECT_FALSE(LowerManagerAttribute(ATTRIBUTE_TRAINING)); // not below 1
    EXPECT_FALSE(ConfirmNewManager());                       // points left: nothing happens
    EXPECT_EQ(world.manager.stable[0], -1);
    for (int point = 0; point < ATTRIBUTE_POOL_AT_RESET; ++point)
        ASSERT_TRUE(RaiseManagerAttribute(point % ATTRIBUTE_COUNT));
    EXPECT_FALSE(RaiseManagerAttribute(ATTRIBUTE_SCOUTING));
    EXPECT_EQ(world.manager.attributes[ATTRIBUTE_SCOUTING], 5);
    EXPECT_TRUE(ConfirmNewManager());
    EXPECT_EQ(world.stableCount, 2);
    EXPECT_GE(world.manager.stable[1], 0);
}

// For seeds 62 to 71, QuickStart lifts the attribute total from 5 to 26, spending 21 points, and
// leaves two boxers and 225 in cash.
TEST(NewManager, QuickStartDealsTwentyOnePointsAndNamesTheManager) {
    for (uint32_t seed = 62; seed < 72; ++seed) {
        FreshWorld(seed);
        int before = 0;
        for (int16_t a : world.manager.attributes) before += a;
        QuickStart();
        int after = 0;
        for (int16_t a : world.manager.attributes) after += a;
        EXPECT_EQ(before, 5);
        EXPECT_EQ(after, 26);
        // A first name, a blank and a surname: never an empty first name.
        EXPECT_NE(world.managerName[0], ' ');
        EXPECT_NE(std::strchr(world.managerName, ' '), nullptr);
        EXPECT_EQ(world.stableCount, 2);
        EXPECT_EQ(world.money, 225);
    }
}
