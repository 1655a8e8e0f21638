/** @file fight_night.h The moves of a fight night between its screens: the eye icon that
 *  leads a fight into the corner, and the end of a fight that leads to its result. Each runs
 *  its rules once, on the move, never on entering a screen. */
#pragma once

// The eye icon: the fight becomes the current fight, it is prepared (the opponent's fitness,
// the booked flag, the statistics and injuries of an earlier fight cleared, round 0), the
// corner's rules before the first round run, and the corner screen is asked for. A fight
// that cannot be played (no such record, one without two boxers, or already fought) is
// refused with the refusal sound and nothing changes.
void WatchFight(int fightIndex);

// The end of every fight: the result is booked once and the result screen is asked for.
void ShowFightResult(int fightIndex);

// The fight being played or last played (an index into the fight table), -1 for none.
int CurrentFight();
