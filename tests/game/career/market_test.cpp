// SPDX-License-Identifier: GPL-3.0-or-later
// The boxer market: searches, the interest rule, offers, signings and the starting stable.
#include <gtest/gtest.h>

#include <cstring>

#include "career_world.h"
#include "game/career/market.h"
#include "game/career/stable_opponent.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

TEST(Market, StableAndRetiredBoxersAreNeverFound) {
    WorldWithStable(50, {3, 4});
    world.boxers[9].owner = OWNER_RETIRED;
    // Every filter is zeroed so that no criterion narrows the count, which must then match the
    // whole population minus the three excluded boxers.
    for (int16_t& f : world.searchFilters) f = 0;
    world.searchSwitchOne = world.searchSwitchTwo = 0;
    SearchBoxers(SEARCH_BY_SKILLS);
    // Boxers 3 and 4 are in the stable and 9 is retired, so BOXER_COUNT - 3 means exactly those
    // three are left out and no one else is.
    EXPECT_EQ(world.searchResultCount, BOXER_COUNT - 3);
    for (int i = 0; i < world.searchResultCount; ++i) {
        int b = world.searchResults[i];
        EXPECT_NE(b, 3);
        EXPECT_NE(b, 4);
        EXPECT_NE(b, 9);
    }
}

// With every filter cleared, the statistics search writes 16 into both age bounds. The test reads
// the filters back after the search to show they were rewritten, then checks that each result is
// aged 16.
TEST(Market, ClearedStatisticsFindOnlySixteenYearOlds) {
    WorldWithStable(51, {});
    for (int16_t& f : world.searchFilters) f = 0;
    SearchBoxers(SEARCH_BY_STATISTICS);
    ASSERT_GT(world.searchResultCount, 0);
    EXPECT_EQ(world.searchFilters[FILTER_AGE_MIN], 16);
    EXPECT_EQ(world.searchFilters[FILTER_AGE_MAX], 16);
    for (int i = 0; i < world.searchResultCount; ++i)
        EXPECT_EQ(world.boxers[world.searchResults[i]].age, 16);
}

// Each result must meet all four criteria at once: age 20 to 30, at least 40 wins and category 7.
// Sort order 2 is checked as wins descending, each no more than the one before. Order 1 is checked
// as surnames ascending by strcmp.
TEST(Market, FiltersAndSortOrders) {
    WorldWithStable(52, {});
    for (int16_t& f : world.searchFilters) f = 0;
    world.searchFilters[FILTER_AGE_MIN] = 20;
    world.searchFilters[FILTER_AGE_MAX] = 30;
    world.searchFilters[FILTER_WINS] = 40;
    world.searchFilters[FILTER_CATEGORY] = 7;
    SearchBoxers(SEARCH_BY_STATISTICS);
    // More than one result is required so that the order checks compare at least one pair.
    ASSERT_GT(world.searchResultCount, 1);
    SortResults(SEARCH_BY_STATISTICS, 2);
    for (int i = 0; i < world.searchResultCount; ++i) {
        const BoxerRecord& b = world.boxers[world.searchResults[i]];
        EXPECT_EQ(b.category, 7);
        EXPECT_GE(b.wins, 40);
        EXPECT_GE(b.age, 20);
        EXPECT_LE(b.age, 30);
        if (i > 0) {
            EXPECT_LE(b.wins, world.boxers[world.searchResults[i - 1]].wins);
        }
    }
    SortResults(SEARCH_BY_STATISTICS, 1);
    for (int i = 1; i < world.searchResultCount; ++i) {
        const BoxerRecord& a = world.boxers[world.searchResults[i - 1]];
        const BoxerRecord& b = world.boxers[world.searchResults[i]];
        EXPECT_LE(std::strcmp(world.surnames[a.lastName].name, world.surnames[b.lastName].name), 0);
    }

    // Unranked only keeps ranks past 100.
    world.searchSwitchOne = 1;
    // The filters are cleared again so that only the unranked switch narrows this skills search.
    for (int16_t& f : world.searchFilters) f = 0;
    SearchBoxers(SEARCH_BY_SKILLS);
    for (int i = 0; i < world.searchResultCount; ++i)
        EXPECT_GE(world.boxers[world.searchResults[i]].rank, 101);
    // The switch is put back so that it cannot narrow a later search in the same world.
    world.searchSwitchOne = 0;
}

// The stable's six boxers are in place. Zero years or zero percent fail with message 20, not with
// the 7 that a complete offer meets, so the terms are checked before the stable's room.
TEST(Market, OffersNeedTermsAndRoom) {
    WorldWithStable(53, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(MakeContractOffer(20, 0, 10));
    EXPECT_EQ(world.message, 20);
    EXPECT_FALSE(MakeContractOffer(20, 2, 0));
    EXPECT_EQ(world.message, 20);
    EXPECT_FALSE(MakeContractOffer(20, 2, 10));
    EXPECT_EQ(world.message, 7);
}

// The candidate is the first free category-16 boxer ranked past 100. After signing he must hold a
// rank from 95 to 100 and be on 3 years read as 36 months at 20 percent. He must sit in slot 1
// behind boxer 1, with a portrait unlike boxer 1's.
TEST(Market, AnUnrankedSigningTakesARankAmong95To100) {
    WorldWithStable(54, {1});
    world.manager.reputation = 9; // everyone listens, and the offer outbids any demand
    world.manager.attributes[ATTRIBUTE_NEGOTIATION] = 30;
    int unranked = -1;
    for (int i = 0; i < BOXER_COUNT; ++i) {
        if (world.boxers[i].category == 16 && world.boxers[i].rank > 100 &&
            world.boxers[i].owner == OWNER_FREE) {
            unranked = i;
            break;
        }
    }
    // A generated world with no such boxer would leave nothing to sign, so the test stops here.
    ASSERT_GE(unranked, 0);
    const int oldRank = world.boxers[unranked].rank;
    ASSERT_TRUE(MakeContractOffer(unranked, 3, 20));
    EXPECT_EQ(world.message, 21);
    const BoxerRecord& b = world.boxers[unranked];
    EXPECT_EQ(b.owner, OWNER_PLAYER);
    EXPECT_EQ(b.contractMonths, 36);
    EXPECT_EQ(b.contractPercent, 20);
    EXPECT_GE(b.rank, 95);
    EXPECT_LE(b.rank, 100);
    EXPECT_EQ(world.manager.stable[1], unranked);
    EXPECT_EQ(world.stableCount, 2);
    EXPECT_NE(b.portrait, world.boxers[1].portrait);
    // The boxer he displaced took his old rank.
    int displaced = 0;
    // Counts the category-16 boxers now at the signing's old rank; exactly one means the rank was
    // handed on and not duplicated or left empty.
    for (const BoxerRecord& other : world.boxers)
        displaced += other.category == 16 && other.rank == oldRank;
    EXPECT_EQ(displaced, 1);
}

// Reputation 0 with negotiation 30 leaves the boxer's own bar to decide. The search's Interested
// rule and the offer's check can then disagree.
TEST(Market, WithNoReputationAModestBoxerMayStillRefuse) {
    WorldWithStable(55, {});
    world.manager.reputation = 0;
    world.manager.attributes[ATTRIBUTE_NEGOTIATION] = 30;
    BoxerRecord& b = world.boxers[77];
    // Average potential 15: the search calls him interested, yet his bar is R(10) + 5,
    // at most 14, so he always says no.
    for (int16_t& p : b.potential) p = 15;
    // The search rule and the offer disagree here: Interested says yes while the offer is refused
    // with message 22.
    EXPECT_TRUE(Interested(77));
    EXPECT_FALSE(MakeContractOffer(77, 1, 10));
    EXPECT_EQ(world.message, 22);
    // Average 10: he refuses when R(10) + 5 falls below 10, half the time.
    for (int16_t& p : b.potential) p = 10;
    // Owner, value and rank are reset so that each round starts from the same free boxer, with
    // rank 200 keeping him unranked.
    b.owner = OWNER_FREE;
    b.value = 0;
    b.rank = 200;
    int refused = 0, signed_ = 0;
    // Each round undoes any signing from the round before: he is freed, slot 0 and the count are
    // cleared, so only the random draw varies. Over 200 rounds both outcomes must appear at least
    // once.
    for (int round = 0; round < 200; ++round) {
        b.owner = OWNER_FREE;
        world.manager.stable[0] = -1;
        world.stableCount = 0;
        if (MakeContractOffer(77, 1, 10)) {
            ++signed_;
        } else {
            ++refused;
            EXPECT_EQ(world.message, 22);
        }
    }
    EXPECT_GT(refused, 0); // R(10) + 5 can be 5, below his average of 15
    EXPECT_GT(signed_, 0);
}

// With the manager aged 40, DrawStartingStable(4) must fill slots 0 to 3 and leave slot 4 empty.
// Each boxer must be category 15 or higher and ranked 91 to 100, with every rank-history entry
// equal to that rank. Each must be on 12 to 23 months at 2 to 9 percent. Reputation must land from
// 1 to 2, a search must have run, and no fight may be booked.
TEST(Market, TheStartingStableIsLightLowlyAndDistinct) {
    WorldWithStable(56, {});
    world.manager.age = 40;
    DrawStartingStable(4);
    EXPECT_EQ(world.stableCount, 4);
    for (int slot = 0; slot < 4; ++slot) {
        int id = world.manager.stable[slot];
        ASSERT_GE(id, 0);
        const BoxerRecord& b = world.boxers[id];
        EXPECT_EQ(b.owner, OWNER_PLAYER);
        EXPECT_GE(b.category, 15);
        EXPECT_GE(b.rank, 91);
        EXPECT_LE(b.rank, 100);
        EXPECT_GE(b.contractMonths, 12);
        EXPECT_LE(b.contractMonths, 23);
        EXPECT_GE(b.contractPercent, 2);
        EXPECT_LE(b.contractPercent, 9);
        // Only earlier slots are compared, so each pair of portraits is checked once.
        for (int other = 0; other < slot; ++other)
            EXPECT_NE(b.portrait, world.boxers[world.manager.stable[other]].portrait);
        for (int16_t r : b.rankHistory) EXPECT_EQ(r, b.rank);
    }
    EXPECT_EQ(world.manager.stable[4], -1);
    EXPECT_GE(world.manager.reputation, 1.0f);
    EXPECT_LE(world.manager.reputation, 2.0f);
    EXPECT_GT(world.searchResultCount, 0);
    // A boxerA of -1 is an unused record; ASSERT stops at the first booked one.
    for (const FightRecord& f : world.fights) ASSERT_EQ(f.boxerA, -1);
}

TEST(Market, FilterButtonsKeepTheirRangesAndTheCategoryWraps) {
    // Only the filters are used, and all of them are cleared first.
    for (int16_t& f : world.searchFilters) f = 0;
    // A cleared skill minimum comes in at 1; 100 is the top.
    EXPECT_FALSE(StepSearchFilter(FILTER_MIN_STAMINA, -1));
    EXPECT_TRUE(StepSearchFilter(FILTER_MIN_STAMINA, +1));
    EXPECT_EQ(world.searchFilters[FILTER_MIN_STAMINA], 1);
    EXPECT_FALSE(StepSearchFilter(FILTER_MIN_STAMINA, -1));
    world.searchFilters[FILTER_MIN_STAMINA] = 100;
    EXPECT_FALSE(StepSearchFilter(FILTER_MIN_STAMINA, +1));
    EXPECT_EQ(world.searchFilters[FILTER_MIN_STAMINA], 100);
    // Ages 16..40: a cleared age steps up to 16.
    EXPECT_TRUE(StepSearchFilter(FILTER_AGE_MAX, +1));
    EXPECT_EQ(world.searchFilters[FILTER_AGE_MAX], 16);
    world.searchFilters[FILTER_AGE_MAX] = 40;
    EXPECT_FALSE(StepSearchFilter(FILTER_AGE_MAX, +1));
    // A damaged value far above the range steps down into it.
    world.searchFilters[FILTER_AGE_MAX] = 500;
    EXPECT_TRUE(StepSearchFilter(FILTER_AGE_MAX, -1));
    EXPECT_EQ(world.searchFilters[FILTER_AGE_MAX], 40);
    // Counts 0..99.
    EXPECT_FALSE(StepSearchFilter(FILTER_KNOCKOUTS, -1));
    world.searchFilters[FILTER_KNOCKOUTS] = 99;
    EXPECT_FALSE(StepSearchFilter(FILTER_KNOCKOUTS, +1));
    // The category goes round: all, 1..17, all.
    EXPECT_TRUE(StepSearchFilter(FILTER_CATEGORY, -1));
    EXPECT_EQ(world.searchFilters[FILTER_CATEGORY], 17);
    EXPECT_TRUE(StepSearchFilter(FILTER_CATEGORY, +1));
    EXPECT_EQ(world.searchFilters[FILTER_CATEGORY], 0);
    EXPECT_TRUE(StepSearchFilter(FILTER_CATEGORY, +1));
    EXPECT_EQ(world.searchFilters[FILTER_CATEGORY], 1);
    // SEARCH_FILTER_COUNT is one past the last filter, so the step is refused.
    EXPECT_FALSE(StepSearchFilter(SEARCH_FILTER_COUNT, +1));
}

// A free, unranked boxer of category 16 who would sign for a manager of reputation 9.
int WillingBoxer() {
    // Sets the manager's reputation and negotiation as a side effect, so a caller's later offer
    // comes from this manager. Returns -1 when no free, unranked category-16 boxer exists.
    world.manager.reputation = 9;
    world.manager.attributes[ATTRIBUTE_NEGOTIATION] = 30;
    for (int i = 0; i < BOXER_COUNT; ++i) {
        const BoxerRecord& b = world.boxers[i];
        if (b.category == 16 && b.rank > 100 && b.owner == OWNER_FREE) return i;
    }
    return -1;
}

// Slot 0 holds boxer 10 and slot 2 boxer 12, so slot 1 is the first empty slot and must receive
// the signing. Its pool goes from 0 to 25. Portraits 1 and 3 are taken, and he starts on 1, so he
// must be given another from 1 to 37.
TEST(Market, ASigningFillsTheNextSlotWithAFullPoolAndAFreshPortrait) {
    WorldWithStable(57, {10});
    world.manager.stable[2] = 12; // a gap before him: the first empty slot is taken
    world.boxers[12].owner = OWNER_PLAYER;
    // The slots were edited by hand, so the count is set to match the two occupied ones.
    world.stableCount = 2;
    world.trainingPool[1] = 0;
    const int boxer = WillingBoxer();
    ASSERT_GE(boxer, 0);
    // Slot 0 gets portrait 1 and slot 2 gets portrait 3.
    for (int slot : {0, 2})
        world.boxers[world.manager.stable[slot]].portrait = static_cast<int16_t>(slot + 1);
    world.boxers[boxer].portrait = 1;
    ASSERT_TRUE(MakeContractOffer(boxer, 2, 15));
    EXPECT_EQ(world.manager.stable[1], boxer);
    EXPECT_EQ(world.trainingPool[1], 25);
    EXPECT_EQ(world.stableCount, 3);
    const int portrait = world.boxers[boxer].portrait;
    EXPECT_TRUE(portrait >= 1 && portrait <= 37);
    EXPECT_NE(portrait, 1);
    EXPECT_NE(portrait, 3);
    // The signing's message tells his terms.
    EXPECT_EQ(world.message, MESSAGE_CONTRACT_SIGNED);
    // negotiatingBoxer names the signing whose terms the message shows: 2 years read as 24 months,
    // at 15 percent.
    EXPECT_EQ(world.negotiatingBoxer, boxer);
    EXPECT_EQ(world.boxers[boxer].contractMonths, 24);
    EXPECT_EQ(world.boxers[boxer].contractPercent, 15);
}

TEST(Market, EveryRefusalLeavesTheStableAsItWas) {
    WorldWithStable(58, {10});
    const int boxer = WillingBoxer();
    ASSERT_GE(boxer, 0);
    // Each refusal must leave the count at 1, slot 1 empty and the candidate not the player's. It
    // returns the random state read before the offer, so a caller can tell whether the refusal
    // drew any numbers.
    auto refused = [&](int candidate, int years, int percent, int message) {
        const uint32_t draws = RandomState();
        EXPECT_FALSE(MakeContractOffer(candidate, years, percent));
        EXPECT_EQ(world.message, message);
        EXPECT_EQ(world.stableCount, 1);
        EXPECT_EQ(world.manager.stable[1], -1);
        // An index of -1 names no boxer, so the owner is only read for a valid index.
        if (IsBoxerIndex(candidate)) {
            EXPECT_NE(world.boxers[candidate].owner, OWNER_PLAYER);
        }
        return draws;
    };
    refused(-1, 2, 10, MESSAGE_OFFER_INCOMPLETE);
    refused(boxer, 0, 10, MESSAGE_OFFER_INCOMPLETE);
    refused(boxer, 2, 0, MESSAGE_OFFER_INCOMPLETE);
    // A retired boxer is refused outright; he is freed again for the checks that follow.
    world.boxers[boxer].owner = OWNER_RETIRED;
    refused(boxer, 2, 10, MESSAGE_OFFER_REFUSED);
    world.boxers[boxer].owner = OWNER_FREE;

    // Booked to fight the stable's boxer 10: no draw is taken, the offer never reaches him.
    FightRecord& f = world.fights[0];
    // Fight 0 pairs stable boxer 10 on side A against the candidate on side B, still unfought.
    f.boxerA = 10;
    f.boxerB = static_cast<int16_t>(boxer);
    f.winner = WINNER_NOT_FOUGHT;
    const uint32_t before = refused(boxer, 2, 10, MESSAGE_OPPONENT_OF_OWN_BOXER);
    // An unchanged random state shows that the refusal took no draw.
    EXPECT_EQ(RandomState(), before);
    f.winner = 10; // once fought, he is free to sign
    // This change and the next two each break one condition of the booking above: fought, side A
    // outside the stable, the candidate on side A. Each must clear the rule.
    EXPECT_FALSE(BookedAgainstStable(boxer));
    f.winner = WINNER_NOT_FOUGHT;
    f.boxerA = 11; // booked by a boxer who is not the player's
    EXPECT_FALSE(BookedAgainstStable(boxer));
    f.boxerA = static_cast<int16_t>(boxer); // he booked the stable's boxer: not this rule's
    f.boxerB = 10;
    EXPECT_FALSE(BookedAgainstStable(boxer));
    // Side A of -1 frees the record so that the booking cannot affect the last refusal.
    f.boxerA = -1;

    // Terms: a champion's demand outruns any offer of a nobody.
    world.manager.reputation = 0;
    world.manager.attributes[ATTRIBUTE_NEGOTIATION] = 1;
    BoxerRecord& star = world.boxers[boxer];
    for (int16_t& p : star.potential) p = 1; // he listens to anyone
    star.value = 30000;
    star.rank = 1;
    refused(boxer, 1, 1, MESSAGE_OFFER_REFUSED);
}
