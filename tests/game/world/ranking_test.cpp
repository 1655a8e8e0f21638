// SPDX-License-Identifier: GPL-3.0-or-later
// Rankings: order by standing, then wins; ranks 1..n without gaps whatever the ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/world/ranking.h"
#include "game/world/world.h"

namespace {

// Puts every boxer into category 2 except the given ones, which go to category 1.
void PlaceInCategoryOne(const std::vector<int>& boxers) {
    // Each boxer is reset to a default record first, so no value, wins or owner left by an earlier
    // test affects the ordering.
    for (BoxerRecord& b : world.boxers) {
        b = BoxerRecord{};
        b.category = 2;
    }
    for (int i : boxers) world.boxers[i].category = 1;
}

// Returns the ranks in the order the boxers were listed, so expectations read position by
// position.
std::vector<int> RanksOf(const std::vector<int>& boxers) {
    std::vector<int> ranks;
    for (int i : boxers) ranks.push_back(world.boxers[i].rank);
    return ranks;
}

} // namespace

TEST(Ranking, HigherValueFirstThenMoreWins) {
    std::vector<int> boxers = {10, 20, 30, 40, 50};
    PlaceInCategoryOne(boxers);
    world.boxers[10].value = 100;
    world.boxers[20].value = 300;
    world.boxers[30].value = 200;
    world.boxers[30].wins = 5;
    world.boxers[40].value = 200;
    world.boxers[40].wins = 9;
    world.boxers[50].value = -20; // a standing that wrapped below zero ranks last
    world.boxers[50].owner = OWNER_RETIRED;

    RecomputeRanking(1);
    // Boxer 20 (300) is first; 40 and 30 tie at 200 and the one with more wins, 40, goes ahead; 10
    // (100) is fourth; the retired 50 at -20 is still ranked, last.
    EXPECT_EQ(RanksOf(boxers), (std::vector<int>{4, 1, 3, 2, 5}));
    // Recomputing a ranking also leaves every boxer's id equal to his index.
    for (int i = 0; i < BOXER_COUNT; ++i) EXPECT_EQ(world.boxers[i].id, i);
}

TEST(Ranking, EqualBoxersStillGetRanksOneToNWithoutGaps) {
    std::vector<int> boxers;
    // 150 boxers spread at a stride of 16, all with the same value and wins, so only the tie
    // handling decides their ranks.
    for (int i = 0; i < 150; ++i) boxers.push_back(i * 16);
    PlaceInCategoryOne(boxers);
    for (int i : boxers) {
        world.boxers[i].value = 77;
        world.boxers[i].wins = 3;
    }

    RecomputeRanking(1);
    std::vector<int> ranks = RanksOf(boxers);
    std::sort(ranks.begin(), ranks.end());
    for (size_t r = 0; r < ranks.size(); ++r) EXPECT_EQ(ranks[r], static_cast<int>(r) + 1);
}

TEST(Ranking, OnlyTheCategoryAskedForChanges) {
    PlaceInCategoryOne({1, 2});
    // -5 marks every rank so that any rank the recompute touches shows up.
    for (BoxerRecord& b : world.boxers) b.rank = -5;
    RecomputeRanking(1);
    // Boxers 0 and 3 stay in category 2, so ranking category 1 must leave them alone.
    EXPECT_EQ(world.boxers[0].rank, -5);
    EXPECT_EQ(world.boxers[3].rank, -5);
    EXPECT_NE(world.boxers[1].rank, -5);

    // Recomputing every category must reach every boxer, including those of category 2.
    RecomputeAllRankings();
    for (const BoxerRecord& b : world.boxers) EXPECT_NE(b.rank, -5);
}
