// SPDX-License-Identifier: GPL-3.0-or-later
// The random events: what each does, and to whom.
#include <gtest/gtest.h>

#include "career_world.h"
#include "game/career/random_events.h"
#include "game/world/random.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

// Each of the 400 rounds resets money, morale, fitness and every potential to the same values
// first, so whichever event fires is measured against one known baseline.
TEST(RandomEvents, EachEventDoesWhatItSays) {
    WorldWithStable(10, {70});
    BoxerRecord& b = world.boxers[70];
    // Indexed by the message number itself; only entries 15 to 18 are ever set, because the
    // asserts below stop the test on any other message.
    bool seen[19] = {};
    for (int round = 0; round < 400; ++round) {
        int moneyBefore = world.money = 1000;
        b.morale = 5;
        b.fitness = 7;
        int16_t potentials[SKILL_COUNT];
        for (int s = 0; s < SKILL_COUNT; ++s) potentials[s] = b.potential[s] = 50;
        world.message = 0;

        RaiseRandomEvent();
        ASSERT_GE(world.message, 15);
        ASSERT_LE(world.message, 18);
        seen[world.message] = true;
        // Event 15 is the only one allowed to change money: a gain of 100 to 500 in whole
        // hundreds, so a gain of 300 passes and one of 250 fails.
        if (world.message == 15) {
            EXPECT_GE(world.money - moneyBefore, 100);
            EXPECT_LE(world.money - moneyBefore, 500);
            EXPECT_EQ((world.money - moneyBefore) % 100, 0);
        } else {
            // A stable of one: the news is always about slot 0.
            EXPECT_EQ(world.eventSlot, 0);
            EXPECT_EQ(world.money, moneyBefore);
        }
        // Morale drops to exactly 1 only under event 16, and fitness only under event 17; under
        // every other event both must keep their reset values.
        EXPECT_EQ(b.morale, world.message == 16 ? 1 : 5);
        EXPECT_EQ(b.fitness, world.message == 17 ? 1 : 7);
        // No event may lower a potential, and only event 18 may raise one, by at most a single
        // point.
        for (int s = 0; s < SKILL_COUNT; ++s) {
            EXPECT_GE(b.potential[s], potentials[s]);
            EXPECT_LE(b.potential[s], potentials[s] + (world.message == 18 ? 1 : 0));
        }
        EXPECT_NE(EventPictureOf(world.message), nullptr);
    }
    // Four hundred draws must have produced each of the four events at least once.
    for (int m = 15; m <= 18; ++m) EXPECT_TRUE(seen[m]) << "event " << m;
}

// With the stable emptied, only event 15, the money event, may still set a message; any event
// about a boxer must leave the message at 0.
TEST(RandomEvents, NobodyInTheDrawnSlotMeansNoNews) {
    WorldWithStable(11, {});
    world.stableCount = 0;
    for (int round = 0; round < 100; ++round) {
        world.message = 0;
        RaiseRandomEvent();
        EXPECT_TRUE(world.message == 0 || world.message == 15) << world.message;
    }
}
