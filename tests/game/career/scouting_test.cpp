// What scouting lets the manager see: the figures behind "?" and the blur of the market's bars,
// drawn as the boxer's own id seeds them, the same each time, the world's draws untouched.
#include <gtest/gtest.h>

#include "game/career/scouting.h"
#include "game/world/random.h"

namespace {

TEST(Scouting, TheSameBoxerLooksTheSameAndTheWorldDrawsOnUndisturbed) {
    Srand(4242);
    const uint32_t state = RandomState();
    float first[SCOUTED_BARS], again[SCOUTED_BARS];
    bool hidden[7], hiddenAgain[7];
    ScoutedBarFactors(321, 5, first);
    ScoutedHidden(321, 5, hidden, 7);
    EXPECT_EQ(RandomState(), state) << "looking at a boxer takes no draw of the world's";
    R(1000); // the world moves on in between
    ScoutedBarFactors(321, 5, again);
    ScoutedHidden(321, 5, hiddenAgain, 7);
    for (int k = 0; k < SCOUTED_BARS; ++k) {
        EXPECT_EQ(first[k], again[k]) << k;
        EXPECT_EQ(hidden[k], hiddenAgain[k]) << k;
        EXPECT_TRUE(first[k] == 1.0f || (first[k] >= 0.5f && first[k] <= 1.41f)) << first[k];
    }
}

TEST(Scouting, TheDrawsAreTheBoxersIdSeedsInTheListsOrder) {
    // Seeded with the id: for each bar R(scouting + 1) + 3, then R(10); a bar is seen as it is
    // when the first is above 5.
    const int boxer = 77, scouting = 6;
    float factors[SCOUTED_BARS];
    ScoutedBarFactors(boxer, scouting, factors);
    bool hidden[6];
    ScoutedHidden(boxer, scouting, hidden, 6);
    const uint32_t saved = RandomState();
    Srand(boxer);
    for (int k = 0; k < SCOUTED_BARS; ++k) {
        const int sharpness = R(scouting + 1) + 3;
        const float blur = R(10) / 10.0f + 0.5f;
        EXPECT_EQ(factors[k], sharpness > 5 ? 1.0f : blur) << k;
    }
    Srand(boxer);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(hidden[k], R(scouting + 1) + 3 <= 5) << k;
    Srand(saved);
}

TEST(Scouting, APoorScoutSeesNothingAndAGoodOneMost) {
    bool hidden[7];
    int hiddenByGoodScout = 0;
    for (int boxer = 0; boxer < 200; ++boxer) {
        ScoutedHidden(boxer, 2, hidden, 7); // R(3) + 3 is never above 5
        for (bool h : hidden) EXPECT_TRUE(h);
        ScoutedHidden(boxer, 30, hidden, 7);
        for (bool h : hidden) hiddenByGoodScout += h;
    }
    EXPECT_LT(hiddenByGoodScout, 200 * 7 / 5);
}

} // namespace
