// SPDX-License-Identifier: GPL-3.0-or-later
// Whom a boxer may challenge, when, and what the fight is worth.
#include <gtest/gtest.h>

#include "career_world.h"
#include "game/career/booking.h"
#include "game/career/ranking_view.h"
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

TEST(Booking, TheRankWindowRunsFiveUpAndNineDown) {
    struct Window {
        int own, highest, lowest;
    };
    // Rank 12 may challenge 7..21; rank 3, near the top, 1..12.
    for (Window w : {Window{12, 7, 21}, Window{3, 1, 12}}) {
        int own = OwnBoxerAtRank(41, w.own);
        int month, year;
        NextMonth(month, year);
        for (int rank = 1; rank <= 30; ++rank) {
            world.message = 0;
            int opponent = BoxerOfRank(16, rank);
            if (opponent == own) continue;
            int fight = BookFight(0, opponent, month, year);
            bool allowed = rank >= w.highest && rank <= w.lowest;
            EXPECT_EQ(fight >= 0, allowed) << "own rank " << w.own << ", rank " << rank;
            if (fight >= 0) {
                CancelFight(0, fight); // so the next try starts free
            } else {
                EXPECT_EQ(world.message, rank < w.highest ? 2 : 42);
            }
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

    // Now booked: choosing another opponent is refused, and so is a second booking, before
    // any other check.
    EXPECT_EQ(ChooseOpponent(0, 5), -1);
    EXPECT_EQ(world.message, 4);
    world.message = 0;
    EXPECT_EQ(BookFight(0, -1, month, year), -1);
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

TEST(Booking, TheDateRunsFromNextMonthToTheSameMonthNextYear) {
    OwnBoxerAtRank(46, 12);
    world.month = 11;
    int month, year;
    NextMonth(month, year);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(year, world.year + 1);
    EXPECT_TRUE(DatedNextMonth(0, world.year + 1));
    EXPECT_FALSE(DatedNextMonth(0, world.year));
    EXPECT_FALSE(DatedNextMonth(0, world.year + 2));

    // The back arrow does nothing at next month; twelve months ahead is as far as it goes.
    EXPECT_FALSE(StepFightDate(month, year, -1));
    EXPECT_EQ(month, 0);
    for (int step = 0; step < 11; ++step) ASSERT_TRUE(StepFightDate(month, year, +1));
    EXPECT_EQ(month, 11);
    EXPECT_EQ(year, world.year + 1);
    EXPECT_FALSE(StepFightDate(month, year, +1));
    EXPECT_EQ(month, 11);
    // Neither arrow nor a caller can book past it, or into this month.
    const int opponent = BoxerOfRank(16, 10);
    EXPECT_EQ(BookFight(0, opponent, 0, world.year + 2), -1);
    EXPECT_EQ(BookFight(0, opponent, 11, world.year), -1);
    EXPECT_GE(BookFight(0, opponent, month, year), 0);

    // From May, the steps cross December into January of the next year and back.
    world.month = 4;
    month = 11;
    year = world.year;
    ASSERT_TRUE(StepFightDate(month, year, +1));
    EXPECT_EQ(month, 0);
    EXPECT_EQ(year, world.year + 1);
    ASSERT_TRUE(StepFightDate(month, year, -1));
    EXPECT_EQ(month, 11);
    EXPECT_EQ(year, world.year);
}
