// SPDX-License-Identifier: GPL-3.0-or-later
/** @file market_probes.cpp The boxer market's probes: its view and filters, the results and
 *  their page and order, the chosen boxer, the offer and its answer; the stable's slots, where
 *  a signing lands; and the search view as the preferences file holds it. */
#include <cstdio>
#include <string>

#include "game/saves/prefs.h"
#include "game/screens/market_screen.h"
#include "game/shell/script_probes.h"
#include "game/world/world.h"

namespace {

// "market-filter-N" for the 15 filter values, "stable-boxer-N" for slots 1..5 (slot 0 is the
// overview's probe).
template <int N>
std::string FilterValue() {
    return ProbeNumber(world.searchFilters[N]);
}
template <int N>
std::string StableBoxer() {
    return ProbeNumber(world.manager.stable[N]);
}

std::string FirstRowBoxer() {
    const int start = MarketListStart();
    if (start < 0 || start >= world.searchResultCount || start >= BOXER_COUNT)
        return ProbeNumber(-1);
    return ProbeNumber(world.searchResults[start]);
}

// The search view as the preferences file holds it (the defaults when there is none).
std::string SearchViewOnDisk() {
    FILE* file = std::fopen(PrefsPath().c_str(), "rb");
    if (file == nullptr) return ProbeNumber(Prefs{}.searchView);
    uint8_t image[PREFS_BYTES];
    const size_t got = std::fread(image, 1, sizeof image, file);
    std::fclose(file);
    return ProbeNumber(PrefsFromImage(image, got).searchView);
}

constexpr Probe probes[] = {
    {"market-view", false, [] { return ProbeNumber(MarketView()); }},
    {"market-filter-0", false, FilterValue<0>},
    {"market-filter-1", false, FilterValue<1>},
    {"market-filter-2", false, FilterValue<2>},
    {"market-filter-3", false, FilterValue<3>},
    {"market-filter-4", false, FilterValue<4>},
    {"market-filter-5", false, FilterValue<5>},
    {"market-filter-6", false, FilterValue<6>},
    {"market-filter-7", false, FilterValue<7>},
    {"market-filter-8", false, FilterValue<8>},
    {"market-filter-9", false, FilterValue<9>},
    {"market-filter-10", false, FilterValue<10>},
    {"market-filter-11", false, FilterValue<11>},
    {"market-filter-12", false, FilterValue<12>},
    {"market-filter-13", false, FilterValue<13>},
    {"market-filter-14", false, FilterValue<14>},
    {"market-results", false, [] { return ProbeNumber(world.searchResultCount); }},
    {"market-list-start", false, [] { return ProbeNumber(MarketListStart()); }},
    {"market-first-row", false, FirstRowBoxer},
    {"market-sort", false, [] { return ProbeNumber(MarketSortColumn()); }},
    {"market-chosen", false, [] { return ProbeNumber(MarketChosenBoxer()); }},
    {"market-offer-years", false, [] { return ProbeNumber(MarketOfferYears()); }},
    {"market-offer-share", false, [] { return ProbeNumber(MarketOfferShare()); }},
    {"market-answer", false, [] { return ProbeNumber(MarketLastAnswer()); }},
    {"market-unranked-only", false, [] { return ProbeNumber(world.searchSwitchOne); }},
    {"market-interested-only", false, [] { return ProbeNumber(world.searchSwitchTwo); }},
    {"prefs-file-search-view", false, SearchViewOnDisk},
    {"stable-boxer-1", false, StableBoxer<1>},
    {"stable-boxer-2", false, StableBoxer<2>},
    {"stable-boxer-3", false, StableBoxer<3>},
    {"stable-boxer-4", false, StableBoxer<4>},
    {"stable-boxer-5", false, StableBoxer<5>},
};

} // namespace

const std::span<const Probe> marketProbes = probes;
