// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_night.h The moves of a fight night between the next-month screen, the corner,
 *  the fight and the result. What must happen once happens here, on the move, and never in a
 *  screen's enter routine: F4 re-enters a screen at any moment. */
#pragma once

// The fight being played or shown, an index into world.fights (-1 before any): the fight
// state's own index, the one name of the current fight.
int CurrentFight();

// The eye icon of a listed fight: the fight becomes the current fight, it is prepared (the
// opponent's fitness, the booked flag, the statistics and injuries of an earlier fight cleared,
// round 0), the corner's rules before the first round run, and the corner screen is asked for.
// A fight that cannot be played (no such record, one without two boxers, or already fought)
// is refused with the refusal sound and nothing changes.
void WatchFight(int fightIndex);

// The end of every fight, watched or decided at once: the fight becomes the current one, its
// result is booked into records, ranks, titles and the manager's counters, and the result
// screen follows. Booked once: showing the same fight again while its purse is owed books
// nothing more. A fight without a winner is refused with the refusal sound.
void ShowFightResult(int fightIndex);

// The click that leaves the result screen: the purse less the boxer's cut goes to the bank,
// once, and the next-month screen follows.
void LeaveFightResult();

// The fight whose purse the result screen's click will pay, -1 when none is owed.
int FightAwaitingPurse();
