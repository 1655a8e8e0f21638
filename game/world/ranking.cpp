// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ranking.cpp The double exchange sort the rankings have always used. */
#include "game/world/ranking.h"

#include "game/world/world.h"

namespace {

struct RankEntry {
    int32_t id;
    int16_t value;
    int16_t wins;
};

bool RanksAbove(const RankEntry& a, const RankEntry& b) {
    return a.value > b.value || (a.value == b.value && a.wins > b.wins);
}

RankEntry scratch[BOXER_COUNT];

} // namespace

void RecomputeRanking(int category) {
    for (int i = 0; i < BOXER_COUNT; ++i) world.boxers[i].id = i;

    int count = 0;
    for (const BoxerRecord& b : world.boxers) {
        if (b.category == category) scratch[count++] = {b.id, b.value, b.wins};
    }

    // Every position against every other, both over the whole table: swapping whenever
    // entry i ranks above entry j leaves the best first. Boxers equal in value and wins
    // end wherever the passes leave them, the same way on every run.
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (RanksAbove(scratch[i], scratch[j])) {
                RankEntry held = scratch[i];
                scratch[i] = scratch[j];
                scratch[j] = held;
            }
        }
    }

    for (int p = 0; p < count; ++p) world.boxers[scratch[p].id].rank = static_cast<int16_t>(p + 1);
}

void RecomputeAllRankings() {
    for (int category = 1; category <= CATEGORY_COUNT; ++category) RecomputeRanking(category);
}
