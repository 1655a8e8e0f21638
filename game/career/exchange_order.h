// SPDX-License-Identifier: GPL-3.0-or-later
/** @file exchange_order.h The order the market's exchange sort leaves a list in, reached in
 *  n log n steps instead of n squared.
 *
 *  The exchange sort looks at every pair of positions: for each i, for each j, entries i and
 *  j swap when entry i comes before entry j. It leaves the list in order, and entries that
 *  tie in an arrangement of its own, which the world's searches and a new career's starting
 *  list rely on. Taken apart, its passes do this: the first carries forward, by swaps, each
 *  entry that comes after all before it, so the last of them ends in front. Every later pass
 *  i inserts entry i into the ordered front part, after the entries that tie with it; each
 *  run of tying entries behind it moves up one place and its first entry goes to the run's
 *  end. So a run's arrangement only depends on the order its entries arrive in and on how
 *  many entries that come before it arrive in between, which a count per run reaches. */
#pragma once
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

// The exchange sort itself, every pair of positions: the order the fast one must give.
// `before(a, b)` is true when entry a comes before entry b.
template <typename Before>
void ExchangeSort(int16_t* items, int count, Before before) {
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            if (before(items[i], items[j])) std::swap(items[i], items[j]);
}

// The same order in n log n. `before` must be a strict weak order (entries that neither
// comes before tie, and ties are transitive), as every order of the market is.
template <typename Before>
void FastExchangeSort(int16_t* items, int count, Before before) {
    if (count < 2) return;
    const int n = count;
    // The first pass: the entry in front changes places with each later one it comes before.
    int16_t front = items[0];
    for (int j = 1; j < n; ++j)
        if (before(front, items[j])) std::swap(front, items[j]);
    items[0] = front;

    // Each entry's run of ties, numbered in the final order.
    std::vector<int> ranked(static_cast<size_t>(n));
    std::iota(ranked.begin(), ranked.end(), 0);
    std::sort(ranked.begin(), ranked.end(),
              [&](int a, int b) { return before(items[a], items[b]); });
    std::vector<int> run(static_cast<size_t>(n));
    int runs = 0;
    for (int k = 0; k < n; ++k) {
        if (k > 0 && before(items[ranked[k - 1]], items[ranked[k]])) ++runs;
        run[ranked[k]] = runs;
    }
    ++runs;

    // How many entries of the runs below r have arrived: a Fenwick tree over the runs.
    std::vector<int> arrived(static_cast<size_t>(runs) + 1, 0);
    auto arrivedBelow = [&](int r) {
        int sum = 0;
        for (int k = r; k > 0; k -= k & -k) sum += arrived[k];
        return sum;
    };
    auto arrive = [&](int r) {
        for (int k = r + 1; k <= runs; k += k & -k) ++arrived[k];
    };

    // Every run is a ring of positions with a first entry; turning it moves the first to the
    // end. `turned` is how many earlier entries the ring had seen when it was last brought up
    // to date.
    std::vector<int> next(static_cast<size_t>(n)), prev(static_cast<size_t>(n));
    std::vector<int> first(static_cast<size_t>(runs), -1), size(static_cast<size_t>(runs), 0),
        turned(static_cast<size_t>(runs), 0);
    auto turn = [&](int r, int times) {
        if (size[r] < 2) return;
        for (times %= size[r]; times > 0; --times) first[r] = next[first[r]];
    };
    for (int t = 0; t < n; ++t) {
        const int r = run[t];
        const int below = arrivedBelow(r);
        turn(r, below - turned[r]);
        turned[r] = below;
        if (first[r] < 0) {
            first[r] = next[t] = prev[t] = t;
        } else {
            // The newcomer goes after the run's last entry, just before its first.
            const int last = prev[first[r]];
            next[last] = t;
            prev[t] = last;
            next[t] = first[r];
            prev[first[r]] = t;
        }
        ++size[r];
        arrive(r);
    }

    std::vector<int16_t> ordered;
    ordered.reserve(static_cast<size_t>(n));
    for (int r = 0; r < runs; ++r) {
        turn(r, arrivedBelow(r) - turned[r]);
        for (int k = 0, p = first[r]; k < size[r]; ++k, p = next[p]) ordered.push_back(items[p]);
    }
    std::copy(ordered.begin(), ordered.end(), items);
}
