// SPDX-License-Identifier: GPL-3.0-or-later
/** @file booking.h The rankings screen's rules: the ranking rows, whom a boxer may
 *  challenge and when, and booking or cancelling a fight with its rounds and purse. */
#pragma once

constexpr int RANKING_PAGE_ROWS = 20;

// Rows 0..99 of the category: the boxer of rank r + 1 in row r (-1 when nobody holds it).
void BuildRankingRows(int category);
// The page start (0, 20, .. 80) that shows rank; pageStart itself for ranks past 100.
int CentredPageStart(int rank, int pageStart);

// The month after the current one, as month and year.
void NextMonth(int& month, int& year);

// Clicking a row of the list for the boxer of the selected slot: the opponent, or -1 after
// a refusal (messages 4, 34, 30, 43, 1 in that order).
int ChooseOpponent(int slot, int row);
// Whether the top-ten rest rule keeps the slot's boxer from booking now.
bool RestingAfterTopTenFight(int slot);

// The OK button: checks (messages 6, 3, 2, 42, 5) and the booking. The fight's record
// index, or -1 when refused (or the schedule has no free record left).
int BookFight(int slot, int opponent, int month, int year);

// Rounds and purse of a new fight between the ranks a (own) and b (opponent).
int ScheduledRounds(int ownRank, int opponentRank);
int FightPurse(int ownRank, int opponentRank, int ownCategory, float ownCharisma,
               float opponentCharisma);

// The slot's booking still to come (the first record of the boxer dated after the current
// month), or -1.
int ShownBooking(int slot);
// Cancels the booking at the cost of half its purse.
bool CancelFight(int slot, int fight);
