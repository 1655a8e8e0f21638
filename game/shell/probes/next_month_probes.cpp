// SPDX-License-Identifier: GPL-3.0-or-later
/** @file next_month_probes.cpp The next-month and result screens' probes: the fight rows, the
 *  current fight with its winner and rounds, the purse still owed, the calendar, the
 *  manager's counters, the last ten results and the career's earnings. */
#include <string>

#include "game/screens/fight_night.h"
#include "game/screens/next_month_screen.h"
#include "game/shell/script_probes.h"
#include "game/world/world.h"

namespace {

const FightRecord* Current() {
    const int fight = CurrentFight();
    return fight >= 0 && fight < FIGHT_COUNT ? &world.fights[fight] : nullptr;
}

// The six rows as fight records, "12 -1 -1 -1 -1 -1".
std::string Rows() {
    std::string text;
    for (int j = 0; j < 6; ++j) text += (j ? " " : "") + std::to_string(NextMonthRow(j));
    return text;
}

// The last ten results, the oldest first: 0 none, 1 win, 2 loss, 3 draw.
std::string RecentResults() {
    std::string text;
    for (int k = 0; k < RECENT_RESULTS; ++k)
        text += (k ? " " : "") + std::to_string(world.recentResults[k]);
    return text;
}

// Who won the current fight: "a", "b", "draw", or "none" while it is not fought.
std::string Winner() {
    const FightRecord* f = Current();
    if (f == nullptr || f->winner == WINNER_NOT_FOUGHT) return "none";
    if (f->winner == WINNER_DRAW) return "draw";
    return f->winner == f->boxerA ? "a" : (f->winner == f->boxerB ? "b" : "none");
}

// The round the current fight ended in: its knockout or stoppage round, 0 on the cards.
long long EndRound() {
    const FightRecord* f = Current();
    if (f == nullptr) return 0;
    return f->koRound > 0 ? f->koRound : (f->tkoRound > 0 ? f->tkoRound : 0);
}

constexpr Probe probes[] = {
    {"fight-row-count", false, [] { return ProbeNumber(NextMonthRowCount()); }},
    {"fight-rows", true, Rows},
    {"current-fight", false, [] { return ProbeNumber(CurrentFight()); }},
    {"fight-winner", true, Winner},
    {"fight-rounds", false, [] { return ProbeNumber(Current() ? Current()->rounds : 0); }},
    {"fight-end-round", false, [] { return ProbeNumber(EndRound()); }},
    {"purse-owed", false, [] { return ProbeNumber(FightAwaitingPurse()); }},
    {"month", false, [] { return ProbeNumber(world.month); }},
    {"year", false, [] { return ProbeNumber(world.year); }},
    {"manager-wins", false, [] { return ProbeNumber(world.manager.counters[COUNTER_WINS]); }},
    {"manager-draws", false, [] { return ProbeNumber(world.manager.counters[COUNTER_DRAWS]); }},
    {"manager-losses", false, [] { return ProbeNumber(world.manager.counters[COUNTER_LOSSES]); }},
    {"titles-won", false, [] { return ProbeNumber(world.manager.counters[COUNTER_TITLES_WON]); }},
    {"titles-lost", false, [] { return ProbeNumber(world.manager.counters[COUNTER_TITLES_LOST]); }},
    {"recent-results", true, RecentResults},
    {"career-earnings", false, [] { return ProbeNumber(world.careerEarnings); }},
};

} // namespace

const std::span<const Probe> nextMonthProbes = probes;
