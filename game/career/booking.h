// SPDX-License-Identifier: GPL-3.0-or-later
/** @file booking.h The fight schedule of the stable: whom a boxer may challenge and when,
 *  booking and cancelling a fight with its rounds and purse, and which fights are still to
 *  come. The fight table is the one record of a booking; the booked flags follow it. */
#pragma once

struct FightRecord;

// The month after the current one, as month and year.
void NextMonth(int& month, int& year);
// The date is the month after the current one (December's is January of the next year).
bool DatedNextMonth(int month, int year);

// A fight is pending while it is not fought and its date lies after the current month: the
// next-month command plays every fight before its month comes, so nothing earlier is still
// to be fought. The boxer's earliest pending fight as the booking side, -1 for none.
int PendingFight(int boxer);
// The boxer of the slot has a pending fight: what the booked flag of the slot says.
bool SlotBooked(int slot);
// Sets every booked flag from the fight table. Every rule that changes the schedule or the
// calendar calls it, and a save writes and reads the flags through it.
void RefreshBookedFlags();
// A boxer leaving the stable (released, his contract run out, retired) leaves his pending
// fights behind: they are freed at no cost, so none waits for a boxer who will never come.
void FreePendingFights(int boxer);

// Clicking a row of the list for the boxer of the selected slot: the opponent, or -1 after
// a refusal (messages 4, 34, 30, 43, 1 in that order; no message for an empty row). The
// opponent chosen, or -1 after message 1, is what world.opponent holds afterwards; the other
// refusals leave it as it was.
int ChooseOpponent(int slot, int row);
// A boxer of rank ownRank may challenge opponentRank: at most 5 places above, 9 below.
bool WithinChallengeReach(int ownRank, int opponentRank);
// Whether the top-ten rest rule keeps the slot's boxer from booking now.
bool RestingAfterTopTenFight(int slot);

// The OK button: checks (message 4 for a boxer with a pending fight, then 6, 3, 2, 42, 5) and
// the booking. The fight's record index, or -1 when refused (a date outside next month .. the
// same month next year too, or a schedule with no free record left).
int BookFight(int slot, int opponent, int month, int year);

// Rounds and purse of a new fight between the ranks a (own) and b (opponent).
int ScheduledRounds(int ownRank, int opponentRank);
int FightPurse(int ownRank, int opponentRank, int ownCategory, float ownCharisma,
               float opponentCharisma);

// The booking the screen shows for the slot: its boxer's earliest pending fight, or -1.
int ShownBooking(int slot);
// What cancelling the fight costs: half its purse (0 for no fight).
int CancellationCost(int fight);
// Cancels the slot's pending booking at that cost; false (nothing changes) for any other
// record.
bool CancelFight(int slot, int fight);
