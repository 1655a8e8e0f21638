// SPDX-License-Identifier: GPL-3.0-or-later
// A new world from the shipped data: the shape every later rule relies on.
#include <gtest/gtest.h>

#include <string>

#include "game/world/generate.h"
#include "game/world/labels.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_data.h"

namespace {

// Every generation in this file reads this one folder, so the name counts checked below (387 first
// names, 5621 surnames) are those of the shipped files.
const std::string shippedData = KORVANTA_SOURCE_DIR "/data";

class NewWorld : public testing::Test {
protected:
    // Runs once for the whole NewWorld suite, so every test in it reads the same world built from
    // seed 2026 and must not change it, or later tests would see the change.
    static void SetUpTestSuite() {
        // The month is set before generating because generation uses it to decide how many past
        // months of books to fill, as the NewWorldBooks tests show.
        world.month = 4;
        Srand(2026);
        ASSERT_TRUE(GenerateWorldFromFolder(shippedData));
    }
};

} // namespace

TEST_F(NewWorld, FillsEveryCategoryWithAHundredBoxersFirst) {
    // Categories are numbered from 1 to CATEGORY_COUNT, so the array has one extra cell and index
    // 0 stays unused.
    int counts[CATEGORY_COUNT + 1] = {};
    // 1700 boxers in blocks of a hundred give seventeen blocks, e.g. boxer 250 must be in category
    // 3; since each category must then count exactly 100, the test passes only with seventeen
    // categories.
    for (int i = 0; i < 1700; ++i) {
        int category = world.boxers[i].category;
        ASSERT_TRUE(IsCategory(category));
        ++counts[category];
        // Boxers 0..1699 fill the categories in blocks of a hundred.
        EXPECT_EQ(category, i / 100 + 1) << "boxer " << i;
    }
    for (int k = 1; k <= CATEGORY_COUNT; ++k) EXPECT_EQ(counts[k], 100);
    // Boxers past the first 1700 are only required to land in some valid category.
    for (int i = 1700; i < BOXER_COUNT; ++i) EXPECT_TRUE(IsCategory(world.boxers[i].category));
}

TEST_F(NewWorld, BoxersAreFreeAgentsWithSoundBodies) {
    for (int i = 0; i < BOXER_COUNT; ++i) {
        const BoxerRecord& b = world.boxers[i];
        SCOPED_TRACE("boxer " + std::to_string(i));
        EXPECT_EQ(b.owner, OWNER_FREE);
        EXPECT_GE(b.age, 16);
        EXPECT_LE(b.age, 39);
        EXPECT_GE(b.heightCm, 160);
        EXPECT_LE(b.heightCm, 205);
        EXPECT_GE(b.fitness, 5);
        EXPECT_LE(b.fitness, 8);
        EXPECT_GE(b.morale, 1);
        EXPECT_LE(b.morale, 8);
        EXPECT_GE(b.trait, 0);
        EXPECT_LE(b.trait, 4);
        EXPECT_GE(b.portrait, 1);
        EXPECT_LE(b.portrait, 38);
        // A knockout win is also counted among the wins, so it can never exceed them.
        EXPECT_LE(b.koWins, b.wins);

        // Weight limits fall as k rises: a boxer weighs at least the next category's limit and
        // less than his own, e.g. limits 160 and 154 allow 154 to 159.
        int k = b.category;
        const WeightCategory* limits = world.categories;
        // The last category has no lighter neighbour, so its band is the ten pounds just below its
        // limit, with the limit itself included.
        if (k == CATEGORY_COUNT) {
            EXPECT_LE(b.weightLbs, limits[k].limitLbs);
            EXPECT_GT(b.weightLbs, limits[k].limitLbs - 10);
        } else {
            EXPECT_GE(b.weightLbs, limits[k + 1].limitLbs);
            EXPECT_LT(b.weightLbs, limits[k].limitLbs);
        }
    }
}

// The floor uses integer division: a potential of 50 allows skills from 16 to 50.
TEST_F(NewWorld, SkillsStayBetweenAThirdOfTheirCapAndTheCap) {
    for (int i = 0; i < BOXER_COUNT; ++i) {
        const BoxerRecord& b = world.boxers[i];
        for (int s = 0; s < SKILL_COUNT; ++s) {
            SCOPED_TRACE("boxer " + std::to_string(i) + " skill " + std::to_string(s));
            EXPECT_LE(b.potential[s], 99);
            EXPECT_GE(b.potential[s], 1);
            EXPECT_LE(b.skill[s], b.potential[s]);
            EXPECT_GE(b.skill[s], b.potential[s] / 3);
        }
        // The shaping by weight never leaves quickness and agility below 30, nor strength,
        // endurance and stamina below 15.
        EXPECT_GE(b.potential[QUICKNESS], 30);
        EXPECT_GE(b.potential[AGILITY], 30);
        for (int s : {STRENGTH, ENDURANCE, STAMINA}) EXPECT_GE(b.potential[s], 15);
    }
}

// Name indices start at 1, so 0 is never a valid first name; the name's culture must match the
// nation's culture.
TEST_F(NewWorld, NamesComeFromTheCultureOfTheNation) {
    for (int i = 0; i < BOXER_COUNT; ++i) {
        const BoxerRecord& b = world.boxers[i];
        SCOPED_TRACE("boxer " + std::to_string(i));
        ASSERT_TRUE(IsNation(b.nation));
        int culture = CultureOfNation(b.nation);
        ASSERT_GE(b.firstName, 1);
        ASSERT_LE(b.firstName, world.firstNameCount);
        EXPECT_EQ(world.firstNames[b.firstName].culture, culture);
        // Nation 9 takes surname 0, and the display name is then the bare first name.
        if (b.nation == 9) {
            // Chinese boxers go by their first name alone.
            EXPECT_EQ(b.lastName, 0);
            EXPECT_EQ(BoxerDisplayName(i), world.firstNames[b.firstName].name);
        } else {
            ASSERT_GE(b.lastName, 1);
            ASSERT_LE(b.lastName, world.surnameCount);
            EXPECT_EQ(world.surnames[b.lastName].culture, culture);
            // Everyone else shows first name and surname joined by a space.
            EXPECT_NE(BoxerDisplayName(i).find(' '), std::string::npos);
        }
        // Nations with dark portraits use only portraits 29 and up, inside the 1 to 38 range
        // checked earlier.
        if (NationUsesDarkPortraits(b.nation)) {
            EXPECT_GE(b.portrait, 29);
        }
    }
}

// Sorting each category's ranks and matching the r-th to r + 1 proves they are exactly 1..n, with
// no gap and no repeat.
TEST_F(NewWorld, EveryCategoryIsRankedOneToN) {
    for (int k = 1; k <= CATEGORY_COUNT; ++k) {
        std::vector<int> seen;
        for (const BoxerRecord& b : world.boxers) {
            if (b.category == k) seen.push_back(b.rank);
        }
        std::sort(seen.begin(), seen.end());
        for (size_t r = 0; r < seen.size(); ++r) ASSERT_EQ(seen[r], static_cast<int>(r) + 1);
    }
}

// A stable slot of -1 means empty; every fight record starts with no first boxer and as not yet
// fought.
TEST_F(NewWorld, ResetsTheManagerTheStableAndTheFights) {
    EXPECT_STREQ(world.managerName, "New Manager");
    EXPECT_EQ(world.manager.age, 25);
    EXPECT_TRUE(IsNation(world.manager.nation));
    EXPECT_EQ(world.money, 225);
    EXPECT_EQ(world.stableCount, 2);
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        EXPECT_EQ(world.manager.stable[slot], -1);
        EXPECT_EQ(world.trainingPool[slot], 25);
    }
    for (const FightRecord& f : world.fights) {
        ASSERT_EQ(f.boxerA, -1);
        ASSERT_EQ(f.winner, WINNER_NOT_FOUGHT);
    }
    EXPECT_EQ(world.firstNameCount, 387);
    EXPECT_EQ(world.surnameCount, 5621);
    // Prices grow with the level.
    for (int k = 1; k < EQUIPMENT_LEVELS; ++k)
        EXPECT_GT(world.equipmentPrices[k], world.equipmentPrices[k - 1]);
    for (int k = 1; k < STAFF_LEVELS; ++k)
        EXPECT_GT(world.staffPrices[k], world.staffPrices[k - 1]);
}

// Statistical thresholds for this seed: more than nine in ten boxers have fought, and since each
// category has ten top-ten ranks, more than half of all top-ten boxers have over 20 wins.
TEST_F(NewWorld, PastCareersLookLivedIn) {
    int withFights = 0;
    int topTenWithWins = 0;
    for (const BoxerRecord& b : world.boxers) {
        if (b.wins + b.draws + b.losses > 0) ++withFights;
        if (b.rank <= 10 && b.wins > 20) ++topTenWithWins;
    }
    EXPECT_GT(withFights, BOXER_COUNT * 9 / 10);
    EXPECT_GT(topTenWithWins, CATEGORY_COUNT * 5);
}

TEST(NewWorldBooks, OnlyTheMonthsAlreadyGoneGetAPast) {
    // Fills the books with -7 so that any cell generation writes can be told from one it leaves
    // alone.
    for (auto& row : world.income)
        for (int16_t& v : row) v = -7;
    for (auto& row : world.expense)
        for (int16_t& v : row) v = -7;

    // With month 0 there is no past month, so no cell of the books may change.
    world.month = 0;
    Srand(5);
    ASSERT_TRUE(GenerateWorldFromFolder(shippedData));
    for (int m = 0; m < BOOK_MONTHS; ++m) {
        for (int item = 0; item < BOOK_ITEMS; ++item) {
            EXPECT_EQ(world.income[m][item], -7);
            EXPECT_EQ(world.expense[m][item], -7);
        }
    }

    world.month = 3;
    // Without a new seed this generation continues the sequence of the last one; only ranges are
    // checked, so the exact draws do not matter.
    ASSERT_TRUE(GenerateWorldFromFolder(shippedData));
    for (int m = 0; m < 3; ++m) {
        EXPECT_GE(world.income[m][0], 5);
        EXPECT_LE(world.income[m][0], 14);
        EXPECT_EQ(world.income[m][2], 0);
        EXPECT_GE(world.expense[m][1], 2);
    }
    EXPECT_EQ(world.income[3][0], -7);
    EXPECT_EQ(world.month, 3); // the month is the caller's
    // The world is global and shared, so the month is put back to the 4 the other tests use.
    world.month = 4;
}

TEST(NewWorldBooks, NothingOfTheLastCareersCostsDealsOrRedMonthsFollowsIntoTheNext) {
    Srand(5);
    ASSERT_TRUE(GenerateWorldFromFolder(shippedData));
    // Every value set here must be zero after the next generation, so none of it carries over.
    world.redMonths = 4;
    world.equipmentLevel = world.browsedEquipmentLevel = 3;
    world.staffLevel = world.browsedStaffLevel = 2;
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        world.talked[slot] = 1;
        world.sponsorAmount[slot] = 54;
        world.sponsorKind[slot] = 2;
        world.sponsorMonths[slot] = 9;
        world.sponsorAccepted[slot] = 1;
    }
    ASSERT_TRUE(GenerateWorldFromFolder(shippedData));
    EXPECT_EQ(world.redMonths, 0);
    EXPECT_EQ(world.equipmentLevel, 0);
    EXPECT_EQ(world.browsedEquipmentLevel, 0);
    EXPECT_EQ(world.staffLevel, 0);
    EXPECT_EQ(world.browsedStaffLevel, 0);
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        EXPECT_EQ(world.talked[slot], 0) << slot;
        EXPECT_EQ(world.sponsorAmount[slot], 0) << slot;
        EXPECT_EQ(world.sponsorKind[slot], 0) << slot;
        EXPECT_EQ(world.sponsorMonths[slot], 0) << slot;
        EXPECT_EQ(world.sponsorAccepted[slot], 0) << slot;
    }
}

TEST(NewWorldBoxer, ReplacingABoxerLeavesNoTraceOfTheOldOne) {
    Srand(11);
    ASSERT_TRUE(GenerateWorldFromFolder(shippedData));
    // The reference stays on array slot 42, so it shows the boxer CreateBoxer rebuilds in place.
    BoxerRecord& b = world.boxers[42];
    b.wins = 30;
    b.contractMonths = 12;
    b.owner = OWNER_RETIRED;
    b.rankHistory[3] = 17;

    CreateBoxer(42, 0);
    EXPECT_EQ(b.age, 16);
    EXPECT_EQ(b.owner, OWNER_FREE);
    EXPECT_EQ(b.wins, 0);
    EXPECT_EQ(b.contractMonths, 0);
    EXPECT_EQ(b.rankHistory[3], 0);
    // Every category is full: a later boxer lands in any of them without counting.
    EXPECT_TRUE(IsCategory(b.category));
    // After generation each category counter stands at 100.
    for (int k = 1; k <= CATEGORY_COUNT; ++k) EXPECT_EQ(world.categoryCounters[k], 100);

    // The test passes as long as these two calls, one below and one past the boxer range, return
    // without crashing.
    CreateBoxer(-1, 23); // out of range: nothing happens, nothing breaks
    CreateBoxer(BOXER_COUNT, 23);
}
