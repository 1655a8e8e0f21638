// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_checks.cpp The checks a loaded save must pass: the range of each value, then
 *  the values that must agree with each other. */
#include "game/saves/save_checks.h"

#include <cstring>

#include "game/saves/record_agreement.h"
#include "game/saves/save_ranges.h"
#include "game/world/world.h"

namespace {

class Checker {
public:
    std::string problem;

    void Fail(const std::string& why) {
        if (problem.empty()) problem = why;
    }
};

std::string BoxerName(int i) {
    return "boxer " + std::to_string(i) + "'s ";
}

void CheckBoxers(const World& w, Checker& c) {
    for (int i = 0; i < BOXER_COUNT && c.problem.empty(); ++i) {
        const BoxerRecord& b = w.boxers[i];
        if (b.owner != OWNER_FREE && b.owner != OWNER_PLAYER && b.owner != OWNER_RETIRED)
            c.Fail(BoxerName(i) + "owner is " + std::to_string(b.owner));
        // The player's boxers, and only they, stand in the stable.
        if (b.owner == OWNER_PLAYER && !InStable(w, i))
            c.Fail(BoxerName(i) + "owner is the player, but he stands in no stable slot");
        // Every knockout win is counted as a win too.
        if (b.koWins > b.wins)
            c.Fail(BoxerName(i) + "knockout wins (" + std::to_string(b.koWins) +
                   ") outnumber his wins (" + std::to_string(b.wins) + ")");
    }
}

void CheckStable(const World& w, Checker& c) {
    int occupied = 0;
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        int boxer = w.manager.stable[slot];
        if (boxer < 0) continue;
        ++occupied;
        for (int other = 0; other < slot; ++other) {
            if (w.manager.stable[other] == boxer) c.Fail("a boxer stands in two stable slots");
        }
        if (w.boxers[boxer].owner != OWNER_PLAYER)
            c.Fail("stable slot " + std::to_string(slot) + "'s boxer is not under contract");
    }
    // A new world counts two boxers before the starting stable is drawn; never fewer.
    if (occupied > w.stableCount) c.Fail("the stable holds more boxers than its count");
}

void CheckFights(const World& w, Checker& c) {
    for (int i = 0; i < FIGHT_COUNT && c.problem.empty(); ++i) {
        const FightRecord& f = w.fights[i];
        auto which = [i] { return "fight " + std::to_string(i) + "'s "; };
        if (f.boxerA == -1) {
            // A free record keeps the rounds of the fight it last held, or none.
            if (f.rounds != 0 && !ScheduledRounds(f.rounds))
                c.Fail(which() + "rounds are " + std::to_string(f.rounds));
            continue;
        }
        if (f.boxerB < 0 || f.boxerB == f.boxerA)
            c.Fail(which() + "second boxer is " + std::to_string(f.boxerB));
        if (!ScheduledRounds(f.rounds))
            c.Fail(which() + "rounds are " + std::to_string(f.rounds) + ", not 8, 10 or 12");
        if (f.winner != WINNER_NOT_FOUGHT && f.winner != WINNER_DRAW && f.winner != f.boxerA &&
            f.winner != f.boxerB)
            c.Fail(which() + "winner is " + std::to_string(f.winner) + ", who is not in the fight");
        if (f.koRound > f.rounds)
            c.Fail(which() + "knockout round is " + std::to_string(f.koRound) + " of " +
                   std::to_string(f.rounds));
        if (f.tkoRound > f.rounds)
            c.Fail(which() + "stoppage round is " + std::to_string(f.tkoRound) + " of " +
                   std::to_string(f.rounds));
    }
}

// The boxers' and the fights' own agreement is left out when `records` is false.
bool CheckRelations(const World& w, std::string& problem, bool records = true) {
    Checker c;
    if (!std::memchr(w.managerName, '\0', sizeof w.managerName))
        c.Fail("the manager's name has no end");
    CheckStable(w, c);
    if (records) {
        CheckBoxers(w, c);
        CheckFights(w, c);
    }
    problem = c.problem;
    return problem.empty();
}

} // namespace

bool CheckLoadedWorld(const World& w, std::string& problem) {
    return CheckStoredRanges(w, nullptr, problem) && CheckRelations(w, problem);
}

bool CheckLoadedSlot(const World& w, const SavedFightValues& fight, std::string& problem) {
    // Most saves pass: the tables are walked once for all their rules, and only a save that
    // fails is walked again, rule by rule, to name the first value that fails.
    if (StoredValuesHoldAndAgree(w, &fight) && CheckRelations(w, problem, false)) return true;
    return CheckStoredRanges(w, &fight, problem) && CheckRelations(w, problem);
}
