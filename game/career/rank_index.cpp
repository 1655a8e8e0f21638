// SPDX-License-Identifier: GPL-3.0-or-later
/** @file rank_index.cpp Buckets of boxers by category and rank. */
#include "game/career/rank_index.h"

#include <algorithm>

namespace {

// Categories 0..CATEGORY_COUNT inclusive are accepted, matching the arrays sized CATEGORY_COUNT +
// 1.
bool InCategory(const BoxerRecord& b) {
    return b.category >= 0 && b.category <= CATEGORY_COUNT;
}

} // namespace

void RankIndex::Build() {
    // The buckets keep their storage from month to month; only their contents go.
    for (auto& category : buckets)
        for (auto& bucket : category) bucket.clear();
    std::fill(std::begin(counts), std::end(counts), 0);
    for (int i = 0; i < BOXER_COUNT; ++i) Add(i);
}

// The count drops even when the rank has no bucket, matching Add, which counts boxers of negative
// rank too. Remove must see the same category and rank that Add saw.
void RankIndex::Remove(int boxer) {
    const BoxerRecord& b = world.boxers[boxer];
    if (!InCategory(b)) return;
    --counts[b.category];
    if (b.rank < 0 || static_cast<size_t>(b.rank) >= buckets[b.category].size()) return;
    std::vector<int16_t>& bucket = buckets[b.category][b.rank];
    auto at = std::find(bucket.begin(), bucket.end(), boxer);
    if (at != bucket.end()) bucket.erase(at);
}

void RankIndex::Add(int boxer) {
    const BoxerRecord& b = world.boxers[boxer];
    if (!InCategory(b)) return;
    ++counts[b.category];
    if (b.rank < 0) return;
    auto& category = buckets[b.category];
    // Buckets grow on demand up to the highest rank added. lower_bound keeps each bucket in
    // ascending boxer order, which is what lets FirstNotPlayers match a scan in index order.
    if (static_cast<size_t>(b.rank) >= category.size()) category.resize(b.rank + 1);
    std::vector<int16_t>& bucket = category[b.rank];
    bucket.insert(std::lower_bound(bucket.begin(), bucket.end(), boxer),
                  static_cast<int16_t>(boxer));
}

int RankIndex::FirstNotPlayers(int category, int rank) const {
    // A category outside the range, a negative rank, or a rank above any that was added gives -1.
    if (category < 0 || category > CATEGORY_COUNT || rank < 0 ||
        static_cast<size_t>(rank) >= buckets[category].size())
        return -1;
    for (int16_t boxer : buckets[category][rank])
        if (world.boxers[boxer].owner != OWNER_PLAYER) return boxer;
    return -1;
}

int RankIndex::CountInCategory(int category) const {
    return category >= 0 && category <= CATEGORY_COUNT ? counts[category] : 0;
}
