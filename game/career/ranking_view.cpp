// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ranking_view.cpp The ranking rows, paging, and the steps of the rankings screen's
 *  arrows. */
#include "game/career/ranking_view.h"

#include "game/world/world.h"

void BuildRankingRows(int category) {
    // Every row starts empty, so a rank that no boxer of the category holds stays -1 after the
    // pass.
    for (int16_t& row : world.rankingRows) row = -1;
    // One pass in index order: the first boxer found for a rank keeps the row.
    for (int i = 0; i < BOXER_COUNT; ++i) {
        const BoxerRecord& b = world.boxers[i];
        // Other categories, and ranks outside 1..RANKING_ROWS, are skipped; rank r lands in row r
        // - 1.
        if (b.category != category || b.rank < 1 || b.rank > RANKING_ROWS) continue;
        int16_t& row = world.rankingRows[b.rank - 1];
        if (row < 0) row = static_cast<int16_t>(i);
    }
}

int CentredPageStart(int rank, int pageStart) {
    if (rank < 1 || rank > RANKING_ROWS) return pageStart;
    // Integer division floors to the page: rank 47 gives 46 / 20 * 20 = 40, the page of rows
    // 40..59.
    return (rank - 1) / RANKING_PAGE_ROWS * RANKING_PAGE_ROWS;
}

bool StepPage(int& pageStart, int step) {
    const int next = pageStart + (step < 0 ? -RANKING_PAGE_ROWS : RANKING_PAGE_ROWS);
    // From page start 0 a step back gives -20 and is refused; a step of 0 counts as forward.
    if (next < 0 || next >= RANKING_ROWS) return false;
    pageStart = next;
    return true;
}

int StepCategory(int category, int step) {
    // A category outside the valid set restarts at 1, whatever the step.
    if (!IsCategory(category)) return 1;
    if (step < 0) return category == 1 ? CATEGORY_COUNT : category - 1;
    return category == CATEGORY_COUNT ? 1 : category + 1;
}

int StepStableSlot(int slot, int step) {
    const int next = slot + (step < 0 ? -1 : 1);
    // Only the adjacent slot is tried, so an empty one ends the walk with -1.
    if (next < 0 || next >= STABLE_SLOTS || !IsBoxerIndex(world.manager.stable[next])) return -1;
    return next;
}

int MonthsAhead(int month, int year) {
    return (year - world.year) * BOOK_MONTHS + month - world.month;
}

bool StepFightDate(int& month, int& year, int step) {
    const int ahead = MonthsAhead(month, year) + (step < 0 ? -1 : 1);
    if (ahead < 1 || ahead > LATEST_BOOKING_MONTHS) return false;
    // The date is rebuilt from the world's date, so month comes out in 0..BOOK_MONTHS - 1 and a
    // change of year carries over.
    const int total = world.year * BOOK_MONTHS + world.month + ahead;
    month = total % BOOK_MONTHS;
    year = total / BOOK_MONTHS;
    return true;
}
