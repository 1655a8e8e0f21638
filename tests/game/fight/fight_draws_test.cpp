// SPDX-License-Identifier: GPL-3.0-or-later
// The fight's inline draws are the one generator's: the same values as R and U in the same
// order, the generator left where those calls would leave it, skips that land where the
// skipped draws would have, and anything it lends the generator to seeing its true state.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "game/fight/fight_draws.h"
#include "game/world/random.h"

using fight_detail::FightDraws;

namespace {

constexpr int MODULI[] = {1,   2,   3,    4,     6,     11, 15, 30, 75,    100,
                          150, 500, 9200, 32767, 32768, 0,  -1, -7, -30000};

} // namespace

TEST(FightDraws, DrawTheSameSequenceAsTheGenerator) {
    for (uint32_t seed : {0u, 1u, 7u, 12345u, 0xdeadbeefu}) {
        Srand(seed);
        int expected[200];
        double expectedU[20];
        for (int i = 0; i < 200; ++i) expected[i] = R(MODULI[i % std::size(MODULI)]);
        for (int i = 0; i < 20; ++i) expectedU[i] = U(-45, 45 + i);
        uint32_t after = RandomState();

        Srand(seed);
        {
            FightDraws draws;
            for (int i = 0; i < 200; ++i)
                ASSERT_EQ(draws.R(MODULI[i % std::size(MODULI)]), expected[i])
                    << "seed " << seed << " draw " << i;
            for (int i = 0; i < 20; ++i) ASSERT_EQ(draws.U(-45, 45 + i), expectedU[i]);
        }
        EXPECT_EQ(RandomState(), after) << "the cursor hands the state back when it ends";
    }
}

TEST(FightDraws, ASkipLandsWhereTheSkippedDrawsWould) {
    Srand(99);
    R(30);
    R(30);
    R(9200);
    int next = R(100);
    uint32_t after = RandomState();

    Srand(99);
    {
        FightDraws draws;
        draws.Skip<2>();
        draws.Skip<1>();
        EXPECT_EQ(draws.R(100), next);
    }
    EXPECT_EQ(RandomState(), after);
}

// A draw with skipped draws after it, taken in one step: the draw's value, and the generator
// where the draw and the skips one by one would leave it.
TEST(FightDraws, ADrawThenASkipInOneStepIsTheDrawAndTheSkip) {
    for (uint32_t seed : {0u, 11u, 0xc0ffeeu}) {
        Srand(seed);
        int first = R(2);
        R(30);
        R(30);
        R(9200);
        int next = R(100);
        int third = R(7);
        R(1);
        uint32_t after = RandomState();

        Srand(seed);
        {
            FightDraws draws;
            EXPECT_EQ(draws.RThenSkip<3>(2), first);
            EXPECT_EQ(draws.R(100), next);
            EXPECT_EQ(draws.RThenSkip<1>(7), third);
        }
        EXPECT_EQ(RandomState(), after) << "seed " << seed;
    }
}

TEST(FightDraws, WhatItLendsTheGeneratorToSeesAndMovesIt) {
    Srand(5);
    int first = R(10);
    int insideCall = R(1000);
    int afterCall = R(10);

    Srand(5);
    FightDraws draws;
    EXPECT_EQ(draws.R(10), first);
    // A sound sink that draws for itself takes the next value, and the tick carries on after it.
    draws.Lend();
    EXPECT_EQ(R(1000), insideCall);
    draws.Resume();
    EXPECT_EQ(draws.R(10), afterCall);
}
