// SPDX-License-Identifier: GPL-3.0-or-later
/** @file next_month.cpp Fights due, instant results and the next-month button. */
#include "game/career/next_month.h"

#include "game/career/booking.h"
#include "game/career/month_advance.h"
#include "game/fight/fight_result.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/stable.h"
#include "game/world/world.h"

bool FightDueNextMonth(int fight) {
    // The bounds check lets callers pass the -1 that fills unused rows.
    if (fight < 0 || fight >= FIGHT_COUNT) return false;
    const FightRecord& f = world.fights[fight];
    if (f.winner != WINNER_NOT_FOUGHT || !DatedNextMonth(f.month, f.year)) return false;
    // A record that names no opponent can be neither played nor booked: it must not hold the
    // month back for ever.
    if (!IsBoxerIndex(f.boxerA) || !IsBoxerIndex(f.boxerB) || f.boxerA == f.boxerB) return false;
    // Boxer A must still hold a stable slot, not just be owned by the player.
    return world.boxers[f.boxerA].owner == OWNER_PLAYER && StableSlotOf(f.boxerA) >= 0;
}

int BuildFightRows(int (&rows)[FIGHT_ROWS]) {
    int count = 0;
    for (int& row : rows) row = -1;
    // Only the first FIGHT_ROWS due fights in table order are listed, so the count never exceeds
    // six even when more are due.
    for (int i = 0; i < FIGHT_COUNT && count < FIGHT_ROWS; ++i)
        if (FightDueNextMonth(i)) rows[count++] = i;
    return count;
}

bool DecideDueFight(int fight) {
    // Short-circuit: a fight that is not due is never decided, so nothing changes.
    return FightDueNextMonth(fight) && DecideFightInstantly(fight);
}

bool PlayFightInstantly(int fight) {
    if (!DecideDueFight(fight)) return false;
    BookFightResult(fight);
    CreditPurse(fight);
    return true;
}

// The checks run in order. First, any due fight stops the press. Next, a stable contract at one
// month or less raises the warning, at most once per month, because AdvanceMonth clears the flag.
// Only then does the month advance.
NextMonthStep NextMonthCommand(int& noticeText) {
    int rows[FIGHT_ROWS];
    if (BuildFightRows(rows) > 0) {
        RaiseMessage(MESSAGE_FIGHTS_TO_PLAY);
        return NextMonthStep::FIGHTS_LEFT;
    }
    if (!world.contractWarningShown) {
        for (int16_t boxer : world.manager.stable) {
            if (IsBoxerIndex(boxer) && world.boxers[boxer].contractMonths <= 1) {
                world.contractWarningShown = 1;
                RaiseMessage(world.stableCount > 1 ? MESSAGE_CONTRACTS_ENDING
                                                   : MESSAGE_ONLY_CONTRACT_ENDING);
                return NextMonthStep::CONTRACT_WARNING;
            }
        }
    }
    // This draw comes before AdvanceMonth's own draws, so moving it would change every later
    // random result of the month.
    noticeText = R(9) + 1;
    AdvanceMonth();
    return NextMonthStep::ADVANCED;
}
