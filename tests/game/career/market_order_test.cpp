// SPDX-License-Identifier: GPL-3.0-or-later
// The market's fast sort leaves every list exactly as the exchange sort of every pair does,
// ties included: on made-up lists full of ties, and on the results of many worlds, by every
// column of both views, in the column's order and against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "career_world.h"
#include "game/career/exchange_order.h"
#include "game/career/market.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

std::vector<int16_t> Results() {
    return std::vector<int16_t>(world.searchResults, world.searchResults + world.searchResultCount);
}

TEST(ExchangeOrder, TheFastSortLeavesTiesWhereTheExchangeSortDoes) {
    PortableRandom dice;
    dice.state = 11;
    for (int trial = 0; trial < 3000; ++trial) {
        const int count = dice.Below(40);
        const int distinct = 1 + dice.Below(7); // few keys: long runs of ties
        std::vector<int> key(static_cast<size_t>(count));
        for (int& k : key) k = dice.Below(distinct);
        std::vector<int16_t> items(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) items[static_cast<size_t>(i)] = static_cast<int16_t>(i);
        auto ascending = [&](int16_t a, int16_t b) { return key[a] < key[b]; };
        auto descending = [&](int16_t a, int16_t b) { return key[a] > key[b]; };
        for (bool up : {true, false}) {
            std::vector<int16_t> slow = items, fast = items;
            if (up) {
                ExchangeSort(slow.data(), count, ascending);
                FastExchangeSort(fast.data(), count, ascending);
            } else {
                ExchangeSort(slow.data(), count, descending);
                FastExchangeSort(fast.data(), count, descending);
            }
            ASSERT_EQ(fast, slow) << "trial " << trial << (up ? " ascending" : " descending");
        }
    }
}

TEST(ExchangeOrder, TiesDoNotKeepTheirOrder) {
    // Equal keys end rearranged: a stable sort would not do, so the fast sort's ties are
    // worth the test above.
    int16_t items[] = {0, 1, 2, 3, 4};
    const int key[] = {1, 1, 0, 1, 0};
    ExchangeSort(items, 5, [&](int16_t a, int16_t b) { return key[a] < key[b]; });
    std::vector<int16_t> stable = {0, 1, 2, 3, 4};
    std::stable_sort(stable.begin(), stable.end(),
                     [&](int16_t a, int16_t b) { return key[a] < key[b]; });
    EXPECT_NE(std::vector<int16_t>(items, items + 5), stable);
}

// Sorts the given results by the column, fast and by the exchange sort, in the column's order
// and against it, and expects the same list each time.
void ExpectSameOrders(const std::vector<int16_t>& results, int mode, int column) {
    const int count = static_cast<int>(results.size());
    std::copy(results.begin(), results.end(), world.searchResults);
    world.searchResultCount = static_cast<int16_t>(count);
    SortResults(mode, column);
    const std::vector<int16_t> fast = Results();
    std::copy(results.begin(), results.end(), world.searchResults);
    ExchangeSortResults(mode, column);
    ASSERT_EQ(fast, Results()) << "mode " << mode << " column " << column;

    auto against = [mode, column](int16_t a, int16_t b) {
        return BoxerComesBefore(mode, column, b, a);
    };
    std::vector<int16_t> slow = results, quick = results;
    ExchangeSort(slow.data(), count, against);
    FastExchangeSort(quick.data(), count, against);
    ASSERT_EQ(quick, slow) << "against mode " << mode << " column " << column;
}

TEST(MarketOrder, EveryColumnOfBothViewsOverManyWorlds) {
    for (uint32_t seed : {3u, 17u, 29u, 41u, 58u, 73u, 86u, 99u}) {
        career_test::WorldWithStable(seed, {});
        for (int16_t& f : world.searchFilters) f = 0;
        world.searchSwitchOne = world.searchSwitchTwo = 0;
        SearchBoxers(SEARCH_BY_SKILLS);
        // A few hundred of the world's boxers in a shuffled order, a different draw a world.
        std::vector<int16_t> results = Results();
        PortableRandom dice;
        dice.state = seed;
        for (size_t i = results.size() - 1; i > 0; --i)
            std::swap(results[i],
                      results[static_cast<size_t>(dice.Below(static_cast<int>(i) + 1))]);
        results.resize(350);
        for (int mode : {SEARCH_BY_SKILLS, SEARCH_BY_STATISTICS})
            for (int column = 1; column <= 8; ++column) ExpectSameOrders(results, mode, column);
    }
}

TEST(MarketOrder, NamesAlikeInTheirFirstLettersAndSkillsThatAreNoNumber) {
    career_test::WorldWithStable(7, {});
    // Surnames that share their first eight letters or end within them, and empty ones.
    const char* names[] = {"Schneider", "Schneiderhan", "Schneide", "Schneid", "", "Schneidera"};
    std::vector<int16_t> results;
    for (int i = 0; i < 60; ++i) {
        const int entry = 1 + i % 6;
        std::snprintf(world.surnames[entry].name, sizeof world.surnames[entry].name, "%s",
                      names[i % 6]);
        world.boxers[i].lastName = static_cast<int16_t>(entry);
        results.push_back(static_cast<int16_t>(i));
    }
    ExpectSameOrders(results, SEARCH_BY_SKILLS, 1);
    // A skill that is no number ties with everything: the exchange sort's own order then.
    world.boxers[7].skill[STRENGTH] = std::numeric_limits<float>::quiet_NaN();
    std::copy(results.begin(), results.end(), world.searchResults);
    SortResults(SEARCH_BY_SKILLS, 2);
    const std::vector<int16_t> fast = Results();
    std::copy(results.begin(), results.end(), world.searchResults);
    ExchangeSortResults(SEARCH_BY_SKILLS, 2);
    EXPECT_EQ(fast, Results());
}

TEST(MarketOrder, AWholeWorldsResultsByNameBySkillAndByCategory) {
    career_test::WorldWithStable(123, {});
    for (int16_t& f : world.searchFilters) f = 0;
    SearchBoxers(SEARCH_BY_SKILLS);
    const std::vector<int16_t> results = Results();
    ASSERT_GT(results.size(), 2400u);
    const int columns[][2] = {
        {SEARCH_BY_SKILLS, 1}, {SEARCH_BY_SKILLS, 8}, {SEARCH_BY_STATISTICS, 7}};
    for (const auto& c : columns) {
        std::copy(results.begin(), results.end(), world.searchResults);
        world.searchResultCount = static_cast<int16_t>(results.size());
        SortResults(c[0], c[1]);
        const std::vector<int16_t> fast = Results();
        std::copy(results.begin(), results.end(), world.searchResults);
        ExchangeSortResults(c[0], c[1]);
        EXPECT_EQ(fast, Results()) << "mode " << c[0] << " column " << c[1];
    }
}

} // namespace
