// SPDX-License-Identifier: GPL-3.0-or-later
// The scouts' blur: the same boxer hides the same stats for the same scouting, drawn as from
// a generator seeded with his index, and looking at him leaves the world's draws alone.
#include <gtest/gtest.h>

#include "game/career/scouting.h"
#include "game/world/random.h"

TEST(Scouting, TheSameBoxerHidesTheSameStatsAndTheWorldDrawsOn) {
    Srand(4242);
    const uint32_t before = RandomState();
    bool first[SHOWN_STATS], again[SHOWN_STATS];
    HiddenStats(1234, 8, first);
    HiddenStats(1234, 8, again);
    EXPECT_EQ(RandomState(), before);
    for (int k = 0; k < SHOWN_STATS; ++k) EXPECT_EQ(first[k], again[k]) << k;

    // What the world's generator seeded with the index would have drawn.
    Srand(1234);
    for (int k = 0; k < SHOWN_STATS; ++k) EXPECT_EQ(first[k], R(9) + 3 <= 5) << k;
    Srand(4242);

    // One point of scouting sees nothing; a great scout sees most of them.
    bool blind[SHOWN_STATS], sharp[SHOWN_STATS];
    HiddenStats(1234, 1, blind);
    for (bool h : blind) EXPECT_TRUE(h);
    int hiddenBySharp = 0;
    for (int boxer = 0; boxer < 50; ++boxer) {
        HiddenStats(boxer, 20, sharp);
        for (bool h : sharp) hiddenBySharp += h;
    }
    EXPECT_LT(hiddenBySharp, 50 * SHOWN_STATS / 3);
    EXPECT_GT(hiddenBySharp, 0);
    EXPECT_EQ(RandomState(), before);
}

TEST(Scouting, TheMarketListAddsCharismaToTheSameDraws) {
    bool stats[SHOWN_STATS], skills[LISTED_SKILLS];
    for (int boxer = 0; boxer < 50; ++boxer) {
        HiddenStats(boxer, 6, stats);
        HiddenSkills(boxer, 6, skills);
        for (int k = 0; k < SHOWN_STATS; ++k) ASSERT_EQ(stats[k], skills[k]) << boxer;
    }
    const uint32_t saved = RandomState();
    Srand(77);
    for (int k = 0; k < SHOWN_STATS; ++k) R(7);
    const bool charisma = R(7) + 3 <= 5;
    Srand(saved);
    HiddenSkills(77, 6, skills);
    EXPECT_EQ(skills[LISTED_SKILLS - 1], charisma);
}

TEST(Scouting, TheMarketsBarsAreBlurredByTheSameBoxersOwnDraws) {
    // Seeded with the index: for each bar R(scouting + 1) + 3, then R(10); a bar is seen as it
    // is when the first is above 5, else its height is off by R(10) / 10 + 0.5.
    Srand(4242);
    const uint32_t before = RandomState();
    const int boxer = 77, scouting = 6;
    float factors[SCOUTED_BARS], again[SCOUTED_BARS];
    ScoutedBarFactors(boxer, scouting, factors);
    ScoutedBarFactors(boxer, scouting, again);
    EXPECT_EQ(RandomState(), before);
    Srand(boxer);
    int blurred = 0;
    for (int k = 0; k < SCOUTED_BARS; ++k) {
        const int sharpness = R(scouting + 1) + 3;
        const float blur = R(10) / 10.0f + 0.5f;
        EXPECT_EQ(factors[k], sharpness > 5 ? 1.0f : blur) << k;
        EXPECT_EQ(factors[k], again[k]) << k;
        blurred += sharpness <= 5;
    }
    EXPECT_GT(blurred, 0) << "a boxer whose bars show some blur";
    Srand(before);
}
