// SPDX-License-Identifier: GPL-3.0-or-later
// The generator: the portable sequence, and the draws built on it.
#include <gtest/gtest.h>

#include "game/world/random.h"

TEST(RandomGenerator, FollowsThePortableDefinition) {
    // The sequence the C standard's portable generator gives for seed 1.
    const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    Srand(1);
    for (int value : expected) EXPECT_EQ(Rand(), value);

    // Re-seeding replays the sequence.
    Srand(1);
    EXPECT_EQ(Rand(), expected[0]);
}

TEST(RandomGenerator, DrawsNeverLeaveTheirRanges) {
    Srand(12345);
    for (int i = 0; i < 20000; ++i) {
        int small = R(7);
        EXPECT_GE(small, 0);
        EXPECT_LT(small, 7);
        // A negative divisor keeps the non-negative dividend's sign.
        int negative = R(-7);
        EXPECT_GE(negative, 0);
        EXPECT_LT(negative, 7);
        double u = U(-45, 45);
        EXPECT_GE(u, -45.0);
        EXPECT_LT(u, 45.0);
        float f = RandomFloat(10, 20);
        EXPECT_GE(f, 10.0f);
        EXPECT_LE(f, 20.0f);
    }
}

TEST(RandomGenerator, EveryDrawAdvancesTheSequenceOnce) {
    Srand(99);
    Rand();
    uint32_t afterOne = RandomState();

    // R(0) cannot divide by zero yet still takes its draw; U and RandomFloat take one each.
    Srand(99);
    EXPECT_EQ(R(0), 0);
    EXPECT_EQ(RandomState(), afterOne);
    Srand(99);
    U(0, 1);
    EXPECT_EQ(RandomState(), afterOne);
    Srand(99);
    RandomFloat(0, 1);
    EXPECT_EQ(RandomState(), afterOne);
}

TEST(RandomGenerator, RealDrawsUseR32767) {
    Srand(7);
    int r = R(32767);
    Srand(7);
    EXPECT_DOUBLE_EQ(U(2, 4), 2 + (r / 32767.0) * 2);
    Srand(7);
    EXPECT_FLOAT_EQ(RandomFloat(30, 90), static_cast<float>(30 + (r / 32767.0) * 60));
}
