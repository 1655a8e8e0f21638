// SPDX-License-Identifier: GPL-3.0-or-later
// Browsing the rankings: a category short of boxers, the arrows' steps, the pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "career_world.h"
#include "game/career/booking.h"
#include "game/career/ranking_view.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

TEST(RankingView, ACategoryShortOfBoxersLeavesItsLastRowsEmpty) {
    WorldWithStable(60, {});
    // A boxer of category 5 retired and was reborn elsewhere: the category ends at 99.
    int last = -1;
    for (int i = 0; i < BOXER_COUNT; ++i) {
        if (world.boxers[i].category == 5 && world.boxers[i].rank == 100) last = i;
    }
    ASSERT_GE(last, 0);
    world.boxers[last].category = 6;
    world.boxers[last].rank = 101;
    BuildRankingRows(5);
    EXPECT_EQ(world.rankingRows[99], -1);
    for (int row = 0; row < 99; ++row) {
        ASSERT_GE(world.rankingRows[row], 0);
        EXPECT_EQ(world.boxers[world.rankingRows[row]].rank, row + 1);
    }
    // Two boxers on one rank: the lower index keeps the row, as a scan in index order finds.
    const int first = world.rankingRows[10], second = world.rankingRows[11];
    world.boxers[second].rank = 11;
    BuildRankingRows(5);
    EXPECT_EQ(world.rankingRows[10], std::min(first, second));
    EXPECT_EQ(world.rankingRows[11], -1);

    // A click on the empty row chooses nobody and raises no message, booked or not.
    world.manager.stable[0] = static_cast<int16_t>(world.rankingRows[0]);
    world.boxers[world.rankingRows[0]].owner = OWNER_PLAYER;
    world.boxers[world.rankingRows[0]].fitness = 0; // unfit: a real row would say so
    world.stableCount = 1;
    world.opponent = 77;
    EXPECT_EQ(ChooseOpponent(0, 99), -1);
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(world.opponent, 77);
    EXPECT_EQ(ChooseOpponent(0, 5), -1);
    EXPECT_EQ(world.message, 34);
}

TEST(RankingView, TheArrowsStepCategoriesPagesAndSlots) {
    // Left goes back, right goes on, round the seventeen categories.
    EXPECT_EQ(StepCategory(1, -1), 17);
    EXPECT_EQ(StepCategory(17, +1), 1);
    EXPECT_EQ(StepCategory(9, -1), 8);
    EXPECT_EQ(StepCategory(9, +1), 10);

    int page = 0;
    EXPECT_FALSE(StepPage(page, -1));
    EXPECT_EQ(page, 0);
    for (int step = 0; step < 4; ++step) ASSERT_TRUE(StepPage(page, +1));
    EXPECT_EQ(page, 80);
    EXPECT_FALSE(StepPage(page, +1));
    EXPECT_EQ(page, 80);

    WorldWithStable(61, {10, 11, 12});
    EXPECT_EQ(StepStableSlot(0, -1), -1);
    EXPECT_EQ(StepStableSlot(0, +1), 1);
    EXPECT_EQ(StepStableSlot(2, -1), 1);
    EXPECT_EQ(StepStableSlot(2, +1), -1); // no wrap, no empty slot
}
