// SPDX-License-Identifier: GPL-3.0-or-later
// The year of books in bars: totals against the year's largest, the balance both ways, and a
// year with nothing to measure against.
#include <gtest/gtest.h>

#include "game/career/book_charts.h"
#include "game/world/world.h"

namespace {

void ClearBooks() {
    for (int month = 0; month < BOOK_MONTHS; ++month) {
        for (int item = 0; item < BOOK_ITEMS; ++item) {
            world.income[month][item] = 0;
            world.expense[month][item] = 0;
        }
    }
}

TEST(BookCharts, BarsRiseAgainstTheLargestTotalAndPalerTheSmallerTheyAre) {
    ClearBooks();
    world.income[2][0] = 150; // March: 150 + 50, the year's best
    world.income[2][3] = 50;
    world.income[6][1] = 100; // July: half of it
    world.income[9][2] = 1;   // October: hardly anything
    const BookChart chart = ChartOfPage(BOOK_PAGE_INCOME);
    EXPECT_EQ(chart.scale, 200);
    EXPECT_EQ(chart.bars[2].total, 200);
    EXPECT_EQ(chart.bars[2].length, TOTAL_BAR_HEIGHT);
    EXPECT_FLOAT_EQ(chart.bars[2].intensity, 1.0f); // 1.1 at most 1
    EXPECT_EQ(chart.bars[6].length, 100 * 115 / 200);
    EXPECT_FLOAT_EQ(chart.bars[6].intensity, 0.6f);
    EXPECT_EQ(chart.bars[9].length, 0); // 115 / 200 truncates to nothing
    EXPECT_NEAR(chart.bars[9].intensity, 0.105f, 1e-6);
    EXPECT_EQ(chart.bars[0].length, 0);
    EXPECT_FALSE(chart.bars[2].below);
    // The expense page charts the other table.
    world.expense[4][1] = 30;
    EXPECT_EQ(ChartOfPage(BOOK_PAGE_EXPENSES).scale, 30);
    EXPECT_EQ(ChartOfPage(BOOK_PAGE_EXPENSES).bars[4].length, TOTAL_BAR_HEIGHT);
}

TEST(BookCharts, TheBalanceRisesForAGainAndHangsForALossOnOneScale) {
    ClearBooks();
    world.income[0][0] = 40;  // January +40
    world.expense[5][1] = 80; // June -80, the larger of the two
    world.income[8][1] = 20;  // September +20 - 20 = 0
    world.expense[8][2] = 20;
    BookChart chart = ChartOfPage(BOOK_PAGE_BALANCE);
    EXPECT_EQ(chart.scale, 80);
    EXPECT_EQ(chart.bars[0].length, 40 * GAIN_BAR_HEIGHT / 80);
    EXPECT_FALSE(chart.bars[0].below);
    EXPECT_EQ(chart.bars[5].total, -80);
    EXPECT_EQ(chart.bars[5].length, LOSS_BAR_HEIGHT);
    EXPECT_TRUE(chart.bars[5].below);
    EXPECT_EQ(chart.bars[8].length, 0);
    EXPECT_EQ(MonthTotal(BOOK_PAGE_BALANCE, 8), 0);

    // A year in the red only: the worst loss is the scale, nothing rises.
    world.income[0][0] = 0;
    world.expense[1][0] = 10;
    chart = ChartOfPage(BOOK_PAGE_BALANCE);
    EXPECT_EQ(chart.scale, 80);
    EXPECT_EQ(chart.bars[1].length, 10 * LOSS_BAR_HEIGHT / 80);
    for (const ChartBar& bar : chart.bars) EXPECT_TRUE(bar.length == 0 || bar.below);
}

TEST(BookCharts, AYearWithNothingToMeasureDrawsNoBars) {
    // A world made in January has no past; a year can hold only zero balances.
    ClearBooks();
    for (int page : {BOOK_PAGE_INCOME, BOOK_PAGE_EXPENSES, BOOK_PAGE_BALANCE}) {
        const BookChart chart = ChartOfPage(page);
        EXPECT_EQ(chart.scale, 0) << page;
        for (const ChartBar& bar : chart.bars) EXPECT_EQ(bar.length, 0) << page;
    }
    for (int month = 0; month < BOOK_MONTHS; ++month) {
        world.income[month][0] = 25;
        world.expense[month][3] = 25;
    }
    const BookChart even = ChartOfPage(BOOK_PAGE_BALANCE);
    EXPECT_EQ(even.scale, 0);
    for (const ChartBar& bar : even.bars) EXPECT_EQ(bar.length, 0);
    EXPECT_EQ(ChartOfPage(BOOK_PAGE_INCOME).bars[11].length, TOTAL_BAR_HEIGHT);
}

TEST(BookCharts, JanuarysPreviousMonthIsTheDecemberRow) {
    EXPECT_EQ(PreviousMonth(0), 11);
    EXPECT_EQ(PreviousMonth(5), 4);
    EXPECT_EQ(MonthTotal(BOOK_PAGE_INCOME, 12), 0) << "no thirteenth row is read";
    EXPECT_EQ(MonthTotal(BOOK_PAGE_INCOME, -1), 0);
}

} // namespace
