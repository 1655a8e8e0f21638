/** @file coming_fight.cpp The stable's fights booked for the coming month. */
#include "game/career/coming_fight.h"

#include "game/career/booking.h"
#include "game/world/world.h"

namespace {

bool InStable(int boxer) {
    if (!IsBoxerIndex(boxer)) return false;
    for (int16_t member : world.manager.stable) {
        if (member == boxer) return true;
    }
    return false;
}

} // namespace

bool StableFightDueNextMonth() {
    for (const FightRecord& f : world.fights) {
        if (f.boxerA == -1 || f.winner != WINNER_NOT_FOUGHT) continue;
        if (!DatedNextMonth(f.month, f.year)) continue;
        if (InStable(f.boxerA) || InStable(f.boxerB)) return true;
    }
    return false;
}
