// SPDX-License-Identifier: GPL-3.0-or-later
// Long careers with random legal actions: after every month the world still holds together,
// and a career saved and loaded halfway goes on exactly as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/career/booking.h"
#include "game/saves/save_checks.h"
#include "game/saves/save_slot.h"
#include "game/sim/career_driver.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_json.h"

namespace {

// About half a minute under the sanitizers: random careers, seed after seed, until this
// many months are played, and one careful career of twenty years.
constexpr int RANDOM_MONTHS = 600;
constexpr int CAREFUL_MONTHS = 240;

void ExpectWorldHoldsTogether(int month) {
    SCOPED_TRACE("month " + std::to_string(month));
    std::string problem;
    ASSERT_TRUE(CheckLoadedWorld(world, problem)) << problem;

    for (int k = 1; k <= CATEGORY_COUNT; ++k) {
        std::vector<int> ranks;
        for (const BoxerRecord& b : world.boxers) {
            if (b.category == k && b.owner != OWNER_RETIRED) ranks.push_back(b.rank);
        }
        std::sort(ranks.begin(), ranks.end());
        ASSERT_GE(ranks.size(), 100u) << "category " << k;
        for (size_t r = 0; r < ranks.size(); ++r)
            ASSERT_EQ(ranks[r], static_cast<int>(r) + 1) << "category " << k;
    }

    int occupied = 0;
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        int boxer = world.manager.stable[slot];
        if (boxer < 0) continue;
        ++occupied;
        if (world.booked[slot]) {
            bool unplayed = false;
            for (const FightRecord& f : world.fights)
                unplayed = unplayed || (f.boxerA == boxer && f.winner == WINNER_NOT_FOUGHT);
            ASSERT_TRUE(unplayed) << "slot " << slot << " is booked without a fight";
        }
        ASSERT_EQ(world.booked[slot] != 0, SlotBooked(slot)) << "slot " << slot;
    }
    // Every fight still to come waits for a boxer of the stable, one fight each.
    std::vector<int> pending(BOXER_COUNT, 0);
    for (const FightRecord& f : world.fights) {
        if (IsBoxerIndex(f.boxerA) && f.winner == WINNER_NOT_FOUGHT &&
            (f.year - world.year) * BOOK_MONTHS + f.month - world.month > 0)
            ++pending[f.boxerA];
    }
    for (int i = 0; i < BOXER_COUNT; ++i) {
        if (pending[i] == 0) continue;
        ASSERT_EQ(world.boxers[i].owner, OWNER_PLAYER) << "boxer " << i;
        ASSERT_EQ(pending[i], 1) << "boxer " << i;
    }
    ASSERT_EQ(world.stableCount, occupied);
    for (int i = 0; i < BOXER_COUNT; ++i) {
        const BoxerRecord& b = world.boxers[i];
        bool inStable = std::find(std::begin(world.manager.stable), std::end(world.manager.stable),
                                  i) != std::end(world.manager.stable);
        ASSERT_EQ(b.owner == OWNER_PLAYER, inStable) << "boxer " << i;
        ASSERT_GE(b.fitness, 0) << "boxer " << i;
        ASSERT_LE(b.fitness, 10) << "boxer " << i;
        ASSERT_GE(b.morale, 0) << "boxer " << i;
        ASSERT_LE(b.morale, 10) << "boxer " << i;
        for (int s = 0; s < SKILL_COUNT; ++s) {
            ASSERT_LE(b.potential[s], 99) << "boxer " << i;
            ASSERT_LE(b.skill[s], 99.0f) << "boxer " << i;
            // Charisma grows with wins past its cap; every other skill stays below it.
            if (s != CHARISMA) {
                ASSERT_LE(b.skill[s], b.potential[s]) << "boxer " << i << " skill " << s;
            }
        }
    }
}

CareerDriver NewCareer(uint32_t seed, CareerPolicy policy) {
    CareerDriver driver;
    driver.policy = policy;
    driver.dice.state = seed * 7919u;
    Srand(seed);
    world.month = 4;
    EXPECT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    StartCareer(driver, 25 + static_cast<int>(seed % 15));
    return driver;
}

// Plays until the career ends or the months run out; returns the months played.
int PlayWatched(CareerDriver& driver, int months, int& ends) {
    ExpectWorldHoldsTogether(0);
    for (int month = 1; month <= months; ++month) {
        CareerEnd end = PlayCareerMonth(driver);
        ExpectWorldHoldsTogether(month);
        if (testing::Test::HasFatalFailure()) return month;
        if (end != CareerEnd::PLAYING) {
            ++ends;
            return month;
        }
    }
    return months;
}

} // namespace

TEST(CareerSoak, RandomCareersKeepEveryInvariant) {
    int ends = 0;
    int played = 0;
    for (uint32_t seed = 1; played < RANDOM_MONTHS; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CareerDriver driver = NewCareer(seed, CareerPolicy::RANDOM);
        played += PlayWatched(driver, RANDOM_MONTHS - played, ends);
        ASSERT_FALSE(HasFatalFailure());
    }
    // Random play ruins careers: their ends are reached and survived too.
    EXPECT_GT(ends, 0);
}

TEST(CareerSoak, ACarefulCareerLastsAndKeepsEveryInvariant) {
    CareerDriver driver = NewCareer(3, CareerPolicy::SENSIBLE);
    int ends = 0;
    EXPECT_EQ(PlayWatched(driver, CAREFUL_MONTHS, ends), CAREFUL_MONTHS);
    EXPECT_EQ(ends, 0);
}

TEST(CareerSoak, ASavedCareerHasTheSameFuture) {
    CareerDriver driver = NewCareer(11, CareerPolicy::SENSIBLE);
    for (int month = 0; month < 30; ++month) ASSERT_EQ(PlayCareerMonth(driver), CareerEnd::PLAYING);

    const std::vector<uint8_t> saved = MakeSlotImage();
    const uint32_t generator = RandomState();
    const CareerDriver atSave = driver;
    std::string straightOn;
    for (int month = 0; month < 24; ++month) {
        PlayCareerMonth(driver);
        straightOn += WorldToJson();
    }

    // Something else entirely, then the save again.
    NewCareer(12, CareerPolicy::RANDOM);
    std::string problem;
    ASSERT_TRUE(LoadSlotImage(saved.data(), saved.size(), problem)) << problem;
    Srand(generator);
    driver = atSave;
    std::string afterLoad;
    for (int month = 0; month < 24; ++month) {
        PlayCareerMonth(driver);
        afterLoad += WorldToJson();
    }
    EXPECT_TRUE(straightOn == afterLoad) << "the loaded career went another way";
}
