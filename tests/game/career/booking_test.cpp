// SPDX-License-Identifier: GPL-3.0-or-later
// Whom a boxer may challenge, when, and what the fight is worth.
#include <gtest/gtest.h>

#include "career_world.h"
#include "game/career/booking.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

namespace {

int BoxerOfRank(int category, int rank) {
    for (int i = 0; i < BOXER_COUNT; ++i) {
        if (world.boxers[i].category == category && world.boxers[i].rank == rank) return i;
    }
    return -1;
}

// Puts the slot-0 boxer at the given rank of category 16, fit to fight.
int OwnBoxerAtRank(uint32_t seed, int rank) {
    int own = -1;
    [&] {
        Srand(seed);
        WorldWithStable(seed, {});
        own = BoxerOfRank(16, rank);
        ASSERT_GE(own, 0);
    }();
    world.manager.stable[0] = static_cast<int16_t>(own);
    world.boxers[own].owner = OWNER_PLAYER;
    world.boxers[own].fitness = 8;
    world.stableCount = 1;
    BuildRankingRows(16);
    return own;
}

} // namespace

TEST(Booking, RankingRowsAndPages) {
    OwnBoxerAtRank(40, 12);
    for (int row = 0; row < 100; ++row) {
        ASSERT_GE(world.rankingRows[row], 0);
        EXPECT_EQ(world.boxers[world.rankingRows[row]].rank, row + 1);
    }
    EXPECT_EQ(CentredPageStart(1, 40), 0);
    EXPECT_EQ(CentredPageStart(20, 40), 0);
    EXPECT_EQ(CentredPageStart(21, 0), 20);
    EXPECT_EQ(CentredPageStart(100, 0), 80);
    EXPECT_EQ(CentredPageStart(101, 40), 40);
}

TEST(Booking, ARank12BoxerMayChallenge7To21) {
    int own = OwnBoxerAtRank(41, 12);
    int month, year;
    NextMonth(month, year);
    for (int rank = 1; rank <= 30; ++rank) {
        world.message = 0;
        int opponent = BoxerOfRank(16, rank);
        if (opponent == own) continue;
        int fight = BookFight(0, opponent, month, year);
        bool allowed = rank >= 7 && rank <= 21;
        EXPECT_EQ(fight >= 0, allowed) << "rank " << rank;
        if (fight >= 0) {
            // Undo so the next try starts free.
            world.fights[fight].boxerA = -1;
            world.booked[0] = 0;
        } else {
            EXPECT_EQ(world.message, rank < 7 ? 2 : 42);
        }
    }
}

TEST(Booking, TheChecksComeInTheirOrder) {
    int own = OwnBoxerAtRank(42, 12);
    int month, year;
    NextMonth(month, year);
    EXPECT_EQ(BookFight(0, -1, month, year), -1);
    EXPECT_EQ(world.message, 6);
    int otherCategory = BoxerOfRank(15, 12);
    EXPECT_EQ(BookFight(0, otherCategory, month, year), -1);
    EXPECT_EQ(world.message, 3);

    // An opponent another boxer booked that month is refused, naming that boxer.
    int opponent = BoxerOfRank(16, 10);
    world.fights[50] = {900,
                        static_cast<int16_t>(opponent),
                        static_cast<int16_t>(month),
                        static_cast<int16_t>(year),
                        -1,
                        -1,
                        -1,
                        0,
                        0,
                        0,
                        11,
                        8};
    EXPECT_EQ(BookFight(0, opponent, month, year), -1);
    EXPECT_EQ(world.message, 5);
    EXPECT_EQ(world.eventBoxer, 900);

    world.fights[50].boxerA = -1;
    int fight = BookFight(0, opponent, month, year);
    ASSERT_GE(fight, 0);
    EXPECT_EQ(fight, 0); // the first free record
    EXPECT_EQ(world.fights[fight].boxerA, own);
    EXPECT_EQ(world.fights[fight].boxerB, opponent);
    EXPECT_EQ(world.fights[fight].winner, WINNER_NOT_FOUGHT);
    EXPECT_TRUE(world.booked[0]);
    EXPECT_EQ(ShownBooking(0), fight);

    // Now booked: choosing another opponent is refused.
    EXPECT_EQ(ChooseOpponent(0, 5), -1);
    EXPECT_EQ(world.message, 4);
}

TEST(Booking, RoundsAndPurses) {
    OwnBoxerAtRank(43, 12);
    for (int round = 0; round < 100; ++round) {
        EXPECT_EQ(ScheduledRounds(5, 9), 12);
        int far = ScheduledRounds(80, 90);
        EXPECT_TRUE(far == 8 || far == 10);
        int mid = ScheduledRounds(40, 45);
        EXPECT_TRUE(mid == 8 || mid == 10 || mid == 12);
    }
    // (101 - 99) / 3 twice is 0: 0 + 5 ends in 1 as 1, and is raised to the least purse, 5.
    EXPECT_EQ(FightPurse(99, 99, 17, 0, 0), 5);
    // 34 * (1/15 + 1) + 5 = 41.3: 41. A heavier category pays more: 34 * 2 + 5 = 73 -> 71.
    EXPECT_EQ(FightPurse(50, 50, 17, 0, 0), 41);
    EXPECT_EQ(FightPurse(50, 50, 3, 0, 0), 71);
    // Charisma counts a fifth of each side's skill: (34 + 10 + 10) * 2 + 5 = 113 -> 111.
    EXPECT_EQ(FightPurse(50, 50, 3, 50, 50), 111);
    // Ranks 5 and 9: 32 + 30 = 62 -> 71, then half as much again for the top ten: 106.
    EXPECT_EQ(FightPurse(5, 9, 17, 0, 0), 106);
    for (int a = 1; a <= 100; a += 7) {
        for (int b = 1; b <= 100; b += 11) {
            int purse = FightPurse(a, b, 9, 20, 30);
            if (a >= 11 && b >= 11) {
                EXPECT_EQ(purse % 10, 1) << a << " " << b;
            }
            EXPECT_GE(purse, 5);
        }
    }
}

TEST(Booking, TopTenRestRuleLooksOnlyAtThisYear) {
    OwnBoxerAtRank(44, 8);
    int own = world.manager.stable[0];
    world.fights[7] = {static_cast<int16_t>(own),
                       5,
                       2,
                       static_cast<int16_t>(world.year),
                       5,
                       3,
                       -1,
                       0,
                       0,
                       0,
                       31,
                       12}; // fought in March
    world.month = 5;        // June: 5 - 2 = 3, still resting
    EXPECT_TRUE(RestingAfterTopTenFight(0));
    EXPECT_EQ(ChooseOpponent(0, 3), -1);
    EXPECT_EQ(world.message, 43);
    world.month = 6; // July
    EXPECT_FALSE(RestingAfterTopTenFight(0));

    world.fights[7].month = 10; // November of last year
    world.fights[7].year = static_cast<int16_t>(world.year - 1);
    world.month = 0;
    EXPECT_FALSE(RestingAfterTopTenFight(0));
}

TEST(Booking, CancellingCostsHalfThePurse) {
    OwnBoxerAtRank(45, 12);
    int month, year;
    NextMonth(month, year);
    int fight = BookFight(0, BoxerOfRank(16, 10), month, year);
    ASSERT_GE(fight, 0);
    world.fights[fight].purse = 121;
    world.money = 500;
    EXPECT_TRUE(CancelFight(0, fight));
    EXPECT_EQ(world.money, 440);
    EXPECT_EQ(world.fights[fight].boxerA, -1);
    EXPECT_FALSE(world.booked[0]);
    EXPECT_FALSE(CancelFight(0, fight));
}

TEST(Booking, DecemberBooksIntoJanuary) {
    OwnBoxerAtRank(46, 12);
    world.month = 11;
    int month, year;
    NextMonth(month, year);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(year, world.year + 1);
}
