// SPDX-License-Identifier: GPL-3.0-or-later
/** @file stable_opponent.cpp A boxer booked as the opponent of one of the stable's boxers:
 *  signed, he would have to fight his own stablemate. */
#include "game/career/stable_opponent.h"

#include "game/world/world.h"

namespace {

bool InStable(int boxer) {
    for (int16_t slot : world.manager.stable)
        if (slot >= 0 && slot == boxer) return true;
    return false;
}

} // namespace

bool BookedAgainstStable(int boxer) {
    if (!IsBoxerIndex(boxer)) return false;
    for (const FightRecord& f : world.fights) {
        if (f.boxerA < 0 || f.winner != WINNER_NOT_FOUGHT || f.boxerB != boxer) continue;
        if (InStable(f.boxerA)) return true;
    }
    return false;
}
