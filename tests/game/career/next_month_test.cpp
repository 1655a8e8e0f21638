// SPDX-License-Identifier: GPL-3.0-or-later
// The next-month screen's rules: fights due, the once-a-month contract warning, the advance.
#include <gtest/gtest.h>

#include "game/career/booking.h"
#include "game/career/coming_fight.h"
#include "game/career/month_advance.h"
#include "game/career/next_month.h"
#include "game/world/world.h"
#include "tests/game/career/career_world.h"

using career_test::WorldWithStable;

namespace {
class NextMonth : public testing::Test {};

int BookNextMonth(int slot, int opponent) {
    int month, year;
    ::NextMonth(month, year);
    FightRecord& f = world.fights[200 + slot];
    f = {world.manager.stable[slot],
         static_cast<int16_t>(opponent),
         static_cast<int16_t>(month),
         static_cast<int16_t>(year),
         WINNER_NOT_FOUGHT,
         -1,
         -1,
         0,
         0,
         0,
         31,
         10};
    world.booked[slot] = 1;
    return 200 + slot;
}
} // namespace

TEST_F(NextMonth, DueFightsComeFirst) {
    WorldWithStable(80, {10, 11});
    int fight = BookNextMonth(0, 900);
    world.fights[300] = {11, 901, 7, static_cast<int16_t>(world.year + 2), -1, -1, -1, 0, 0,
                         0,  11,  8};
    int rows[FIGHT_ROWS];
    ASSERT_EQ(BuildFightRows(rows), 1); // the fight two years off is not due
    EXPECT_EQ(rows[0], fight);
    EXPECT_EQ(rows[1], -1);

    int notice = 0;
    const int month = world.month;
    EXPECT_EQ(NextMonthCommand(notice), NextMonthStep::FIGHTS_LEFT);
    EXPECT_EQ(world.message, 29);
    EXPECT_EQ(world.month, month);

    world.message = 0;
    const int money = world.money;
    ASSERT_TRUE(PlayFightInstantly(fight));
    EXPECT_NE(world.fights[fight].winner, WINNER_NOT_FOUGHT);
    EXPECT_FALSE(world.booked[0]);
    EXPECT_FALSE(PlayFightInstantly(fight)); // fought already
    EXPECT_GT(world.money, money);           // the manager's part of the purse
    EXPECT_EQ(BuildFightRows(rows), 0);
    EXPECT_EQ(NextMonthCommand(notice), NextMonthStep::ADVANCED);
    EXPECT_GE(notice, 1);
    EXPECT_LE(notice, 9);
    EXPECT_EQ(world.month, month + 1);
}

TEST_F(NextMonth, TheContractWarningComesOnceAMonth) {
    WorldWithStable(81, {10, 11});
    world.boxers[11].contractMonths = 1;
    int notice = 0;
    EXPECT_EQ(NextMonthCommand(notice), NextMonthStep::CONTRACT_WARNING);
    EXPECT_EQ(world.message, 14);
    world.message = 0;
    // The second press goes on: he leaves at the month-end.
    EXPECT_EQ(NextMonthCommand(notice), NextMonthStep::ADVANCED);
    EXPECT_EQ(world.message, 32);
    EXPECT_EQ(world.stableCount, 1);

    // Alone in the stable, the warning is the other one.
    world.message = 0;
    world.boxers[10].contractMonths = 1;
    EXPECT_EQ(NextMonthCommand(notice), NextMonthStep::CONTRACT_WARNING);
    EXPECT_EQ(world.message, 31);
}

namespace {

// A fight record of the given sides and date, not fought.
int Record(int index, int a, int b, int month, int year) {
    world.fights[index] = {static_cast<int16_t>(a),
                           static_cast<int16_t>(b),
                           static_cast<int16_t>(month),
                           static_cast<int16_t>(year),
                           WINNER_NOT_FOUGHT,
                           -1,
                           -1,
                           0,
                           0,
                           0,
                           31,
                           10};
    return index;
}

} // namespace

TEST_F(NextMonth, TheRowsTheButtonAndTheWarningKnowOneDueFight) {
    WorldWithStable(82, {10, 11});
    int month, year;
    ::NextMonth(month, year);
    int rows[FIGHT_ROWS];
    // None of these holds the month back: a fight in which the stable's boxer is only the
    // opponent, one that names no opponent, one of a boxer outside the stable.
    Record(400, 900, 10, month, year);
    Record(401, 11, -1, month, year);
    Record(402, 901, 902, month, year);
    world.boxers[901].owner = OWNER_PLAYER; // damaged: an owner the stable does not list
    EXPECT_EQ(BuildFightRows(rows), 0);
    EXPECT_FALSE(StableFightDueNextMonth());
    int notice = 0;
    const int16_t contractMonths = world.boxers[10].contractMonths;
    EXPECT_EQ(NextMonthCommand(notice), NextMonthStep::ADVANCED);
    EXPECT_EQ(world.boxers[10].contractMonths, contractMonths - 1);

    // A fight booked by the stable for the new next month is one for all three.
    world.message = 0;
    ::NextMonth(month, year);
    const int due = Record(403, 10, 900, month, year);
    ASSERT_EQ(BuildFightRows(rows), 1);
    EXPECT_EQ(rows[0], due);
    EXPECT_TRUE(StableFightDueNextMonth());
    EXPECT_EQ(NextMonthCommand(notice), NextMonthStep::FIGHTS_LEFT);
}

TEST_F(NextMonth, DecembersDueFightsAreJanuarys) {
    WorldWithStable(83, {10});
    world.month = 11;
    const int year = world.year;
    Record(500, 10, 900, 0, year);     // January of this year is long gone
    Record(501, 10, 901, 11, year);    // this month
    Record(502, 10, 902, 0, year + 2); // January a year later
    int rows[FIGHT_ROWS];
    EXPECT_EQ(BuildFightRows(rows), 0);
    EXPECT_FALSE(StableFightDueNextMonth());
    const int due = Record(503, 10, 903, 0, year + 1);
    ASSERT_EQ(BuildFightRows(rows), 1);
    EXPECT_EQ(rows[0], due);
    EXPECT_TRUE(StableFightDueNextMonth());
}

TEST_F(NextMonth, TheMonitorDecidesOnlyAFightDueNextMonth) {
    WorldWithStable(84, {10});
    int month, year;
    ::NextMonth(month, year);
    const int later = Record(600, 10, 900, (month + 1) % 12, month == 11 ? year + 1 : year);
    const int16_t fitness = world.boxers[10].fitness;
    EXPECT_FALSE(DecideDueFight(later));
    EXPECT_EQ(world.fights[later].winner, WINNER_NOT_FOUGHT);
    EXPECT_EQ(world.boxers[10].fitness, fitness);
    EXPECT_FALSE(DecideDueFight(-1));
    EXPECT_FALSE(DecideDueFight(FIGHT_COUNT));

    world.fights[later].boxerA = -1; // freed
    const int due = Record(601, 10, 900, month, year);
    ASSERT_TRUE(DecideDueFight(due));
    EXPECT_NE(world.fights[due].winner, WINNER_NOT_FOUGHT);
    EXPECT_FALSE(DecideDueFight(due)); // fought already
}
