// SPDX-License-Identifier: GPL-3.0-or-later
/** @file market.h The boxer market: searching the world by statistics or skills, sorting the
 *  results, contract offers and signings, and the starting stable of a new career. */
#pragma once

enum SearchFilter {
    // The seven minimum skills, in the order the screen lists them.
    FILTER_MIN_STRENGTH,
    FILTER_MIN_AGILITY,
    FILTER_MIN_ENDURANCE,
    FILTER_MIN_QUICKNESS,
    FILTER_MIN_STAMINA,
    FILTER_MIN_TECHNIQUE,
    FILTER_MIN_CHARISMA,
    FILTER_CATEGORY, // 0 all
    FILTER_AGE_MIN,
    FILTER_AGE_MAX,
    FILTER_WINS,
    FILTER_LOSSES,
    FILTER_KNOCKOUTS,
};

enum SearchMode { SEARCH_BY_SKILLS = 0, SEARCH_BY_STATISTICS = 1 };

// The values a filter's buttons step through; the category wraps round from 17 to 0.
struct FilterRange {
    int lowest, highest;
    bool wraps;
};
FilterRange RangeOfFilter(int filter);
// A filter's minus (step < 0) or plus button: one step within its range. A value left
// outside it (a cleared filter) comes back in at its nearer end. False when refused.
bool StepSearchFilter(int filter, int step);

// The skill slot of each minimum-skill filter.
int SkillOfFilter(int filter);

// Fills the result list from the filters and the two check boxes (world.searchSwitchOne:
// unranked only, world.searchSwitchTwo: interested only).
void SearchBoxers(int mode);
// Orders the results by a column 1..8 of the mode's list, exactly as an exchange sort of
// every pair of results does, ties included.
void SortResults(int mode, int column);
// That exchange sort itself, for comparisons.
void ExchangeSortResults(int mode, int column);
// Whether boxer a comes before boxer b in the column's order.
bool BoxerComesBefore(int mode, int column, int a, int b);
// Whether the boxer would listen to this manager at all.
bool Interested(int boxer);

// The offer button: messages 20, 7, 22, 44 (he is booked to fight a boxer of the stable) or
// 21 (signed). A complete offer makes him the boxer under negotiation, whose terms the
// signing's message tells. True when he signed.
bool MakeContractOffer(int boxer, int years, int percent);

// A new career's stable of the given size, drawn from the light, lowly ranked free agents;
// then the search is cleared and run, and the reputation set from the manager's age.
void DrawStartingStable(int stableSize);
