// SPDX-License-Identifier: GPL-3.0-or-later
/** @file rank_index.h The boxers of every category by rank, kept in step through a month
 *  advance, so that a challenge finds its target without reading the whole world. */
#pragma once
#include <cstdint>
#include <vector>

#include "game/world/world.h"

class RankIndex {
public:
    // Every boxer of the world, by category and rank, each bucket in index order.
    void Build();
    // The boxer leaves his bucket (before his category or rank changes) or joins the bucket
    // of his category and rank now (after).
    void Remove(int boxer);
    void Add(int boxer);
    // The lowest-numbered boxer of that category and rank whom the player does not own, or
    // -1: the one a scan of the world in index order would meet first.
    int FirstNotPlayers(int category, int rank) const;
    // How many boxers the index holds in that category.
    int CountInCategory(int category) const;

private:
    std::vector<std::vector<int16_t>> buckets[CATEGORY_COUNT + 1]; // [category][rank]
    int counts[CATEGORY_COUNT + 1] = {};
};
