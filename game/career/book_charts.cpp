// SPDX-License-Identifier: GPL-3.0-or-later
/** @file book_charts.cpp The year of books in bars. */
#include "game/career/book_charts.h"

#include <algorithm>

#include "game/world/world.h"

namespace {

int RowSum(const int16_t (&row)[BOOK_ITEMS]) {
    int sum = 0;
    for (int16_t item : row) sum += item;
    return sum;
}

bool IsMonth(int month) {
    return month >= 0 && month < BOOK_MONTHS;
}

} // namespace

static_assert(sizeof BookChart{}.bars / sizeof(ChartBar) == BOOK_MONTHS);

int MonthTotal(int page, int month) {
    if (!IsMonth(month)) return 0;
    switch (page) {
        case BOOK_PAGE_INCOME: return RowSum(world.income[month]);
        case BOOK_PAGE_EXPENSES: return RowSum(world.expense[month]);
        case BOOK_PAGE_BALANCE: return RowSum(world.income[month]) - RowSum(world.expense[month]);
        default: return 0;
    }
}

int PreviousMonth(int month) {
    return (month + BOOK_MONTHS - 1) % BOOK_MONTHS;
}

BookChart ChartOfPage(int page) {
    BookChart chart{};
    int largest = 0, smallest = 0;
    for (int month = 0; month < BOOK_MONTHS; ++month) {
        chart.bars[month].total = MonthTotal(page, month);
        largest = std::max(largest, chart.bars[month].total);
        smallest = std::min(smallest, chart.bars[month].total);
    }
    const bool balance = page == BOOK_PAGE_BALANCE;
    chart.scale = balance ? std::max(largest, -smallest) : largest;
    // Nothing to measure the bars against: no bars rather than a division by zero.
    if (chart.scale <= 0) return chart;
    for (ChartBar& bar : chart.bars) {
        if (balance) {
            bar.below = bar.total < 0;
            bar.length = bar.below ? -bar.total * LOSS_BAR_HEIGHT / chart.scale
                                   : bar.total * GAIN_BAR_HEIGHT / chart.scale;
            bar.intensity = 1.0f;
        } else if (bar.total > 0) {
            bar.length = bar.total * TOTAL_BAR_HEIGHT / chart.scale;
            // The year's best month in full colour, the others paler down to a tenth.
            const float shortfall = float(chart.scale - bar.total) / float(chart.scale);
            bar.intensity = std::min(1.0f, 1.1f - shortfall);
        }
    }
    return chart;
}
