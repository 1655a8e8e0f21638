// The next-month screen's rules: fights due, the once-a-month contract warning, the advance.
#include <gtest/gtest.h>

#include "game/career/booking.h"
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
