// SPDX-License-Identifier: GPL-3.0-or-later
/** @file scouting.cpp The scouts' blur over another boxer's stats and the market's bars. */
#include "game/career/scouting.h"

#include <cstdint>

#include "game/world/random.h"

namespace {

constexpr int HIDDEN_AT_MOST = 5;
constexpr int DRAW_OFFSET = 3;

// A generator of its own seeded with the index draws what the world's would after
// Srand(index), without moving the world's on: a seeded run stays the same however long a
// screen is looked at.
PortableRandom ScoutsFor(int boxer) {
    return PortableRandom{static_cast<uint32_t>(boxer)};
}

bool Hidden(PortableRandom& scouts, int scouting) {
    return scouts.Below(scouting + 1) + DRAW_OFFSET <= HIDDEN_AT_MOST;
}

} // namespace

void HiddenStats(int boxer, int scouting, bool (&hidden)[SHOWN_STATS]) {
    PortableRandom scouts = ScoutsFor(boxer);
    for (bool& h : hidden) h = Hidden(scouts, scouting);
}

void HiddenSkills(int boxer, int scouting, bool (&hidden)[LISTED_SKILLS]) {
    PortableRandom scouts = ScoutsFor(boxer);
    for (bool& h : hidden) h = Hidden(scouts, scouting);
}

void ScoutedBarFactors(int boxer, int scouting, float (&factors)[SCOUTED_BARS]) {
    PortableRandom scouts = ScoutsFor(boxer);
    for (float& factor : factors) {
        const bool blurred = Hidden(scouts, scouting);
        const float blur = static_cast<float>(scouts.Below(10)) / 10.0f + 0.5f;
        factor = blurred ? blur : 1.0f;
    }
}
