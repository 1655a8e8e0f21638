// SPDX-License-Identifier: GPL-3.0-or-later
// The month advance: free agents, contracts, the new year, retirements and the messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/career/month_advance.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/career/career_world.h"

using career_test::WorldWithStable;

namespace {

// Returns the first non-retired boxer of that category and rank, or -1; retired boxers are skipped
// so that they cannot match.
int BoxerOfRank(int category, int rank) {
    for (int i = 0; i < BOXER_COUNT; ++i) {
        const BoxerRecord& b = world.boxers[i];
        if (b.category == category && b.rank == rank && b.owner != OWNER_RETIRED) return i;
    }
    return -1;
}

// For each category from 1 to CATEGORY_COUNT, the sorted ranks of non-retired boxers must read 1,
// 2, ..., n. For example, ranks {1, 2, 4} fail at index 2, which expects 3, catching both gaps and
// duplicates.
void ExpectRanksWithoutGaps() {
    for (int k = 1; k <= CATEGORY_COUNT; ++k) {
        std::vector<int> ranks;
        for (const BoxerRecord& b : world.boxers) {
            if (b.category == k && b.owner != OWNER_RETIRED) ranks.push_back(b.rank);
        }
        std::sort(ranks.begin(), ranks.end());
        for (size_t r = 0; r < ranks.size(); ++r)
            ASSERT_EQ(ranks[r], static_cast<int>(r) + 1) << "category " << k;
    }
}

// An empty fixture that only gives these tests their suite name.
class MonthAdvance : public testing::Test {};

} // namespace

// Over six advances, each free boxer's wins and losses are compared with a copy taken before the
// advance. More than 100 wins in all show that challenges happen, and ranks must stay gapless each
// month.
TEST_F(MonthAdvance, TopFiveFreeAgentsNeverChallenge) {
    WorldWithStable(12, {});
    int challengesSeen = 0;
    for (int month = 0; month < 6; ++month) {
        // A full copy, since the advance rewrites the records in place.
        std::vector<BoxerRecord> before(std::begin(world.boxers), std::end(world.boxers));
        AdvanceMonth();
        for (int i = 0; i < BOXER_COUNT; ++i) {
            const BoxerRecord& now = world.boxers[i];
            // Only boxers free both before and after the advance are compared, so a boxer who
            // changed owner is left out.
            if (now.owner != OWNER_FREE || before[i].owner != OWNER_FREE) continue;
            challengesSeen += now.wins > before[i].wins;
            // Not beaten this month, so still in the top five when his turn came: he
            // cannot have won a challenge of his own.
            if (before[i].rank <= 5 && now.losses == before[i].losses) {
                EXPECT_EQ(now.wins, before[i].wins) << "boxer " << i;
            }
        }
        ExpectRanksWithoutGaps();
    }
    EXPECT_GT(challengesSeen, 100);
}

// Category 3's rank-10 boxer challenges rank 6. With every skill at 40 on both sides the sums tie,
// and Challenge returns false with nothing changed. Strength 41 puts his sum one ahead: the ranks
// swap, each record gains a win or loss, and both fitness values end at 1.
TEST_F(MonthAdvance, AStrongerChallengerTakesTheRankAWeakerOneNothing) {
    WorldWithStable(13, {});
    int challenger = BoxerOfRank(3, 10);
    int target = BoxerOfRank(3, 6);
    ASSERT_GE(challenger, 0);
    ASSERT_GE(target, 0);
    BoxerRecord& c = world.boxers[challenger];
    BoxerRecord& t = world.boxers[target];
    for (float& s : t.skill) s = 40;
    for (float& s : c.skill) s = 40; // equal sums: nothing happens
    int cWins = c.wins, tLosses = t.losses;
    EXPECT_FALSE(Challenge(challenger, 6));
    EXPECT_EQ(c.wins, cWins);
    EXPECT_EQ(t.losses, tLosses);
    EXPECT_EQ(c.rank, 10);

    c.skill[STRENGTH] = 41;
    EXPECT_TRUE(Challenge(challenger, 6));
    EXPECT_EQ(c.rank, 6);
    EXPECT_EQ(t.rank, 10);
    EXPECT_EQ(c.wins, cWins + 1);
    EXPECT_EQ(t.losses, tLosses + 1);
    EXPECT_EQ(c.fitness, 1);
    EXPECT_EQ(t.fitness, 1);

    // The player's boxers are never challenged this way.
    int own = BoxerOfRank(3, 10);
    world.boxers[own].owner = OWNER_PLAYER;
    EXPECT_FALSE(Challenge(challenger, 10));
}

TEST_F(MonthAdvance, TheLastBoxersContractEndsTheCareerWithoutAdvancing) {
    // Boxer 100 is the only boxer in the stable, with one month left. The advance ends the career
    // with message 33 and leaves the month where it was.
    WorldWithStable(14, {100});
    world.boxers[100].contractMonths = 1;
    const int month = world.month;
    AdvanceMonth();
    EXPECT_EQ(world.month, month);
    EXPECT_EQ(world.message, 33);
    EXPECT_TRUE(world.careerOver);
}

TEST_F(MonthAdvance, AnExpiredContractLetsTheBoxerGoAndTheOthersMoveUp) {
    // Boxer 100 in slot 0 leaves, so 200 and 300 move from slots 1 and 2 to 0 and 1. Their pool
    // and sponsor entries move with them: pool 3 goes from index 1 to 0, and sponsor 77 from index
    // 2 to 1. Slot 2 empties, and pool index 5 must read 25.
    WorldWithStable(15, {100, 200, 300});
    world.boxers[100].contractMonths = 1;
    world.trainingPool[1] = 3;
    world.sponsorAmount[2] = 77;
    world.sponsorMonths[2] = 5;
    world.selectedSlot = 2;
    world.selectedBoxer = 300;
    AdvanceMonth();
    // Nobody stays selected, and the slot does not point at a boxer the selection has lost.
    EXPECT_EQ(world.selectedSlot, -1);
    EXPECT_EQ(world.selectedBoxer, -1);
    EXPECT_EQ(world.boxers[100].owner, OWNER_FREE);
    EXPECT_EQ(world.boxers[100].contractMonths, 0);
    EXPECT_EQ(world.manager.stable[0], 200);
    EXPECT_EQ(world.manager.stable[1], 300);
    EXPECT_EQ(world.manager.stable[2], -1);
    EXPECT_EQ(world.trainingPool[0], 3);
    EXPECT_EQ(world.sponsorAmount[1], 77);
    EXPECT_EQ(world.trainingPool[5], 25);
    EXPECT_EQ(world.stableCount, 2);
    // Both who stayed were processed once: a month less on their contracts.
    EXPECT_EQ(world.boxers[200].contractMonths, 23);
    EXPECT_EQ(world.boxers[300].contractMonths, 23);
}

// At month 11 the advance rolls over to month 0 of the next year and ages the manager and boxers
// by one. Boxer 400 turns 34, and each of the six fighting skills' potential falls from 70 to
// between 66 and 69. Charisma's potential stays at 70.
TEST_F(MonthAdvance, AtTheNewYearA34YearOldAlreadyLosesSkills) {
    WorldWithStable(16, {400, 401});
    world.month = 11;
    BoxerRecord& old = world.boxers[400];
    old.age = 33;
    for (int s = 0; s < SKILL_COUNT; ++s) {
        old.skill[s] = 60;
        old.potential[s] = 70;
    }
    world.boxers[401].age = 20;
    int year = world.year;
    int managerAge = world.manager.age;
    AdvanceMonth();
    EXPECT_EQ(world.month, 0);
    EXPECT_EQ(world.year, year + 1);
    EXPECT_EQ(world.manager.age, managerAge + 1);
    EXPECT_EQ(old.age, 34);
    for (Skill s : {STRENGTH, ENDURANCE, AGILITY, QUICKNESS, STAMINA, TECHNIQUE}) {
        EXPECT_LT(old.potential[s], 70) << s;
        EXPECT_GE(old.potential[s], 66) << s;
    }
    EXPECT_EQ(old.potential[CHARISMA], 70);
    EXPECT_EQ(world.boxers[401].age, 21);
}

// Boxer 500, aged 35 and marked retiring, leaves at the new year. He is retired, message 28 names
// him through eventBoxer, 501 moves to slot 0, and the boxer behind takes his rank. One month
// later the same record returns as a free boxer aged 19 or younger.
TEST_F(MonthAdvance, ARetiringBoxerFreesHisPlaceAndIsReplacedNextMonth) {
    WorldWithStable(17, {500, 501});
    world.month = 11;
    BoxerRecord& veteran = world.boxers[500];
    veteran.age = 35;
    veteran.retiring = 1;
    const int category = veteran.category;
    const int oldRank = veteran.rank;
    const int behind = BoxerOfRank(category, oldRank + 1);
    ASSERT_GE(behind, 0);
    const MonthAdvanceOptions noEvents{.randomEvents = false}; // none may take the message's place
    // Nobody of his category is fit enough to challenge this month, so only his leaving
    // moves their ranks.
    for (BoxerRecord& b : world.boxers) {
        if (b.category == category) b.fitness = 0;
    }

    AdvanceMonth(noEvents);
    EXPECT_EQ(veteran.owner, OWNER_RETIRED);
    EXPECT_EQ(world.message, 28);
    EXPECT_EQ(world.eventBoxer, 500);
    EXPECT_EQ(world.manager.stable[0], 501);
    EXPECT_EQ(world.stableCount, 1);
    EXPECT_EQ(world.boxers[behind].rank, oldRank);
    ExpectRanksWithoutGaps();

    // Cleared so that the second advance's result is not confused with message 28.
    world.message = 0;
    AdvanceMonth(noEvents);
    EXPECT_EQ(veteran.owner, OWNER_FREE);
    EXPECT_LE(veteran.age, 19);
    ExpectRanksWithoutGaps();
}

// Over 14 advances, more than a year, entry 0 must hold the current rank and each later entry the
// previous month's entry before it. This is a shift that drops the oldest of RANK_HISTORY_MONTHS
// values.
TEST_F(MonthAdvance, RankHistoryKeepsTwelveMonths) {
    WorldWithStable(18, {600});
    BoxerRecord& b = world.boxers[600];
    for (int month = 0; month < 14; ++month) {
        int16_t previous[RANK_HISTORY_MONTHS];
        std::copy(std::begin(b.rankHistory), std::end(b.rankHistory), previous);
        world.message = 0;
        AdvanceMonth();
        EXPECT_EQ(b.rankHistory[0], b.rank);
        for (int k = 1; k < RANK_HISTORY_MONTHS; ++k) EXPECT_EQ(b.rankHistory[k], previous[k - 1]);
    }
}

// At 59 in December, one advance makes him 60 with message 40 and the notice flag set, and the
// career goes on. The month is set back to 11 so that the next advance is again a new year: 61,
// message 41, career over.
TEST_F(MonthAdvance, TheManagerTurns60Then61) {
    WorldWithStable(19, {700, 701});
    world.month = 11;
    world.manager.age = 59;
    const MonthAdvanceOptions noEvents{.randomEvents = false};
    world.money = 1000000; // no red-month warning either
    AdvanceMonth(noEvents);
    EXPECT_EQ(world.manager.age, 60);
    EXPECT_EQ(world.message, 40);
    EXPECT_TRUE(world.managerAgeNoticeShown);
    EXPECT_FALSE(world.careerOver);

    world.message = 0;
    world.month = 11;
    AdvanceMonth(noEvents);
    EXPECT_EQ(world.message, 41);
    EXPECT_TRUE(world.careerOver);
}

// With one boxer at rank 3 and every recent result 1, reputation rises from 2.0 to about 2.2. With
// every result 2 it falls from 0.1 to 0, not below. With COUNTER_WINS at 46 it becomes 7.0.
TEST_F(MonthAdvance, ReputationFollowsTheRecentResults) {
    WorldWithStable(20, {800});
    world.boxers[800].rank = 3;
    world.manager.reputation = 2.0f;
    for (int16_t& r : world.recentResults) r = 1;
    world.message = 0;
    AdvanceMonth();
    EXPECT_NEAR(world.manager.reputation, 2.2f, 1e-5);

    for (int16_t& r : world.recentResults) r = 2;
    world.manager.reputation = 0.1f;
    AdvanceMonth();
    EXPECT_FLOAT_EQ(world.manager.reputation, 0.0f);

    world.manager.counters[COUNTER_WINS] = 46;
    AdvanceMonth();
    EXPECT_FLOAT_EQ(world.manager.reputation, 7.0f);
}
