// SPDX-License-Identifier: GPL-3.0-or-later
// Talks, releases and renewals on the contract tab.
#include <gtest/gtest.h>

#include "career_world.h"
#include "game/career/contract_talks.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

// Each outcome shows in world.message: 8 when the talk lifts morale from 4 to 5, 10 when morale
// already stands at 10 and stays there, 9 when it has no effect. world.talked[slot] is the
// once-a-month mark, so every later talk in this test clears it first.
TEST(ContractTalks, OneTalkAMonthAndItsThreeOutcomes) {
    WorldWithStable(30, {10});
    BoxerRecord& b = world.boxers[10];
    world.manager.attributes[ATTRIBUTE_PSYCHOLOGY] = 15; // R(15) is always below: morale rises
    b.morale = 4;
    EXPECT_TRUE(TalkToBoxer(0));
    EXPECT_EQ(world.message, 8);
    EXPECT_EQ(b.morale, 5);
    EXPECT_FALSE(TalkToBoxer(0)); // already talked this month
    EXPECT_EQ(b.morale, 5);

    // Without clearing the mark, this talk would be refused like the second call above, and the
    // morale-10 outcome would never be reached.
    world.talked[0] = 0;
    // The same psychology of 15 leaves morale at 10, so 10 acts as a ceiling here rather than
    // rising to 11.
    b.morale = 10;
    TalkToBoxer(0);
    EXPECT_EQ(world.message, 10);
    EXPECT_EQ(b.morale, 10);

    world.talked[0] = 0;
    world.manager.attributes[ATTRIBUTE_PSYCHOLOGY] = 0; // never below: no effect
    b.morale = 3;
    TalkToBoxer(0);
    EXPECT_EQ(world.message, 9);
    EXPECT_EQ(b.morale, 3);
    EXPECT_FALSE(TalkToBoxer(4)); // an empty slot
}

// Releasing slot 1 of four shifts slots 2 and 3 down to 1 and 2, carrying training allocation,
// pool, talk mark and sponsor fields. The freed last slot ends with stable -1, a training pool of
// 25 and a sponsor amount of 0.
TEST(ContractTalks, ReleasingMovesTheLaterSlotsUpWithAllTheirData) {
    WorldWithStable(31, {10, 11, 12, 13});
    world.trainingAllocation[2][3] = 7;
    world.trainingPool[2] = 18;
    world.talked[3] = 1;
    world.sponsorAmount[3] = 44;
    world.sponsorMonths[3] = 2;
    world.sponsorAccepted[3] = 1;

    ASSERT_TRUE(ReleaseBoxer(1));
    EXPECT_EQ(world.boxers[11].owner, OWNER_FREE);
    EXPECT_EQ(world.boxers[11].contractMonths, 0);
    EXPECT_EQ(world.manager.stable[1], 12);
    EXPECT_EQ(world.manager.stable[2], 13);
    EXPECT_EQ(world.manager.stable[3], -1);
    EXPECT_EQ(world.trainingAllocation[1][3], 7);
    EXPECT_EQ(world.trainingPool[1], 18);
    EXPECT_EQ(world.talked[2], 1);
    EXPECT_EQ(world.sponsorAmount[2], 44);
    EXPECT_EQ(world.sponsorAccepted[2], 1);
    EXPECT_EQ(world.trainingPool[3], 25);
    EXPECT_EQ(world.sponsorAmount[3], 0);
    EXPECT_EQ(world.stableCount, 3);
    // After the release the selection rests on boxer 10, the one in slot 0.
    EXPECT_EQ(world.selectedBoxer, 10);
}

// A booked slot is refused with message 35 and its boxer stays owned. Releasing the only boxer
// left is refused with message 11, and stableCount stays at 1.
TEST(ContractTalks, ReleaseRefusals) {
    WorldWithStable(32, {10, 11});
    world.booked[1] = 1;
    EXPECT_FALSE(ReleaseBoxer(1));
    EXPECT_EQ(world.message, 35);
    EXPECT_EQ(world.boxers[11].owner, OWNER_PLAYER);
    world.booked[1] = 0;
    ASSERT_TRUE(ReleaseBoxer(0));
    EXPECT_FALSE(ReleaseBoxer(0)); // the only boxer left
    EXPECT_EQ(world.message, 11);
    EXPECT_EQ(world.stableCount, 1);
}

// Nine months left is refused with message 25 and the term unchanged; with eight left the renewal
// goes through with message 24.
TEST(ContractTalks, RenewalTermsFollowTheNegotiator) {
    WorldWithStable(33, {10});
    BoxerRecord& b = world.boxers[10];
    b.contractMonths = 9;
    EXPECT_FALSE(RenewContract(0));
    EXPECT_EQ(world.message, 25);
    EXPECT_EQ(b.contractMonths, 9);

    world.manager.attributes[ATTRIBUTE_NEGOTIATION] = 4;
    for (int round = 0; round < 50; ++round) {
        b.contractMonths = 8;
        b.contractPercent = 20;
        b.rank = 95; // v = 9: a rise of 3, or a fall of 3
        ASSERT_TRUE(RenewContract(0));
        EXPECT_EQ(world.message, 24);
        // With negotiation 4, over 50 tries the new term always lands in 14..17 months, and the
        // share moves by exactly 3 from 20, up or down.
        EXPECT_GE(b.contractMonths, 14);
        EXPECT_LE(b.contractMonths, 17);
        EXPECT_TRUE(b.contractPercent == 23 || b.contractPercent == 17) << b.contractPercent;
    }
    // The share stays within 3..50.
    b.rank = 2000;
    // Starting at 49 with an out-of-range rank, repeated renewals keep the share inside 3..50.
    // contractMonths is reset to 0 each round so that every renewal is accepted.
    b.contractPercent = 49;
    for (int round = 0; round < 30; ++round) {
        b.contractMonths = 0;
        RenewContract(0);
        EXPECT_GE(b.contractPercent, 3);
        EXPECT_LE(b.contractPercent, 50);
    }
}

TEST(ContractTalks, ReleaseChargesTheFeeItsHintNames) {
    WorldWithStable(34, {10, 11, 12});
    world.boxers[11].contractMonths = 7;
    world.boxers[11].category = 4;
    world.money = 20;
    world.selectedSlot = 2;
    world.selectedBoxer = 12;
    // The fee is months left times (18 - category), halved: 7 * 14 / 2 = 49, more than the 20 in
    // hand.
    ASSERT_EQ(ReleaseFee(1), 7 * (18 - 4) / 2);
    ASSERT_TRUE(ReleaseBoxer(1));
    EXPECT_EQ(world.money, 20 - 49); // into the red, as a cancelled fight can take it
    // Slot 2 was selected, but after the release the selection falls back to slot 0 and boxer 10
    // rather than following boxer 12 down into slot 1.
    EXPECT_EQ(world.selectedSlot, 0);
    EXPECT_EQ(world.selectedBoxer, 10);

    // A refused release costs nothing; a damaged record never pays the manager.
    world.booked[1] = 1;
    // Boxer 12 now sits in slot 1, so the ReleaseFee(1) calls below read his record.
    const int money = world.money;
    EXPECT_FALSE(ReleaseBoxer(1));
    EXPECT_EQ(world.money, money);
    // Negative months give a fee of 0, never a negative fee that would add money.
    world.boxers[12].contractMonths = -5;
    EXPECT_EQ(ReleaseFee(1), 0);
    world.boxers[12].contractMonths = 2;
    // A category of 400 is counted as 17: 2 * (18 - 17) / 2 = 1.
    world.boxers[12].category = 400;
    EXPECT_EQ(ReleaseFee(1), 1); // counted as the lightest category
    EXPECT_EQ(ReleaseFee(5), 0); // an empty slot
    EXPECT_EQ(ReleaseFee(-1), 0);
}
