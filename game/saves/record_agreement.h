// SPDX-License-Identifier: GPL-3.0-or-later
/** @file record_agreement.h Whether a boxer's or a fight's values agree with each other, as
 *  one answer per record: the quick pass over a loading save's tables asks it of every record
 *  alongside the ranges, and only a save that fails is looked at again to name the rule. */
#pragma once
#include "game/world/world.h"

// The rounds a fight is booked over.
inline bool ScheduledRounds(int rounds) {
    return (rounds == 8) | (rounds == 10) | (rounds == 12);
}

inline bool InStable(const World& w, int boxer) {
    for (int16_t slot : w.manager.stable)
        if (slot == boxer) return true;
    return false;
}

// A boxer belongs to no one, the player or no one any more; the player's boxers, and only
// they, stand in the stable; every knockout win is counted as a win too.
inline bool BoxerAgrees(const World& w, const BoxerRecord& b, int index) {
    const bool knownOwner =
        (b.owner == OWNER_FREE) | (b.owner == OWNER_PLAYER) | (b.owner == OWNER_RETIRED);
    return knownOwner & (b.koWins <= b.wins) && (b.owner != OWNER_PLAYER || InStable(w, index));
}

// A free record keeps the rounds of the fight it last held, or none. A held one names two
// different boxers, is booked over scheduled rounds, is won by one of its boxers, drawn or
// not yet fought, and ends within its rounds.
inline bool FightAgrees(const FightRecord& f) {
    if (f.boxerA == -1) return f.rounds == 0 || ScheduledRounds(f.rounds);
    return f.boxerB >= 0 && f.boxerB != f.boxerA && ScheduledRounds(f.rounds) &&
           (f.winner == WINNER_NOT_FOUGHT || f.winner == WINNER_DRAW || f.winner == f.boxerA ||
            f.winner == f.boxerB) &&
           f.koRound <= f.rounds && f.tkoRound <= f.rounds;
}
