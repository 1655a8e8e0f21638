// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ranking_view.h What the rankings screen browses: the ranking rows of a category, its
 *  pages, the stable's boxers one by one and the month a new fight is set for. */
#pragma once

constexpr int RANKING_PAGE_ROWS = 20;

// Rows 0..99 of the category: the boxer of rank r + 1 in row r, the lowest boxer index when
// two share a rank; -1 when nobody holds it (a category that lost a boxer to retirement).
void BuildRankingRows(int category);
// The page start (0, 20, .. 80) that shows rank; pageStart itself for ranks past 100.
int CentredPageStart(int rank, int pageStart);
// Page start 20 back (step -1) or on (step +1); false, and nothing moves, past either end.
bool StepPage(int& pageStart, int step);

// The category before (step -1) or after (step +1), round from 1 to 17 and back.
int StepCategory(int category, int step);

// The stable slot before or after `slot` that holds a boxer; -1 when there is none that way
// (the stable's slots are filled from the first, so no step jumps a gap).
int StepStableSlot(int slot, int step);

// How many months after the current one the date lies (1 for next month; 0 or less for this
// month and the past).
int MonthsAhead(int month, int year);
// A new fight is set from next month to the same month next year.
constexpr int LATEST_BOOKING_MONTHS = 12;
// The fight date one month back or on, within next month .. the same month next year; false,
// and the date stays, at either end.
bool StepFightDate(int& month, int& year, int step);
