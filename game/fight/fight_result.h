// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_result.h The end of a fight on the world tables: the instant result of the
 *  monitor icon, the booking of an outcome into records, ranks and titles on entering the
 *  result screen, and the purse credited on leaving it. */
#pragma once
#include <cstdint>

enum FightOutcome { OUTCOME_NONE, OUTCOME_DRAW, OUTCOME_A_WON, OUTCOME_B_WON };

// The monitor icon: decides world.fights[fightIndex] at once from the two skill sums and
// writes winner, ending round or scores into the record. False (nothing changed) for a
// record that names no boxers or was already fought.
bool DecideFightInstantly(int fightIndex);

// What the result screen books and shows.
struct BookedResult {
    FightOutcome outcome = OUTCOME_NONE;
    bool insideDistance = false;   // a knockout or stoppage round
    bool winnerHoldsTitle = false; // the winner holds rank 1 after the moves
    const char* picture = nullptr; // the result picture
};

// The outcome a fight record holds: OUTCOME_NONE while it is not fought, and for a record
// whose winner did not fight in it.
FightOutcome OutcomeOf(int fightIndex);
// The picture of the result screen for an outcome; null for OUTCOME_NONE.
const char* ResultPicture(FightOutcome outcome);

// Entering the result screen: records, charisma and potentials, ranks and titles, the
// manager's counters and the last results. Nothing is booked for a fight without a winner.
BookedResult BookFightResult(int fightIndex);

// The boxer's share of the purse: purse * contractPercent / 100, at least 1.
int PurseCut(int fightIndex);

// The click on the result screen: the purse less the cut goes to the bank, the career
// earnings and this month's fight income.
void CreditPurse(int fightIndex);

// The boxer of the same category who holds `rank` takes the boxer's rank and the boxer
// takes his; nothing moves when nobody holds it.
void SwapToRank(int boxer, int rank);
