// SPDX-License-Identifier: GPL-3.0-or-later
/** @file next_month.h The next-month screen's rules: which fights fall due in the coming
 *  month, deciding one at once, and the next-month button. */
#pragma once

constexpr int FIGHT_ROWS = 6;

// The one rule of a fight due next month, for the screen's rows, the button's check and the
// status bar's warning alike: not fought yet, dated the month after the current one
// (December's is January of the next year), between two boxers, booked by a boxer of the
// stable. Only the booking side's fights are the stable's to play: the fight and its result
// put boxer A in the player's corner.
bool FightDueNextMonth(int fight);

// The fights due next month in table order; -1 fills the rest. Returns how many.
int BuildFightRows(int (&rows)[FIGHT_ROWS]);

// The monitor icon: a fight due next month decided at once from the skill sums. False, and
// nothing changed, for any other fight.
bool DecideDueFight(int fight);

// The monitor icon and the result screen after it, as the simulator's careers play them:
// decided at once, booked, the purse paid. False when the fight is not due next month.
bool PlayFightInstantly(int fight);

enum class NextMonthStep {
    FIGHTS_LEFT,      // message 29: the coming month's fights come first
    CONTRACT_WARNING, // message 14 or 31, once a month; the next press goes on
    ADVANCED,         // the month advance ran
};

// The next-month button. On ADVANCED, noticeText is the new month's notice number (1..9).
NextMonthStep NextMonthCommand(int& noticeText);
