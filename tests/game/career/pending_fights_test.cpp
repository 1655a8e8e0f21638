// SPDX-License-Identifier: GPL-3.0-or-later
// A booking stays true for as long as its fight is to come: shown, cancellable and keeping its
// boxer booked over the months, and freed when he leaves the stable.
#include <gtest/gtest.h>

#include "career_world.h"
#include "game/career/booking.h"
#include "game/career/contract_talks.h"
#include "game/career/month_advance.h"
#include "game/career/ranking_view.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

namespace {

const MonthAdvanceOptions noEvents{.randomEvents = false};

// A fit boxer of category 16 at rank 20 in slot 0 and another beside him; the opponent is
// rank 18 of that category.
struct Stable {
    int own = -1, other = -1, opponent = -1;
};

Stable TwoBoxers(uint32_t seed) {
    Stable s;
    [&] {
        WorldWithStable(seed, {});
        for (int i = 0; i < BOXER_COUNT; ++i) {
            const BoxerRecord& b = world.boxers[i];
            if (b.category != 16) continue;
            if (b.rank == 20) s.own = i;
            if (b.rank == 18) s.opponent = i;
            if (b.rank == 50) s.other = i;
        }
        ASSERT_GE(s.own, 0);
        ASSERT_GE(s.opponent, 0);
        ASSERT_GE(s.other, 0);
    }();
    for (int slot = 0; slot < 2; ++slot) {
        int boxer = slot == 0 ? s.own : s.other;
        world.manager.stable[slot] = static_cast<int16_t>(boxer);
        world.boxers[boxer].owner = OWNER_PLAYER;
        world.boxers[boxer].contractMonths = 24;
        world.boxers[boxer].fitness = 8;
    }
    world.stableCount = 2;
    world.money = 1000;
    return s;
}

bool FlagsFollowTheTable() {
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        if ((world.booked[slot] != 0) != SlotBooked(slot)) return false;
    }
    return true;
}

} // namespace

TEST(PendingFights, ABookingForJuneMadeInJanuaryIsStillShownAndCancellableInApril) {
    Stable s = TwoBoxers(70);
    world.month = 0;
    const int fight = BookFight(0, s.opponent, 5, world.year);
    ASSERT_GE(fight, 0);
    for (int month = 0; month < 3; ++month) {
        AdvanceMonth(noEvents);
        world.message = 0;
    }
    ASSERT_EQ(world.month, 3);
    EXPECT_TRUE(world.booked[0]);
    EXPECT_TRUE(FlagsFollowTheTable());
    EXPECT_EQ(ShownBooking(0), fight);

    // Still booked: no second opponent, no second fight, no release.
    BuildRankingRows(16);
    EXPECT_EQ(ChooseOpponent(0, 25), -1);
    EXPECT_EQ(world.message, 4);
    world.message = 0;
    EXPECT_EQ(BookFight(0, s.opponent, 4, world.year), -1);
    EXPECT_EQ(world.message, 4);
    world.message = 0;
    EXPECT_FALSE(ReleaseBoxer(0));
    EXPECT_EQ(world.message, 35);

    const int purse = world.fights[fight].purse, money = world.money;
    EXPECT_TRUE(CancelFight(0, fight));
    EXPECT_EQ(world.money, money - purse / 2);
    EXPECT_FALSE(world.booked[0]);
    EXPECT_EQ(ShownBooking(0), -1);
}

TEST(PendingFights, TheShownBookingIsTheEarliestStillToCome) {
    Stable s = TwoBoxers(71);
    world.month = 6;
    auto record = [&](int index, int month, int year, int winner) {
        world.fights[index] = {static_cast<int16_t>(s.own),
                               static_cast<int16_t>(s.opponent),
                               static_cast<int16_t>(month),
                               static_cast<int16_t>(year),
                               static_cast<int16_t>(winner),
                               -1,
                               -1,
                               0,
                               0,
                               0,
                               31,
                               10};
    };
    // In table order: a fight next March, one this September, one fought next month and one
    // left behind in May. Only the two still to come count, the nearer first.
    record(3, 2, world.year + 1, WINNER_NOT_FOUGHT);
    record(4, 8, world.year, WINNER_NOT_FOUGHT);
    record(5, 7, world.year, s.own);
    record(6, 4, world.year, WINNER_NOT_FOUGHT);
    RefreshBookedFlags();
    EXPECT_EQ(ShownBooking(0), 4);
    EXPECT_TRUE(world.booked[0]);
    EXPECT_FALSE(CancelFight(0, 5)); // a fought fight is his history
    EXPECT_FALSE(CancelFight(0, 6));
    EXPECT_TRUE(CancelFight(0, 4));
    EXPECT_EQ(ShownBooking(0), 3);
    EXPECT_TRUE(world.booked[0]);

    // Freed as he leaves: at no cost, and his history stays.
    const int money = world.money;
    FreePendingFights(s.own);
    EXPECT_EQ(world.money, money);
    EXPECT_EQ(ShownBooking(0), -1);
    EXPECT_FALSE(world.booked[0]);
    EXPECT_EQ(world.fights[3].boxerA, -1);
    EXPECT_EQ(world.fights[5].boxerA, s.own);
}

TEST(PendingFights, ABoxerWhoLeavesFreesHisFightsAndHisOpponentsMonth) {
    Stable s = TwoBoxers(72);
    world.month = 0;
    ASSERT_GE(BookFight(0, s.opponent, 5, world.year), 0);
    AdvanceMonth(noEvents);
    world.message = 0;
    // A save from before the flags followed the table: his flag lies, so the release goes
    // through; the fight must not stay behind without him.
    world.booked[0] = 0;
    ASSERT_TRUE(ReleaseBoxer(0));
    EXPECT_EQ(PendingFight(s.own), -1);
    for (const FightRecord& f : world.fights) EXPECT_NE(f.boxerA, s.own);

    // The opponent's June is free again for the boxer who stayed.
    world.boxers[s.other].rank = 22;
    world.boxers[s.opponent].rank = 18;
    world.message = 0;
    EXPECT_GE(BookFight(0, s.opponent, 5, world.year), 0);
    EXPECT_EQ(world.message, 0);
}

TEST(PendingFights, ContractEndAndRetirementFreeThePendingFights) {
    Stable s = TwoBoxers(73);
    world.month = 10;
    const int kept = BookFight(0, s.opponent, 3, world.year + 1);
    ASSERT_GE(kept, 0);
    // The other boxer's fight, already fought, stays in the table as his history.
    world.fights[9000] = {static_cast<int16_t>(s.other),
                          5,
                          10,
                          static_cast<int16_t>(world.year),
                          5,
                          -1,
                          4,
                          0,
                          0,
                          0,
                          21,
                          8};
    world.fights[9001] = {static_cast<int16_t>(s.other),
                          6,
                          2,
                          static_cast<int16_t>(world.year + 1),
                          -1,
                          -1,
                          -1,
                          0,
                          0,
                          0,
                          21,
                          8};
    world.boxers[s.other].contractMonths = 1;
    AdvanceMonth(noEvents);
    EXPECT_EQ(world.boxers[s.other].owner, OWNER_FREE);
    EXPECT_EQ(world.fights[9001].boxerA, -1);
    EXPECT_EQ(world.fights[9000].boxerA, s.other);
    EXPECT_EQ(world.fights[kept].boxerA, s.own);
    EXPECT_TRUE(FlagsFollowTheTable());

    // December into January: the veteran retires and his March fight goes with him.
    world.message = 0;
    world.manager.stable[1] = static_cast<int16_t>(s.other);
    world.boxers[s.other].owner = OWNER_PLAYER;
    world.boxers[s.other].contractMonths = 24;
    world.stableCount = 2;
    BoxerRecord& veteran = world.boxers[s.own];
    veteran.age = 35;
    veteran.retiring = 1;
    ASSERT_EQ(world.month, 11);
    AdvanceMonth(noEvents);
    EXPECT_EQ(veteran.owner, OWNER_RETIRED);
    EXPECT_EQ(world.fights[kept].boxerA, -1);
    EXPECT_EQ(world.stableCount, 1);
    EXPECT_TRUE(FlagsFollowTheTable());
}
