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
