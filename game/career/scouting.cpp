/** @file scouting.cpp The scouting blur, on a generator of its own. */
#include "game/career/scouting.h"

#include "game/world/random.h"

namespace {

constexpr int CLEAR_FROM = 6; // a draw above 5 sees the figure as it is

PortableRandom ScoutFor(int boxer) {
    PortableRandom scout;
    scout.state = static_cast<uint32_t>(boxer);
    return scout;
}

int ScoutingDraw(PortableRandom& scout, int scouting) {
    return scout.Below(scouting + 1) + 3;
}

} // namespace

void ScoutedHidden(int boxer, int scouting, bool* hidden, int count) {
    PortableRandom scout = ScoutFor(boxer);
    for (int k = 0; k < count; ++k) hidden[k] = ScoutingDraw(scout, scouting) < CLEAR_FROM;
}

void ScoutedBarFactors(int boxer, int scouting, float factors[SCOUTED_BARS]) {
    PortableRandom scout = ScoutFor(boxer);
    for (int k = 0; k < SCOUTED_BARS; ++k) {
        const int sharpness = ScoutingDraw(scout, scouting);
        const float blur = static_cast<float>(scout.Below(10)) / 10.0f + 0.5f;
        factors[k] = sharpness >= CLEAR_FROM ? 1.0f : blur;
    }
}
