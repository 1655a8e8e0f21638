/** @file next_month.h The next-month screen's rules: which fights fall due in the coming
 *  month, playing one at once, and the next-month button. */
#pragma once

constexpr int FIGHT_ROWS = 6;

// The unfought fights of the player's boxers due next month, in table order; -1 fills the
// rest. Returns how many.
int BuildFightRows(int (&rows)[FIGHT_ROWS]);

// The monitor icon and the result screen after it: decided at once, booked, purse paid.
// False when the fight cannot be played (not the player's, already fought).
bool PlayFightInstantly(int fight);

enum class NextMonthStep {
    FIGHTS_LEFT,      // message 29: the coming month's fights come first
    CONTRACT_WARNING, // message 14 or 31, once a month; the next press goes on
    ADVANCED,         // the month advance ran
};

// The next-month button. On ADVANCED, noticeText is the new month's notice number (1..9).
NextMonthStep NextMonthCommand(int& noticeText);
