// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_cards.h What decided an archived fight, as the replay screen and the
 *  simulator show it: the three judges' cards round by round beside each round's hits, damage
 *  and knockdowns, or, for a fight decided at once, the two skill sums. */
#pragma once
#include "game/fight/fight_archive.h"

// One round of the cards, each pair by side (OPPONENT_SIDE, PLAYER_SIDE).
struct CardRow {
    int round = 0;       // from 1
    bool scored = false; // false: the fight ended inside the round, the judges never scored it
    int judges[JUDGE_COUNT][FIGHTER_COUNT] = {};
    int hits[FIGHTER_COUNT] = {};
    int damage[FIGHTER_COUNT] = {};     // the damage dealt, rounded
    int knockdowns[FIGHTER_COUNT] = {}; // suffered
};

// The rounds of a fight state up to `rounds` (held to 0..12): as the replay has them so far.
int CardRowsOfState(const FightState& state, int rounds, CardRow (&rows)[MAX_ROUNDS]);
// The rounds as they were played, from the archive alone.
int CardRowsOfArchive(const ArchivedFight& entry, CardRow (&rows)[MAX_ROUNDS]);
// Each judge's total over the rows, by side.
void CardTotals(const CardRow* rows, int count, int (&totals)[JUDGE_COUNT][FIGHTER_COUNT]);

// A fight decided at once by the monitor icon: the skill sums it compared.
struct InstantSummary {
    int sumA = 0, sumB = 0; // the player's boxer (A) and his opponent (B)
    int difference = 0;
    bool tossUp = false;               // under 20 apart: either may win, a draw one time in 30
    int strongerPercent = 50;          // otherwise the stronger wins this often
    bool insideDistanceLikely = false; // over 40 apart the fight ends inside the distance
};
InstantSummary SummaryOfInstant(const ArchivedFight& entry);
