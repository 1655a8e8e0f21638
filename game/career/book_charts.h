// SPDX-License-Identifier: GPL-3.0-or-later
/** @file book_charts.h The twelve month rows of the books as the finances screen charts
 *  them: a month's total on each page, how long its bar is and how strongly it is shaded. */
#pragma once

// The finances screen's three pages.
enum BookPage : int {
    BOOK_PAGE_INCOME = 1,
    BOOK_PAGE_EXPENSES = 2,
    BOOK_PAGE_BALANCE = 3,
};

// The tallest bar of each chart, in pixels: income and expenses rise up to 115; a balance
// rises up to 95 above its line or hangs down to 70 below it.
constexpr int TOTAL_BAR_HEIGHT = 115;
constexpr int GAIN_BAR_HEIGHT = 95;
constexpr int LOSS_BAR_HEIGHT = 70;

// Month 0..11's income total, expense total, or income less expenses (page 3).
int MonthTotal(int page, int month);
// The row before `month`: January's is December's.
int PreviousMonth(int month);

// One month's bar. A length of 0 draws no bar.
struct ChartBar {
    int total;       // the month's figure, printed beside the bar
    int length;      // pixels
    bool below;      // a balance in the red hangs below its line
    float intensity; // of the page's colour, 0.1..1; a balance is always 1
};

// The chart of a page: each month's bar against the year's largest figure. A year with
// nothing to chart (a world that starts in January, a year of zero balances) draws no bars.
struct BookChart {
    ChartBar bars[12];
    int scale; // the largest total; on the balance page the larger of the best gain and the
               // worst loss
};
BookChart ChartOfPage(int page);
