/** @file scouting.cpp The scouts' blur over another boxer's stats. */
#include "game/career/scouting.h"

#include <cstdint>

#include "game/world/random.h"

namespace {
constexpr int HIDDEN_AT_MOST = 5;
constexpr int DRAW_OFFSET = 3;
} // namespace

void HiddenStats(int boxer, int scouting, bool (&hidden)[SHOWN_STATS]) {
    // A generator of its own seeded with the index draws what the world's would after
    // Srand(index), without moving the world's on: a seeded run stays the same however long
    // a screen is looked at.
    PortableRandom scouts{static_cast<uint32_t>(boxer)};
    for (bool& h : hidden) h = scouts.Below(scouting + 1) + DRAW_OFFSET <= HIDDEN_AT_MOST;
}
