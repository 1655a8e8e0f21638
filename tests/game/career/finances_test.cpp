// SPDX-License-Identifier: GPL-3.0-or-later
// The books: prices, paying the month, red months, sponsors and the charisma income.
#include <gtest/gtest.h>

#include "career_world.h"
#include "game/career/finances.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

// With three boxers, level 0 equipment costs 9..15 and level 3 costs 68..119, while staff level 2
// is fixed at 3 * 24 = 72. The factor 3 in each bound matches the stable's three boxers, and every
// one of the 200 draws must stay within these limits.
TEST(Finances, PricesFollowTheStableSize) {
    WorldWithStable(4, {1, 2, 3});
    for (int draw = 0; draw < 200; ++draw) {
        DrawRunningCostPrices();
        EXPECT_GE(world.equipmentPrices[0], 9);
        EXPECT_LE(world.equipmentPrices[0], 15);
        EXPECT_GE(world.equipmentPrices[3], 3 * (18 + 3) + 5);
        EXPECT_LE(world.equipmentPrices[3], 3 * (18 + 17 + 3) + 5);
        EXPECT_EQ(world.staffPrices[2], 3 * (2 * 5 + 10 + 4));
    }
}

// Level 1, chosen last, replaces level 3. CloseMonthBooks takes equipmentPrices[1] plus
// staffPrices[2] and sets no message while money stays in the black.
TEST(Finances, OnlyTheLastChoiceOfTheMonthIsPaid) {
    WorldWithStable(5, {1});
    world.money = 1000;
    ChooseEquipmentLevel(3);
    ChooseEquipmentLevel(1);
    ChooseStaffLevel(2);
    const int paid = world.equipmentPrices[1] + world.staffPrices[2];
    CloseMonthBooks();
    EXPECT_EQ(world.money, 1000 - paid);
    EXPECT_EQ(world.message, 0);
    ChooseEquipmentLevel(4); // no such level: nothing changes
    EXPECT_EQ(world.equipmentLevel, 1);
}

// Black months between red ones neither reset the count nor end the career. Only the sixth red
// month does, with message 13.
TEST(Finances, TheSixthRedMonthEndsTheCareerEvenWithBlackMonthsBetween) {
    WorldWithStable(6, {1});
    for (int month = 0; month < 8; ++month) {
        world.message = 0;
        // Months 2 and 5 end in the black; the others in the red.
        world.money = month == 2 || month == 5 ? 500 : -50;
        world.expense[world.month][1] = world.expense[world.month][2] = 0;
        CloseMonthBooks();
        // Months so far, less the black ones already passed: at month 7 this is 7 - 1 - 1 + 1 = 6,
        // the sixth red month.
        int redSoFar = month - (month >= 2) - (month >= 5) + 1;
        if (month == 2 || month == 5) {
            EXPECT_EQ(world.message, 0);
        } else if (redSoFar < 6) {
            EXPECT_EQ(world.message, 12);
            EXPECT_EQ(world.redMonths, redSoFar);
            EXPECT_FALSE(world.careerOver);
        } else {
            // The warning and the ruin come in the same month-end; the ruin shows.
            EXPECT_EQ(world.message, 13);
            EXPECT_TRUE(world.careerOver);
            // The red-month count is cleared in the same month-end that ends the career.
            EXPECT_EQ(world.redMonths, 0);
            return;
        }
    }
    FAIL() << "the career never ended";
}

// Accepting pays the 24 once, into money and into this month's income row 1, and a second accept
// is refused.
TEST(Finances, AnAcceptedSponsorshipPaysOnceAndBlocksNewOffers) {
    WorldWithStable(7, {40});
    world.money = 0;
    world.sponsorAmount[0] = 24;
    world.sponsorKind[0] = 1;
    world.sponsorMonths[0] = 6;
    EXPECT_TRUE(AcceptSponsorOffer(0));
    EXPECT_FALSE(AcceptSponsorOffer(0));
    EXPECT_EQ(world.money, 24);
    EXPECT_EQ(world.income[world.month][1], 24);

    world.boxers[40].skill[CHARISMA] = 200; // he would get an offer every month
    // While the six months run, OfferSponsor never replaces the accepted deal, even at charisma
    // 200. Six CloseSlotMonth calls bring the months to 0, after which a fresh offer appears,
    // unaccepted, and pays nothing.
    for (int month = 0; month < 6; ++month) {
        OfferSponsor(0);
        EXPECT_EQ(world.sponsorAmount[0], 24) << "month " << month;
        CloseSlotMonth(0);
    }
    EXPECT_EQ(world.sponsorMonths[0], 0);
    OfferSponsor(0);
    EXPECT_FALSE(world.sponsorAccepted[0]);
    EXPECT_GT(world.sponsorMonths[0], 0);
    EXPECT_EQ(world.money, 24);
}

TEST(Finances, LightBoxersDrawSponsorsMoreEasily) {
    // Category 17 gets an offer when R(5) is below his charisma, category 1 when R(85) is.
    WorldWithStable(8, {50});
    BoxerRecord& b = world.boxers[50];
    b.skill[CHARISMA] = 4.5f;
    // offers[0] counts category 17 and offers[1] category 1. sponsorMonths is reset before each
    // call, so a positive value afterwards marks a new offer.
    int offers[2] = {};
    for (int round = 0; round < 400; ++round) {
        for (int heavy = 0; heavy < 2; ++heavy) {
            b.category = heavy ? 1 : 17;
            world.sponsorMonths[0] = 0;
            OfferSponsor(0);
            offers[heavy] += world.sponsorMonths[0] > 0;
        }
    }
    EXPECT_EQ(offers[0], 400);           // R(5) is always below 4.5
    // Expected near 400 * 5 / 85, about 23; the bounds 8 and 48 allow for the draws.
    EXPECT_GT(offers[1], 400 * 2 / 100); // about 5 in 85
    EXPECT_LT(offers[1], 400 * 12 / 100);
}

// OpenMonthBooks puts the level 2 equipment price in expense row 1 and the level 1 staff price in
// row 2. It clears row 0 and draws the charisma income into income row 2.
TEST(Finances, TheNewMonthStartsWithItsRunningCostsAndCharisma) {
    WorldWithStable(9, {60, 61});
    world.boxers[60].skill[CHARISMA] = 50;
    world.boxers[61].skill[CHARISMA] = 99;
    ChooseEquipmentLevel(2);
    ChooseStaffLevel(1);
    world.income[world.month][3] = 7;
    world.expense[world.month][0] = 9;
    OpenMonthBooks();
    EXPECT_EQ(world.expense[world.month][1], world.equipmentPrices[2]);
    EXPECT_EQ(world.expense[world.month][2], world.staffPrices[1]);
    EXPECT_EQ(world.expense[world.month][0], 0);
    EXPECT_EQ(world.income[world.month][3], 7); // "other" is left alone
    EXPECT_GE(world.income[world.month][2], 0);
    // x = 1, then 1 + 50/25 = 3, then 3 + 99/25 truncated to 6: the income is R(6).
    EXPECT_LE(world.income[world.month][2], 5);
}

// Over two wrapped years, money rises by exactly the charisma income recorded in that month's row,
// so the books and the bank agree.
TEST(Finances, TheCharismaIncomeTheBooksShowReachesTheBank) {
    WorldWithStable(10, {60, 61});
    world.boxers[60].skill[CHARISMA] = 99;
    world.boxers[61].skill[CHARISMA] = 99;
    int paid = 0;
    for (int month = 0; month < 24; ++month) {
        world.month = month % BOOK_MONTHS;
        const int before = world.money;
        OpenMonthBooks();
        EXPECT_EQ(world.money - before, world.income[world.month][INCOME_CHARISMA]) << month;
        paid += world.money - before;
    }
    EXPECT_GT(paid, 0);
}

// No amount means NONE, an unaccepted offer with months left means PENDING, and an accepted one
// with months left means RUNNING.
TEST(Finances, TheAdvertisingPanelSeesEveryOfferAsNoneOfferedOrRunning) {
    WorldWithStable(11, {70});
    auto offer = [](int amount, int months, bool accepted) {
        world.sponsorAmount[0] = static_cast<int16_t>(amount);
        world.sponsorKind[0] = 2;
        world.sponsorMonths[0] = static_cast<int16_t>(months);
        world.sponsorAccepted[0] = accepted ? 1 : 0;
        return SponsorOfferStateOf(0);
    };
    EXPECT_EQ(offer(0, 0, false), SponsorOfferState::NONE);
    EXPECT_EQ(offer(30, 5, false), SponsorOfferState::PENDING);
    EXPECT_EQ(offer(30, 5, true), SponsorOfferState::RUNNING);
    // A deal whose months have run out is no longer running, and nothing is on offer.
    EXPECT_EQ(offer(30, 0, true), SponsorOfferState::NONE);
    const int money = world.money;
    EXPECT_FALSE(AcceptSponsorOffer(0));
    EXPECT_EQ(world.money, money);
    // An empty slot has no offer, whatever its arrays still hold.
    offer(30, 5, false);
    // With one boxer, slot 1 is empty. So are slots from STABLE_SLOTS onward, which read NONE even
    // though the arrays hold values.
    EXPECT_EQ(SponsorOfferStateOf(1), SponsorOfferState::NONE);
    world.sponsorAmount[1] = 30;
    world.sponsorMonths[1] = 5;
    EXPECT_FALSE(AcceptSponsorOffer(1));
    EXPECT_EQ(SponsorOfferStateOf(STABLE_SLOTS), SponsorOfferState::NONE);
    EXPECT_EQ(world.money, money);
}
